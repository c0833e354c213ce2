#include "game/core/scenes/loading_screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/core/data/data_manager.h"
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

// Shown ahead of a load, it waits for that load to end; without one it goes after a while, and its wait for a load
// does not cut a later one short.
TEST_F(LoadingScreenTest, AScreenShownBeforeALoadLastsUntilTheLoadOrItsTimeIsUp) {
  Await(LoadingSceneManager::Initialize());
  LoadingSceneManager::ShowBeforeLoad(1);
  SceneEvents().SceneLoadStarted.Raise(true);
  Wait(1.5f);
  EXPECT_TRUE(LoadingSceneManager::IsShowing()) << "a load has begun";
  SceneEvents().SceneLoadEnded.Raise(true);
  Frames(2);
  EXPECT_FALSE(LoadingSceneManager::IsShowing());

  LoadingSceneManager::ShowBeforeLoad(1);
  Wait(0.5f);
  EXPECT_TRUE(LoadingSceneManager::IsShowing());
  Wait(0.6f);
  EXPECT_FALSE(LoadingSceneManager::IsShowing()) << "no load came";

  LoadingSceneManager::ShowBeforeLoad(1);
  SaveEvents().SaveCompleted.Raise();
  Frames(2);
  LoadingSceneManager::Show();
  Wait(1.5f);
  EXPECT_TRUE(LoadingSceneManager::IsShowing()) << "the earlier wait ended with its screen";
}

}  // namespace
}  // namespace hg
