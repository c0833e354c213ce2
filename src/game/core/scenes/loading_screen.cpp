#include "game/core/scenes/loading_screen.h"

#include "game/core/data/data_manager.h"
#include "game/core/scenes/scene_loading.h"

namespace hg {
namespace {

constexpr char kLoadingScene[] = "LoadingScene";
constexpr char kCanvasTemplate[] = "Prefabs/UI/LoadingCanvas";

struct LoadingState {
  Handle<GameObject> canvas;
  // Owns the subscriptions that hide the screen.
  Scope showing;
};

LoadingState& State() {
  return Use<LoadingState>();
}

void HideUnlessSaving() {
  if (!SaveEvents().IsSaving) {
    State().showing.Reset();
    State().canvas->SetActive(false);
  }
}

}  // namespace

Task<> LoadingSceneManager::Initialize() {
  if (!State().canvas) {
    State().canvas = Instantiate(kCanvasTemplate);
    State().canvas->SetActive(false);
    KeepAcrossScenes(*State().canvas);
  }
  return Use<Scenes>().LoadAsync(kLoadingScene, LoadMode::Additive)->done;
}

bool LoadingSceneManager::IsShowing() {
  return State().canvas && State().canvas->IsActiveSelf();
}

void LoadingSceneManager::Show() {
  if (!State().canvas || IsShowing()) {
    return;
  }
  if (const Handle<Scene> scene = Use<Scenes>().Find(kLoadingScene)) {
    Use<Scenes>().SetActive(*scene);
  }
  State().canvas->SetActive(true);
  UpdateProgress("Loading...", 0);
  SaveEvents().SaveCompleted.Subscribe(&State().showing, HideUnlessSaving);
  SceneEvents().SceneLoadEnded.Subscribe(&State().showing, HideUnlessSaving);
  SceneEvents().SceneGroupLoaded.Subscribe(&State().showing, HideUnlessSaving);
}

void LoadingSceneManager::UpdateProgress(const std::string&, float) {}

}  // namespace hg
