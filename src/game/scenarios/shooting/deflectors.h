#pragma once

#include <string>

#include "engine/physics/collider.h"

namespace hg {

class GameAudioSource;
class ImpulseSource;
class ShootableItem;

// Raised on the signal bus when the ball hits a post or the bar.
struct HitGolePoleSignal {};

// The sound of an item hitting something. One impact is heard at a time.
class ImpactSound {
 public:
  // False while the last impact still sounds.
  bool Play(const std::string& clipName, float volume, const ShootableItem& item);
  // From 0.1 for a trickle to 1 at the item's top speed.
  static float VolumeFor(const ShootableItem& item);

 private:
  Handle<GameAudioSource> _source;
};

// Something solid that knocks a shot off its curve.
class ShootableItemDeflector : public Component, public ICollisionListener {
 public:
  static void Describe(Type<ShootableItemDeflector>& type);

  void OnCollisionEnter(const Collision& collision) override;

 protected:
  std::string _audioName;
  ImpactSound _sound;
};

// The net.
class GoalCloth final : public ShootableItemDeflector {
 public:
  static void Describe(Type<GoalCloth>& type);

  void OnCollisionEnter(const Collision& collision) override;

 private:
  Handle<GameObject> _distortionParticle;
};

// A post or the bar.
class GolePole final : public ShootableItemDeflector {
 public:
  static void Describe(Type<GolePole>& type);

  void OnCollisionEnter(const Collision& collision) override;

 private:
  Handle<ImpulseSource> _impulseSource;
  bool _generateImpulse = false;
};

}  // namespace hg
