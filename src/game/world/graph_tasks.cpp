// What quests and dialogues can do with the camera and with sound.

#include "engine/graph/tasks.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/camera/camera_manager.h"

namespace hg {
namespace {

// Holds what both fade directions share: a subclass picks the direction in Fade, while OnExecute
// decides when the task ends.
class FadeCameraTask : public ActionTask {
 public:
  static void Describe(Type<FadeCameraTask>& type) {
    type.Field("duration", &FadeCameraTask::_duration).Field("waitForComplete", &FadeCameraTask::_waitForComplete);
  }

 private:
  virtual void Fade(float duration, ICameraManager::Callback onComplete) const = 0;

  void OnExecute() override {
    if (Get(_waitForComplete)) {
      // The task stays open until the fade calls Finish, so what follows it in the graph waits for
      // the full duration.
      Fade(Get(_duration), Bind(this, &FadeCameraTask::Finish));
    } else {
      // No callback is handed over: the task ends at once and the fade runs on by itself.
      Fade(Get(_duration), {});
      End();
    }
  }
  void Finish() { End(); }

  Param<float> _duration;
  Param<bool> _waitForComplete;
};
HG_REGISTER(FadeCameraTask, ActionTask)

// Fade in a blackbox in front of camera.
class FadeInCameraTask final : public FadeCameraTask {
  // Takes the overlay from clear to black and leaves it there, so a later fade out has to bring
  // the view back.
  void Fade(float duration, ICameraManager::Callback onComplete) const override {
    MainCamera().FadeIn(duration, std::move(onComplete));
  }
};
HG_REGISTER(FadeInCameraTask, FadeCameraTask)

// Fade out the blackbox in front of camera.
class FadeOutCameraTask final : public FadeCameraTask {
  void Fade(float duration, ICameraManager::Callback onComplete) const override {
    MainCamera().FadeOut(duration, std::move(onComplete));
  }
};
HG_REGISTER(FadeOutCameraTask, FadeCameraTask)

class PlayAudioTask final : public ActionTask {
 public:
  static void Describe(Type<PlayAudioTask>& type) { type.Field("audioName", &PlayAudioTask::_audioName).Shorthand(); }

 private:
  void OnExecute() override {
    // Ends as soon as the sound has been requested, without waiting for it to finish.
    PlaySound(Get(_audioName));
    End();
  }

  Param<std::string> _audioName;
};
HG_REGISTER(PlayAudioTask, ActionTask)

}  // namespace
}  // namespace hg
