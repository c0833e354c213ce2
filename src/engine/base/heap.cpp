#include "engine/base/heap.h"

#include <malloc.h>

namespace hg {
namespace {

// A block from this size up has pages of its own, handed back once it is freed; smaller ones reuse the heap's, which
// spares the start-up the cost of fresh pages for each file it reads and picture it decodes.
constexpr int kLargeBlockBytes = 1 << 20;
// Free space at the top of the heap that is kept for the next frames rather than handed back.
constexpr int kKeptFreeBytes = 4 << 20;

}  // namespace

void ReturnLargeBlocksToTheSystem() {
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
}

}  // namespace hg
