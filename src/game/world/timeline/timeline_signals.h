#pragma once

#include <memory>
#include <string>

#include "game/world/timeline/timeline_controller.h"

// What a town cut-scene's timeline can call on. No shipped timeline uses these yet.
namespace hg {

struct FadeInSignal final : SignalAsset {
  static void Describe(Type<FadeInSignal>& type);

  float fadeInDuration = 0;
};

struct FadeOutSignal final : SignalAsset {
  static void Describe(Type<FadeOutSignal>& type);

  float fadeOutDuration = 0;
};

struct MoveNPCSignal final : SignalAsset {
  static void Describe(Type<MoveNPCSignal>& type);

  // Both local; the rotation is Euler angles.
  Vec3 targetPosition{0};
  Vec3 targetRotation{0};
  std::string npcStationID;
};

// Moves the NPC who stands at a station, or sets him to his action. A station without one is passed over.
class NpcSignalHandler final : public Component {
 public:
  static void Describe(Type<NpcSignalHandler>& type);

  void Initialize() { _isInitialized = true; }
  void MoveNPCToPosition(const std::shared_ptr<MoveNPCSignal>& signal) const;
  void SwitchNPCBrain(const std::shared_ptr<MoveNPCSignal>& signal) const;

 private:
  bool _isInitialized = false;
};

// Binds a track to the figure of the NPC who stands at a station.
class NPCAnimatorTrackBinder final : public ITimelineTrackBinder {
 public:
  static void Describe(Type<NPCAnimatorTrackBinder>& type);

  const std::string& TrackName() const override { return _trackName; }
  Handle<GameObject> TrackObject() const override { return _trackObject; }
  void SetTrackObject(Handle<GameObject> object) override { _trackObject = std::move(object); }
  void OnTrackBinding() override;

 private:
  std::string _trackName;
  std::string _npcStationID;
  Handle<GameObject> _trackObject;
};

}  // namespace hg
