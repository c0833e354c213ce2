#include "engine/base/heap.h"

#include <malloc.h>

namespace hg {
namespace {

// The allocator's own first threshold for a block of its own.
constexpr int kLargeBlockBytes = 128 << 10;
// Free space at the top of the heap that is kept for the next frames rather than handed back.
constexpr int kKeptFreeBytes = 4 << 20;

}  // namespace

void ReturnLargeBlocksToTheSystem() {
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
}

}  // namespace hg
