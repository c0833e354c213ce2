// Lists the pictures that the images of templates show, inactive ones included, each once in the order first met:
//   build/release/sprite_collector [--content DIR] TEMPLATE...     such as hud/hud
#include <cstdlib>

#include "engine/base/sandbox.h"
#include "engine/render/sprite.h"
#include "game/ui/sprite_finder.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> templates(argv + 1, argv + argc);
  if (templates.empty()) {
    fmt::print(stderr, "Usage: sprite_collector [--content DIR] TEMPLATE...\n");
    return EXIT_FAILURE;
  }
  try {
    const hg::Sandbox sandbox;
    hg::ContextOptions options = sandbox.Options();
    if (templates.size() > 2 && templates[0] == "--content") {
      options.contentFolders.emplace_back(templates[1]);
      templates.erase(templates.begin(), templates.begin() + 2);
    }
    hg::Context context(std::move(options));
    // Under an inactive holder the templates' own components never start, so that they need no career.
    const hg::Handle<hg::GameObject> holder = hg::GameObject::Create("Sprite Collector");
    holder->SetActive(false);
    for (const std::string_view path : templates) {
      const hg::Handle<hg::GameObject> root = hg::Instantiate(path, holder.Get());
      const hg::Handle<hg::SpriteFinderOnObject> finder = root->AddComponent<hg::SpriteFinderOnObject>();
      finder->CollectUniqueSprites();
      fmt::print("{}: {} unique sprites\n", path, finder->collectedSprites.size());
      for (const auto& sprite : finder->collectedSprites) {
        fmt::print("  {}\n", sprite->AssetPath().empty() ? sprite->AssetName() : sprite->AssetPath());
      }
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
