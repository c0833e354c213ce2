#include "game/core/scenes/loading_screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/core/scenes/scene_loading.h"
#include "support/engine_test.h"

namespace hg {
namespace {

using LoadingScreenTest = EngineTest;

// The picture behind is as large as the screen: once a place shows, nothing may keep it.
TEST_F(LoadingScreenTest, HoldsItsPictureOnlyWhileItShows) {
  Await(LoadingSceneManager::Initialize());
  const Handle<Image> backdrop =
      Use<Scenes>().FindObject("LoadingCanvas", Search::IncludeInactive)->Find("Backdrop")->GetComponent<Image>();
  for (int showing = 0; showing < 2; ++showing) {
    LoadingSceneManager::Show();
    Frames();
    ASSERT_TRUE(backdrop->GetSprite());
    const std::weak_ptr<Texture> picture = backdrop->GetSprite()->texture;
    EXPECT_EQ(picture.lock()->filterMode, FilterMode::Bilinear);

    SceneEvents().SceneLoadEnded.Raise(true);
    // It goes once a whole frame has run with nothing holding it.
    Frames(2);
    EXPECT_FALSE(LoadingSceneManager::IsShowing());
    EXPECT_FALSE(backdrop->GetSprite());
    EXPECT_TRUE(picture.expired());
  }
}

}  // namespace
}  // namespace hg
