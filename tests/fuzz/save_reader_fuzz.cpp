// Whatever a player's file holds, reading it gives what it holds or an Error, and what was read can be written again.
// Every input goes to each reader of the data folder: the roots of a career and the global files, the manifest beside a
// career's roots, and the device's preferences. The seeds hold one file of each, large files among them.

#include "engine/assets/preferences.h"
#include "engine/base/files.h"
#include "engine/base/sandbox.h"
#include "engine/reflect/json.h"
#include "game/core/data/career_folder.h"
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
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  try {
    ToJson(FromJson<std::shared_ptr<GameData>>(text));
  } catch (const Error&) {
  }
  try {
    ToJson(FromJson<SaveManifest>(text, CareerFolder::kManifestName));
  } catch (const Error&) {
  }
  // The preferences read their own file, and set it aside when it cannot be read.
  const std::filesystem::path file = App().DataFolder() / "preferences.json";
  const std::string_view parts[] = {text};
  WriteCacheFile(file, parts);
  {
    const Preferences preferences;
    preferences.GetInt("QualityLevel_Key");
    preferences.GetFloat("QualitySystem_ShadowDistance");
    preferences.GetString("Language");
  }
  std::error_code ignored;
  std::filesystem::remove(SetAsidePathOf(file), ignored);
  return 0;
}
