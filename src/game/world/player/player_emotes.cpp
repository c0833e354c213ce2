/*
 * Gives the walking player a random arm gesture and a thrown ball, each on its own key.
 * PlayerEmoteController initializes its emotes and switches them on and off together. The base
 * class listens to the key and calls Perform only while the emote is enabled and ready. The emote
 * itself clears its readiness and brings it back, the gesture when its animations end and the ball
 * after a cooldown. A thrown ball runs its own course in Shoot until it goes back to the object
 * pool.
 */
#include "game/world/player/player_emotes.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object_pool.h"
#include "game/core/quest_signals.h"
#include "game/world/animation/anim_runner.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/player/player_controller.h"

namespace hg {
namespace {

constexpr BodyPart kArms[] = {BodyPart::RightHand, BodyPart::RightArm, BodyPart::LeftHand, BodyPart::LeftArm};

// A random gesture: with the right hand half of the time, and with the left or with both a quarter each.
class FlipEmote final : public PlayerEmote {
 public:
  static void Describe(Type<FlipEmote>& type) {
    type.Field("rightAnims", &FlipEmote::_rightAnims).Field("leftAnims", &FlipEmote::_leftAnims);
  }

 private:
  InputAction& Key() const override { return GetInputs().Player.Emote2; }

  void Perform() override {
    // Both lists are needed, since the draw below may pick either hand. Returning before readiness
    // is cleared leaves the key responsive.
    if (_rightAnims.empty() || _leftAnims.empty()) {
      return;
    }
    _isReady = false;
    for (const BodyPart part : kArms) {
      Player().GetAnimator().Part(part).SetNormalizedTime(0);
    }
    // A first draw of -0.3 gives the right hand alone; 0.4 and then -0.2 the left alone; 0.4 and
    // then 0.7 both. The two flags are never true together, so at least one gesture starts.
    const bool rightOnly = Rng().Range(-1.0f, 1.0f) < 0;
    const bool leftOnly = Rng().Range(-1.0f, 1.0f) < 0 && !rightOnly;
    _handsBusy = 0;
    if (!leftOnly) {
      PlayOneOf(_rightAnims);
    }
    if (!rightOnly) {
      PlayOneOf(_leftAnims);
    }
  }

  void PlayOneOf(const std::vector<std::string>& gestures) {
    ++_handsBusy;
    // The size serves as an exclusive upper bound: with three gestures the index is 0, 1 or 2.
    Player().GetAnimator().PlayAnim(gestures[Rng().Range(0, static_cast<int>(gestures.size()))],
                                    Bind(this, &FlipEmote::AnimComplete));
  }

  void AnimComplete() {
    // With both hands at work, the first end takes the count from 2 to 1 and returns; the second
    // reaches 0, makes the emote ready again and lets go of the arms.
    if (--_handsBusy > 0) {
      return;
    }
    _isReady = true;
    for (const BodyPart part : kArms) {
      Player().GetAnimator().Part(part).Unsub();
      Player().GetAnimator().Part(part).FadeOutBodyPart(0);
    }
  }

  std::vector<std::string> _rightAnims;
  std::vector<std::string> _leftAnims;
  int _handsBusy = 0;
};
HG_REGISTER(FlipEmote, PlayerEmote)

// The thrown ball. It pushes whatever can be hit, and is gone after a few seconds.
class EmoteBall final : public Component, public ICollisionListener {
 public:
  static void Describe(Type<EmoteBall>& type) {
    type.Field("shootForce", &EmoteBall::_shootForce).Field("lifeTime", &EmoteBall::_lifeTime);
    type.Field("hitInterval", &EmoteBall::_hitInterval).Field("forceAdjuster", &EmoteBall::_forceAdjuster);
    type.Field("shootAudioId", &EmoteBall::_shootAudioId).Field("hitAudioId", &EmoteBall::_hitAudioId);
    type.Field("hitParticlePrefab", &EmoteBall::_hitParticlePrefab);
    type.Field("hitEffectTreshold", &EmoteBall::_hitEffectTreshold);
    type.Field("hitAudioTreshold", &EmoteBall::_hitAudioTreshold);
  }

  Task<> Shoot(Vec3 direction) {
    // A ball from the pool may still carry the hit interval of an earlier throw.
    _nextHitTime = 0;
    Body().AddForce(direction * _shootForce, ForceMode::Impulse);
    PlaySound(_shootAudioId);
    co_await Delay(_lifeTime);
    // Stopped before it goes back, so that the next throw, which adds an impulse, does not start
    // with leftover speed.
    Body().SetVelocity(Vec3(0));
    ObjectPool::Return(&Owner());
  }

  void OnCollisionEnter(const Collision& collision) override {
    // After striking something hittable the ball ignores further contacts altogether, puff and
    // sound included. With the default interval of 0.5, a hit at 10.0 seconds has this effect
    // until 10.5.
    if (Time::Now() < _nextHitTime) {
      return;
    }
    if (const auto target = collision.collider->GetComponent<IHittable>()) {
      // Uses the velocity noted in the last fixed update, because the bounce may already have
      // changed the current one.
      target->Hit(_prevVelocity * _forceAdjuster);
      _nextHitTime = Time::Now() + _hitInterval;
    }
    // The speed at the callback picks the effects: with the default thresholds, 7 allows a puff
    // but no sound, and 12 allows both.
    const float speed = glm::length(Body().Velocity());
    if (speed >= _hitEffectTreshold && _hitParticlePrefab) {
      Run(Puff(collision.point, collision.normal));
    }
    if (speed >= _hitAudioTreshold && Time::Now() >= _nextSoundTime) {
      _nextSoundTime = Time::Now() + kSoundInterval;
      PlaySound(_hitAudioId, collision.point);
    }
  }

 private:
  static constexpr float kSoundInterval = 0.1f;

  void OnFixedUpdate() override { _prevVelocity = Body().Velocity(); }
  Rigidbody& Body() const { return *GetComponent<Rigidbody>(); }

  // Takes values, not the collision, because it goes on after OnCollisionEnter has returned.
  Task<> Puff(Vec3 point, Vec3 normal) {
    const Handle<ParticleSystem> puff = ObjectPool::Spawn(_hitParticlePrefab);
    puff->Owner().SetPosition(point);
    puff->Owner().SetRotation(FromToRotation(kUp, normal));
    // The effect may be destroyed during the wait, so the handle is tested before each use.
    co_await WaitWhile([puff] { return puff && puff->IsPlaying(); });
    ObjectPool::Return(puff ? &puff->Owner() : nullptr);
  }

  float _shootForce = 10;
  float _lifeTime = 5;
  float _hitInterval = 0.5f;
  float _forceAdjuster = 1;
  std::string _shootAudioId = "BallHit";
  std::string _hitAudioId = "BallHit";
  Handle<ParticleSystem> _hitParticlePrefab;
  float _hitEffectTreshold = 5;
  float _hitAudioTreshold = 10;

  Vec3 _prevVelocity{0};
  double _nextHitTime = 0;
  double _nextSoundTime = 0;
};
HG_REGISTER(EmoteBall, Component)

// Throws a ball where the player looks.
class ShootEmote final : public PlayerEmote {
 public:
  static void Describe(Type<ShootEmote>& type) {
    type.Field("ball", &ShootEmote::_ball).Field("shootStartPosition", &ShootEmote::_shootStartPosition);
    type.Field("cooldown", &ShootEmote::_cooldown);
  }

 private:
  void OnUpdate() override {
    // The cooldown runs only while the emote is on. Enable makes the emote ready at once and so
    // cuts a running cooldown short.
    if (IsOn() && !_isReady) {
      _cooldownTimer += Time::Delta();
      _isReady = _cooldownTimer >= _cooldown;
    }
  }

  InputAction& Key() const override { return GetInputs().Player.Emote1; }

  void Perform() override {
    _isReady = false;
    _cooldownTimer = 0;
    Throw();
    SendQuestSignal("Player", "ThrowBall");
  }

  void Throw() {
    const Handle<EmoteBall> ball = ObjectPool::Spawn(_ball);
    ball->Owner().SetPosition(_shootStartPosition->Position());
    // Without this the ball could strike the player who throws it.
    Physics::IgnoreCollision(*ball->GetComponent<Collider>(), Player().GetCharacterController());
    ball->Shoot(MainCamera().CameraObject().Forward()).Forget();
  }

  Handle<EmoteBall> _ball;
  Handle<GameObject> _shootStartPosition;
  float _cooldown = 3;

  float _cooldownTimer = 0;
};
HG_REGISTER(ShootEmote, PlayerEmote)

}  // namespace

HG_REGISTER(PlayerEmote, Component)

void PlayerEmote::Initialize(PlayerController& player) {
  _playerController = &player;
  Key().Performed.Subscribe(&_listening, [this] {
    // Tested at the moment of the key press; a press that comes too early is dropped, not kept for
    // later.
    if (_enabled && _isReady) {
      Perform();
    }
  });
}

void PlayerEmote::Enable() {
  _enabled = true;
  _isReady = true;
}

void PlayerEmoteController::Describe(Type<PlayerEmoteController>& type) {
  type.Field("emotes", &PlayerEmoteController::_emotes);
}
HG_REGISTER(PlayerEmoteController, Component)

void PlayerEmoteController::Initialize(PlayerController& player) {
  for (const Handle<PlayerEmote>& emote : _emotes) {
    emote->Initialize(player);
  }
  EnableEmotes();
}

void PlayerEmoteController::EnableEmotes() {
  std::ranges::for_each(_emotes, &PlayerEmote::Enable);
}

void PlayerEmoteController::DisableEmotes() {
  std::ranges::for_each(_emotes, &PlayerEmote::Disable);
}

}  // namespace hg
