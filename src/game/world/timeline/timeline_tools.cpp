// Aids for whoever authors timelines and clips. No shipped scene uses them.

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/input/input_devices.h"
#include "engine/timeline/director.h"

namespace hg {
namespace {

// Gives the tracks of another timeline the objects bound to their namesakes in the director's own.
class TimelineBindingTransfer final : public Component {
 public:
  static void Describe(Type<TimelineBindingTransfer>& type) {
    type.Field("to", &TimelineBindingTransfer::_to).Field("director", &TimelineBindingTransfer::_director);
    type.Method("TransferBindings", &TimelineBindingTransfer::TransferBindings);
  }

  void TransferBindings() const {
    if (!_to) {
      return;
    }
    for (const TimelineDirector::Track& from : _director->Tracks()) {
      for (const TimelineDirector::Track& to : _to->tracks) {
        if (to->name == from->name) {
          _director->Bind(to, _director->BindingOf(from));
        }
      }
    }
  }

 private:
  std::shared_ptr<TimelineAsset> _to;
  Handle<TimelineDirector> _director;
};
HG_REGISTER(TimelineBindingTransfer, Component)

class TimelinePlayer final : public Component {
 public:
  static void Describe(Type<TimelinePlayer>& type) { type.Method("Play", &TimelinePlayer::Play); }

  void Play() const { GetComponent<TimelineDirector>()->Play(); }
};
HG_REGISTER(TimelinePlayer, Component)

// The space bar freezes the animator of its object on one frame of its first state.
class AnimationFrameControl final : public Component {
 public:
  static void Describe(Type<AnimationFrameControl>& type) {
    type.Field("frameNumber", &AnimationFrameControl::_frameNumber);
  }

 private:
  static constexpr float kFramesPerSecond = 30;

  void OnUpdate() override {
    if (!Use<InputDevices>().WasPressed(Key::Space)) {
      return;
    }
    Animator& animator = *GetComponent<Animator>();
    animator.Rebind();
    if (const AnimatorState* state = animator.CurrentState()) {
      animator.CrossFade(state->name, 0, static_cast<float>(_frameNumber) / kFramesPerSecond / animator.StateLength());
      animator.speed = 0;
    }
  }

  int _frameNumber = 60;
};
HG_REGISTER(AnimationFrameControl, Component)

}  // namespace
}  // namespace hg
