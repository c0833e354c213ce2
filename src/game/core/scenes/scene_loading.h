#pragma once

#include <string>
#include <vector>

#include "engine/scene/scenes.h"
#include "game/core/services.h"

namespace hg {

namespace SceneIDs {
inline constexpr char kSplashScreen[] = "SplashScreen";
inline constexpr char kMainMenuScene[] = "MainMenuScene";
inline constexpr char kTeamSelectionScene[] = "TeamSelectionScene";
inline constexpr char kMapScene[] = "MapScene";
inline constexpr char kTrainingAreaScene[] = "TrainingArea";
inline constexpr char kCustomMatchScene[] = "CustomMatchScene";
inline constexpr char kStadiumScene[] = "BaseFootballGameplay";
inline constexpr char kHomeScene[] = "HomeScene";
inline constexpr char kFreeTrainingScene[] = "FreeTraining";
inline constexpr char kPrologueEndScene[] = "PrologueEndScene";
}  // namespace SceneIDs

struct SceneData {
  std::string Name;
  bool isActiveScene = false;
};

struct SceneGroup {
  // The first entry marked active; null when there is none.
  const SceneData* GetActiveScene() const;

  std::vector<SceneData> SceneDatas;
};

// The flag of each event is the caller's `showLoadingScreen`.
struct SceneLoadEvents {
  // Unloading one scene raises it too.
  Event<bool> SceneLoadStarted;
  Event<float, bool> OnSceneLoadProgress;
  Event<bool> SceneLoadEnded;
  Event<bool> SceneGroupLoaded;
  Event<std::string> SceneUnloaded;
};

// They can be listened to before the service exists.
inline SceneLoadEvents& SceneEvents() {
  return Use<SceneLoadEvents>();
}

// Loads and unloads scenes and announces it. Callers that need one load at a time see to that themselves.
class ISceneLoadManager : public IManager {
 public:
  // Withdraws every pause request first.
  virtual Task<> LoadScene(std::string sceneName, LoadMode loadMode = LoadMode::Additive, bool isActiveScene = true,
                           bool showLoadingScreen = true) = 0;
  virtual Task<> LoadSceneAndUnloadOthers(std::string sceneName, LoadMode loadMode = LoadMode::Additive,
                                          bool isActiveScene = true, bool showLoadingScreen = true) = 0;
  // Unloads every scene, then loads the group's all at once.
  virtual Task<> LoadScenes(SceneGroup sceneGroup, bool showLoadingScreen = true) = 0;
  // A failure to unload is logged, not thrown.
  virtual Task<> UnloadScene(std::string sceneName, bool showLoadingScreen = true) = 0;
  virtual Task<> UnloadScenes() = 0;
};

class SceneLoadManager final : public Object, public ISceneLoadManager {
 public:
  Task<> LoadScene(std::string sceneName, LoadMode loadMode, bool isActiveScene, bool showLoadingScreen) override;
  Task<> LoadSceneAndUnloadOthers(std::string sceneName, LoadMode loadMode, bool isActiveScene,
                                  bool showLoadingScreen) override;
  Task<> LoadScenes(SceneGroup sceneGroup, bool showLoadingScreen) override;
  Task<> UnloadScene(std::string sceneName, bool showLoadingScreen) override;
  Task<> UnloadScenes() override;

 private:
  Task<> LoadWithProgress(std::string sceneName, LoadMode loadMode, bool isActiveScene, bool showLoadingScreen);
};

}  // namespace hg
