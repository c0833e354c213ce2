// Whatever a save file holds, reading it gives a root or an Error, and a root that was read can be written again. The
// seeds hold a file of every root, so that each root's reader is fed, large files among them.

#include "engine/base/sandbox.h"
#include "engine/reflect/json.h"
#include "game/core/data/records.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const hg::Sandbox sandbox;
  // Never destroyed: the fuzzer leaves through exit().
  auto* context = new hg::Context(sandbox.Options());
  context->Logged.Subscribe(context, [] {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace hg;
  try {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    ToJson(FromJson<std::shared_ptr<GameData>>(text));
  } catch (const Error&) {
  }
  return 0;
}
