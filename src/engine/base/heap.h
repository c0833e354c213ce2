#pragma once

namespace hg {

// Has the allocator hand a large block back to the system once it is freed, as those are that reading a career or
// decoding a picture makes for a moment. Left to itself it raises its threshold after the first such block it frees,
// and keeps the later ones in its heap for as long as the program runs. For a program's start.
void ReturnLargeBlocksToTheSystem();

}  // namespace hg
