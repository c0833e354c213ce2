#include "game/core/scenes/loading_screen.h"

#include <vector>

#include "engine/assets/assets.h"
#include "engine/backends/alert.h"
#include "engine/base/context.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/data/data_manager.h"
#include "game/core/scenes/scene_loading.h"

namespace hg {
namespace {

constexpr char kLoadingScene[] = "LoadingScene";
constexpr char kCanvasTemplate[] = "Prefabs/UI/LoadingCanvas";
constexpr char kFailureTemplate[] = "Prefabs/UI/StartFailureCanvas";
constexpr char kEventSystemTemplate[] = "EventSystem";

class LoadingScreen final : public Component {
 public:
  static void Describe(Type<LoadingScreen>& type) {
    type.Field("progressBar", &LoadingScreen::_progressBar);
    type.Field("progressDescription", &LoadingScreen::_progressDescription);
    type.Field("progress", &LoadingScreen::_progress);
    type.Field("backdrop", &LoadingScreen::_backdrop).Field("picture", &LoadingScreen::_picture);
  }

  // The picture behind is as large as the screen, and is held only while the screen shows. It covers the screen at
  // about its own size: it needs no smaller copies.
  void OnEnable() override {
    const std::shared_ptr<Sprite> picture = Load<Sprite>(_picture);
    if (picture && picture->texture) {
      picture->texture->filterMode = FilterMode::Bilinear;
    }
    _backdrop->SetSprite(picture);
  }

  void OnDisable() override {
    _backdrop->SetSprite(nullptr);
    Use<Assets>().Unload(_picture);
  }

  void SetProgress(float progress) { _progressBar->SetFillAmount(Clamp01(progress)); }
  void SetDescription(const std::string& description) {
    if (_progressDescription) {
      _progressDescription->SetText(description);
    } else {
      LogWarning("The progress description text is not assigned in the loading screen.");
    }
  }

 private:
  Handle<Image> _progressBar;
  Handle<Text> _progressDescription;
  Handle<GameObject> _progress;
  Handle<Image> _backdrop;
  std::string _picture;
};
HG_REGISTER(LoadingScreen, Component)

// What stopped start-up, with a way to quit.
class StartFailureScreen final : public Component {
 public:
  static void Describe(Type<StartFailureScreen>& type) {
    type.Field("message", &StartFailureScreen::_message).Field("quit", &StartFailureScreen::_quit);
    type.Field("heading", &StartFailureScreen::_heading).Field("inUseHeading", &StartFailureScreen::_inUseHeading);
    type.Field("refusedHeading", &StartFailureScreen::_refusedHeading);
  }

  void Show(const std::string& message, StartFailure failure) {
    if (failure == StartFailure::DataFolderInUse) {
      _heading->SetText(_inUseHeading);
    } else if (failure == StartFailure::DataFolderRefused) {
      _heading->SetText(_refusedHeading);
    }
    _message->SetText(message);
    _quit->Clicked.Subscribe(this, [] { App().RequestQuit(); });
  }

 private:
  Handle<Text> _heading;
  Handle<Text> _message;
  Handle<Button> _quit;
  std::string _inUseHeading;
  std::string _refusedHeading;
};
HG_REGISTER(StartFailureScreen, Component)

struct LoadingState {
  Handle<GameObject> canvas;
  // Owns the subscriptions that hide the screen.
  Scope showing;
  // A load or a save has ended since the screen was shown.
  bool hasEnded = false;
  // Nothing held the screen at the last frame's end.
  bool wasReady = false;
  // The scenes that are still setting themselves up.
  std::vector<Lifeline> holds;
  // How long a screen shown before its load waits for the load to begin.
  Tween waitForLoad;
};

LoadingState& State() {
  return Use<LoadingState>();
}

// At the end of each frame's updates. The screen goes once a whole frame has run with nothing holding it, so that
// what the new place sets up on its first frame, such as the pointer's capture and its prompts, is there when the
// place is first seen.
void DropEndedHolds() {
  std::erase_if(State().holds, [](const Lifeline& hold) { return !hold.IsAlive(); });
}

void HideWhenReady() {
  LoadingState& state = State();
  DropEndedHolds();
  const bool isReady = state.hasEnded && state.holds.empty() && !SaveEvents().IsSaving;
  if (std::exchange(state.wasReady, isReady) && isReady) {
    state.showing.Reset();
    state.waitForLoad.Kill();
    state.canvas->SetActive(false);
  }
}

void OnEnded() {
  State().hasEnded = true;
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

GameObject* LoadingSceneManager::ShownCanvas() {
  return IsShowing() ? State().canvas.Get() : nullptr;
}

void LoadingSceneManager::Show() {
  if (!State().canvas || IsShowing()) {
    return;
  }
  if (const Handle<Scene> scene = Use<Scenes>().Find(kLoadingScene)) {
    Use<Scenes>().SetActive(*scene);
  }
  State().canvas->SetActive(true);
  State().hasEnded = false;
  State().wasReady = false;
  UpdateProgress("Loading...", 0);
  SaveEvents().SaveCompleted.Subscribe(&State().showing, OnEnded);
  SceneEvents().SceneLoadEnded.Subscribe(&State().showing, OnEnded);
  SceneEvents().SceneGroupLoaded.Subscribe(&State().showing, OnEnded);
  // The cameras, the layout and the drawing of the frame that hides it come after the late updates.
  App().On(Phase::LateUpdate).Subscribe(&State().showing, HideWhenReady);
}

void LoadingSceneManager::ShowBeforeLoad(float seconds) {
  if (!State().canvas || IsShowing()) {
    return;
  }
  Show();
  State().waitForLoad.Kill();
  State().waitForLoad = DelayedCall(State().canvas, seconds, OnEnded);
  SceneEvents().SceneLoadStarted.Subscribe(&State().showing, [](bool) { State().waitForLoad.Kill(); });
}

void LoadingSceneManager::ShowFailure(const std::string& message, StartFailure failure) {
  // Nothing that ends a load may hide it now. The loading screen itself may be what could not be built.
  State().showing.Reset();
  if (State().canvas) {
    State().canvas->SetActive(false);
  }
  try {
    // A start stopped before it made the one that takes the pointer leaves its Quit button still to be clicked.
    if (!Use<Scenes>().FindObject(kEventSystemTemplate)) {
      KeepAcrossScenes(*Instantiate(kEventSystemTemplate));
    }
    const Handle<GameObject> canvas = Instantiate(kFailureTemplate);
    KeepAcrossScenes(*canvas);
    canvas->GetComponent<StartFailureScreen>()->Show(message, failure);
  } catch (const Error& error) {
    LogError("The failure cannot be shown: {}", error.what());
    // The screen is made of files of the game too: what it would have said goes to the system's own message box, and
    // the game ends once that is closed, since nothing else can be done in it.
    const std::string why = error.what();
    if (ShowAlert("Homegrown cannot start",
                  why == message ? message : message + "\n\nThe screen that would say so cannot be shown: " + why)) {
      App().RequestQuit();
    }
  }
}

void LoadingSceneManager::HoldUntilReady(const Object& owner) {
  DropEndedHolds();
  State().holds.push_back(owner.Life());
}

void LoadingSceneManager::UpdateProgress(const std::string& description, float progress) {
  if (IsShowing()) {
    const Handle<LoadingScreen> screen = State().canvas->GetComponent<LoadingScreen>();
    screen->SetProgress(progress);
    screen->SetDescription(description);
  }
}

}  // namespace hg
