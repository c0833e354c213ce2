/*
 * Plays pooled clips by name, on the whole body or on one masked layer per body part. Every play
 * by name ends in the coroutine Play, which looks the entry up, waits for its clip and only then
 * touches the player, so callers go on before anything moves. Init has to come first, because it
 * gives each body part its player and layer. Starting a part eases its IK point out, and fading
 * the part eases it back in.
 */
#include "game/world/animation/anim_runner.h"

#include "engine/assets/assets.h"
#include "engine/base/time.h"
#include "game/world/animation/smooth_ik.h"

namespace hg {
namespace {

constexpr float kIkCloseSeconds = 1;
constexpr float kIkOpenSeconds = 3;
constexpr float kPreciseLeadFrames = 1.5f;

}  // namespace

void AnimBodyPart::Describe(Type<AnimBodyPart>& type) {
  type.Field("avatarMask", &AnimBodyPart::_avatarMask).Field("ikPoint", &AnimBodyPart::_ikPoint);
  type.Field("fadeOutTime", &AnimBodyPart::_fadeOutTime);
}

void AnimBodyPart::Init(AnimationPlayer& player, BodyPart part) {
  _player = &player;
  // The parts take layers 1 to 8, Head first and LeftLeg last, so none of them puts its mask on
  // layer 0.
  _layer = static_cast<int>(part) + 1;
  player.Layer(_layer).SetMask(_avatarMask ? _avatarMask : LoadRequired<AvatarMask>("Body Masks/" + EnumName(part)));
}

void AnimBodyPart::PlayAnimationTransition(const ClipTransition& transition, std::function<void()> onComplete) {
  _state = _player->Layer(_layer).Play(transition);
  _state->SetOnEnd(std::move(onComplete));
  if (_ikPoint) {
    // The speed is in weight a second, hence the reciprocal: a weight of 1 is gone after one
    // second here, and back after three when the part fades out.
    _ikPoint->ClosePoint(1 / kIkCloseSeconds);
  }
}

void AnimBodyPart::SetNormalizedTime(float time) const {
  if (_state) {
    _state->SetNormalizedTime(time);
  }
}

void AnimBodyPart::Unsub() const {
  if (_state) {
    _state->SetOnEnd(nullptr);
  }
}

void AnimBodyPart::FadeOutBodyPart(float fadeOutTime) {
  _player->Layer(_layer).StartFade(0, fadeOutTime);
  if (_ikPoint) {
    _ikPoint->OpenPoint(1 / kIkOpenSeconds);
  }
}

void PoolAnimRunner::Describe(Type<PoolAnimRunner>& type) {
  type.Field("anim", &PoolAnimRunner::_anim).Field("parts", &PoolAnimRunner::_parts);
}
HG_REGISTER(PoolAnimRunner, Component)

void PoolAnimRunner::Init() {
  _anim = _anim ? _anim : Owner().GetOrAddComponent<AnimationPlayer>();
  // Goes through every enum value, not just the authored parts: Part adds missing entries to the
  // map, and each one needs its player before it can play or fade.
  for (const BodyPart part : EnumValues<BodyPart>()) {
    Part(part).Init(*_anim, part);
  }
}

const PoolAnim* PoolAnimRunner::GetAnim(const std::string& name) const {
  const auto pool = Service<IAnimationPoolSystem>();
  return pool ? pool->GetAnim(name) : nullptr;
}

void PoolAnimRunner::PlayAnim(const std::string& name, Callback onComplete) {
  PlayAnimTransition(name, std::move(onComplete), {.fadeDuration = 0});
}

void PoolAnimRunner::PlayAnimTransition(const std::string& name, Callback onComplete, ClipTransition transition) {
  Run(Play(name, std::move(onComplete), std::move(transition), /*endsEarly=*/false));
}

void PoolAnimRunner::PlayAnimTransitionPrecise(const std::string& name, Callback onComplete,
                                               ClipTransition transition) {
  Run(Play(name, std::move(onComplete), std::move(transition), /*endsEarly=*/true));
}

// The arguments come by value because the coroutine outlives the call that started it. An unknown
// name ends it without calling onComplete.
Task<> PoolAnimRunner::Play(std::string name, Callback onComplete, ClipTransition transition, bool endsEarly) {
  const PoolAnim* animation = GetAnim(name);
  if (!animation) {
    co_return;
  }
  transition.clip = co_await animation->LoadClip();
  if (!transition.clip) {
    Fail("The animation \"{}\" has no clip at \"{}\".", name, animation->clipReference);
  }
  // Normalized time runs from 0 to 1, so the lead is divided by the clip's length: at 0.02 seconds
  // a frame, a clip of 1.5 seconds gives 1 - 0.03 / 1.5 = 0.98.
  const float earlyEnd = 1 - kPreciseLeadFrames * Time::Delta() / transition.clip->Length();

  std::shared_ptr<AnimationState> leading;
  if (animation->usePartialBody) {
    transition.normalizedStartTime = endsEarly ? earlyEnd : transition.normalizedStartTime;
    for (const BodyPart part : animation->bodyPartData) {
      // The parts get no callback of their own. The first one's state stands for all of them, so
      // onComplete runs once and not once per part; with an empty bodyPartData there is no state
      // to carry it.
      Part(part).PlayAnimationTransition(transition, nullptr);
      leading = leading ? leading : Part(part).State();
    }
  } else {
    leading = _anim->Play(transition);
    leading->SetNormalizedTime(0);
  }

  if (leading && onComplete && endsEarly) {
    leading->AddEvent(earlyEnd, std::move(onComplete));
  } else if (leading) {
    // Set even when empty, so that it replaces a callback which the state may still carry.
    leading->SetOnEnd(std::move(onComplete));
  }
}

void PoolAnimRunner::PlayMixer(std::shared_ptr<AnimationState> state, float fadeSeconds) {
  _anim->Play(std::move(state), fadeSeconds);
}

void PoolAnimRunner::PlayAction(const std::string& name, Callback onComplete) {
  const PoolAnim* animation = GetAnim(name);
  if (animation && !animation->usePartialBody) {
    LogWarning("This animation not partial body. PlayAction only work with partial body enabled.");
  } else if (animation) {
    PlayAnim(name, [runner = Handle(this), onComplete] {
      // Calling an empty std::function throws, so a play without a callback has to skip it and
      // still release the parts.
      if (onComplete) {
        onComplete();
      }
      runner->StopBodyParts();
    });
  }
}

void PoolAnimRunner::StopBodyParts(std::optional<float> fadeOutTime) {
  for (auto& [kind, part] : _parts) {
    if (fadeOutTime) {
      part.FadeOutBodyPart(*fadeOutTime);
    } else {
      part.FadeOutBodyPart();
    }
  }
}

}  // namespace hg
