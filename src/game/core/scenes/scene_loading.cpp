/*
 * Loads and unloads scenes as coroutines and announces the steps through SceneEvents, which the
 * loading screen listens to for its cue to hide. Loads that replace the world show that screen
 * first, raise SceneLoadStarted, then await UnloadScenes before asking for new scenes. Single
 * loads share LoadWithProgress and finish with SceneLoadEnded, while a group polls its loads
 * together and finishes with SceneGroupLoaded.
 */
#include "game/core/scenes/scene_loading.h"

#include <algorithm>

#include "game/core/runtime/cursor_service.h"
#include "game/core/runtime/pause_service.h"
#include "game/core/scenes/loading_screen.h"

namespace hg {
namespace {

// The engine's progress stops here until the scene is activated.
constexpr float kLoadedProgress = 0.9f;

bool CheckName(const std::string& sceneName) {
  if (sceneName.empty()) {
    LogError("SceneLoadManager: Scene name is null or empty");
  }
  return !sceneName.empty();
}

void MakeActive(const std::string& sceneName) {
  if (const Handle<Scene> scene = Use<Scenes>().Find(sceneName)) {
    Use<Scenes>().SetActive(*scene);
  } else {
    LogWarning("SceneLoadManager: Scene '{}' is not valid for setting as active", sceneName);
  }
}

void ReportFailedUnload(const std::string& sceneName, const std::exception& failure) {
  const Scenes& scenes = Use<Scenes>();
  LogError(
      "SceneLoadManager: Failed to unload scene '{}'\nException Type: {}\nMessage: {}\nScene Is Valid: {}\n"
      "Scene Is Loaded: {}\nActive Scene: {}\nLoaded Scene Count: {}",
      sceneName, TypeNameOf(failure), failure.what(), scenes.Exists(sceneName), scenes.Find(sceneName) != nullptr,
      scenes.Active().Name(), scenes.Loaded().size());
}

}  // namespace

// The pointer leads into SceneDatas, so it holds only while the group lives and its list is
// unchanged.
const SceneData* SceneGroup::GetActiveScene() const {
  const auto found = std::ranges::find(SceneDatas, true, &SceneData::isActiveScene);
  return found == SceneDatas.end() ? nullptr : &*found;
}

// The name is taken by value so that the coroutine keeps its own copy across waits; a reference
// could outlast the caller's string.
Task<> SceneLoadManager::LoadScene(std::string sceneName, LoadMode loadMode, bool isActiveScene,
                                   bool showLoadingScreen) {
  // An empty name ends the call before the cursor, the pause requests or any listener is touched.
  if (!CheckName(sceneName)) {
    co_return;
  }
  CursorService::ResetCursor();
  PauseService::RemoveAllRequest();
  SceneEvents().SceneLoadStarted.Raise(showLoadingScreen);
  co_await LoadWithProgress(sceneName, loadMode, isActiveScene, showLoadingScreen);
}

Task<> SceneLoadManager::LoadSceneAndUnloadOthers(std::string sceneName, LoadMode loadMode, bool isActiveScene,
                                                  bool showLoadingScreen) {
  if (!CheckName(sceneName)) {
    co_return;
  }
  LoadingSceneManager::Show();
  // A screen put up by ShowBeforeLoad stops its timer on this event. Without it, the timer could
  // mark the load as ended while scenes are still being swapped.
  SceneEvents().SceneLoadStarted.Raise(showLoadingScreen);
  co_await UnloadScenes();
  co_await LoadWithProgress(sceneName, loadMode, isActiveScene, showLoadingScreen);
}

Task<> SceneLoadManager::LoadWithProgress(std::string sceneName, LoadMode loadMode, bool isActiveScene,
                                          bool showLoadingScreen) {
  const std::shared_ptr<SceneLoad> load = Use<Scenes>().LoadAsync(sceneName, loadMode);
  while (!load->done.IsDone()) {
    LoadingSceneManager::UpdateProgress("Loading " + sceneName, load->progress);
    // Rescales the engine's range so that listeners get a full value at the point where loading
    // stops: 0.45 is raised as 0.5, and 0.9 as 1.
    SceneEvents().OnSceneLoadProgress.Raise(load->progress / kLoadedProgress, showLoadingScreen);
    co_await NextFrame();
    co_await NextFrame();
  }
  co_await load->done;
  // Activation comes before the event, so its listeners already find the new scene active.
  if (isActiveScene) {
    MakeActive(sceneName);
  }
  SceneEvents().SceneLoadEnded.Raise(showLoadingScreen);
}

Task<> SceneLoadManager::LoadScenes(SceneGroup sceneGroup, bool showLoadingScreen) {
  if (sceneGroup.SceneDatas.empty()) {
    LogWarning("SceneLoadManager: SceneGroup is null or empty");
    co_return;
  }
  LoadingSceneManager::Show();
  SceneEvents().SceneLoadStarted.Raise(showLoadingScreen);
  co_await UnloadScenes();

  std::vector<std::shared_ptr<SceneLoad>> loads;
  std::vector<Task<>> completions;
  for (const SceneData& scene : sceneGroup.SceneDatas) {
    if (!scene.Name.empty()) {
      loads.push_back(Use<Scenes>().LoadAsync(scene.Name, LoadMode::Additive));
      completions.push_back(loads.back()->done);
    }
  }
  const Task<> all = WhenAll(completions);
  while (!all.IsDone()) {
    // Plain average over the scenes being loaded: progress of 0.9 and 0.3 is raised as 0.6.
    float sum = 0;
    for (const std::shared_ptr<SceneLoad>& load : loads) {
      sum += load->progress;
    }
    SceneEvents().OnSceneLoadProgress.Raise(sum / static_cast<float>(loads.size()), showLoadingScreen);
    co_await NextFrame();
  }
  co_await all;

  if (const SceneData* active = sceneGroup.GetActiveScene(); active && !active->Name.empty()) {
    MakeActive(active->Name);
  }
  SceneEvents().SceneGroupLoaded.Raise(showLoadingScreen);
}

Task<> SceneLoadManager::UnloadScene(std::string sceneName, bool showLoadingScreen) {
  if (sceneName.empty()) {
    LogWarning("SceneLoadManager: Cannot unload scene with null or empty name");
    co_return;
  }
  SceneEvents().SceneLoadStarted.Raise(showLoadingScreen);
  // SceneUnloaded follows only a finished unload; an Error is logged with the state of the scenes
  // and goes no further.
  try {
    co_await Use<Scenes>().UnloadAsync(sceneName);
    SceneEvents().SceneUnloaded.Raise(sceneName);
  } catch (const Error& failure) {
    ReportFailedUnload(sceneName, failure);
  }
}

Task<> SceneLoadManager::UnloadScenes() {
  // Names are copied out first because the set of loaded scenes changes while each unload is
  // awaited.
  std::vector<std::string> names;
  for (const Handle<Scene>& scene : Use<Scenes>().Loaded()) {
    names.push_back(scene->Name());
  }
  for (const std::string& name : names) {
    SceneEvents().SceneUnloaded.Raise(name);
    // Caught inside the loop, so that one scene that fails to unload does not keep the rest
    // loaded.
    try {
      co_await Use<Scenes>().UnloadAsync(name);
    } catch (const Error& failure) {
      LogError("SceneLoadManager: Failed to unload scene '{}': {}", name, failure.what());
    }
  }
}

}  // namespace hg
