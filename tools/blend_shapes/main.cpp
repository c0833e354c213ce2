// Copies the face weights of the models that a FootballerBlendShapeDataSO lists into a footballer seed file, the
// models' pairs in turn, and writes the file back:
//   build/release/blend_shapes [--content DIR] [--asset PATH] SEED_FILE     such as
//   build/release/content/football/player.json
// The asset is "FootballerBlendShapeData" unless --asset names another.
#include <cstdlib>

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/sandbox.h"
#include "engine/reflect/json.h"
#include "game/football/blend_shape_data.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> words(argv + 1, argv + argc);
  if (words.empty() || words.back().starts_with("--")) {
    fmt::print(stderr, "Usage: blend_shapes [--content DIR] [--asset PATH] SEED_FILE\n");
    return EXIT_FAILURE;
  }
  try {
    const hg::Sandbox sandbox;
    hg::ContextOptions options = sandbox.Options();
    std::string asset = hg::FootballerBlendShapeDataSO::kDefaultPath;
    for (std::size_t word = 0; word + 2 < words.size(); word += 2) {
      if (words[word] == "--content") {
        options.contentFolders.emplace_back(words[word + 1]);
      } else if (words[word] == "--asset") {
        asset = words[word + 1];
      } else {
        hg::Fail("\"{}\" is not --content or --asset", words[word]);
      }
    }
    const std::filesystem::path seedFile(words.back());
    hg::Context context(std::move(options));
    const auto data = hg::LoadRequired<hg::FootballerBlendShapeDataSO>(asset);
    data->Fill();
    hg::Value table = hg::ParseJson(hg::ReadFile(seedFile), seedFile.string());
    data->FillFootballerData(table);
    hg::WriteFileAtomically(seedFile, hg::WriteJson(table, /*indented=*/true));
    hg::LogInfo("Footballer Table Converted");
    fmt::print("Footballer Table Converted: {} pairs into {}\n", data->BlendShapeNameList.size(), seedFile.string());
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
