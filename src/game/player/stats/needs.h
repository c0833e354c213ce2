#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/core/time/game_clock.h"
#include "game/player/stats/stat.h"

namespace hg {

class StatController;

// `Amount` for every `IntervalDuration` units of game time.
struct ChangeOvertimeInfo {
  static void Describe(Type<ChangeOvertimeInfo>& type);

  int Amount = 0;
  TimeChangeTypes TimeChangeType = TimeChangeTypes::Minute;
  int IntervalDuration = 1;
};

struct StatChangeOvertimeInfo : ChangeOvertimeInfo {
  static void Describe(Type<StatChangeOvertimeInfo>& type);

  SerializableType StatType;
};

class PlayerStatChangeOvertimeData final : public Asset {
 public:
  static void Describe(Type<PlayerStatChangeOvertimeData>& type);

  std::vector<StatChangeOvertimeInfo> StatChangeOvertimeInfos;
};

// Turns the game clock into whole ticks of an interval, carrying what is left over. Its progress is in memory only.
class UnsavedChangeOvertimeHandler : public Object, public ITimeSubscriber {
 public:
  explicit UnsavedChangeOvertimeHandler(const ChangeOvertimeInfo& info);

  void UpdateTime(DateTime now) override;
  // The ticks that would have fallen by `endTime`.
  int SimulateTicks(DateTime endTime) const;
  // The progress made so far counts towards the new interval, which is at least 1.
  void SetInterval(int interval);
  void RestartTimer();

  Event<int> OnTicksCalculated;

 protected:
  virtual void StoreProgress() const {}

  DateTime _previousTime;
  int _remainderTicks = 0;

 private:
  struct Count {
    int ticks;
    int remainder;
  };

  Count CountUpTo(DateTime time) const;

  TimeChangeTypes _unit;
  int _interval = 1;
};

// The same, with its progress saved in the career under a key.
class ChangeOverTimeHandler final : public UnsavedChangeOvertimeHandler {
 public:
  ChangeOverTimeHandler(const ChangeOvertimeInfo& info, std::string containerId);

 private:
  void StoreProgress() const override;

  std::string _containerId;
};

// Drains or fills one stat as game time passes.
class StatChangeOvertimeHandler final : public Object {
 public:
  StatChangeOvertimeHandler(const StatController& stats, const StatChangeOvertimeInfo& info);

  const SerializableType& GetStatType() const { return _info.StatType; }
  // The change per tick, after the value modifiers.
  float Value() const { return _valueModifiers.ApplyTo(static_cast<float>(_info.Amount)); }

  // Only FloatStatModifiers count. Value modifiers act on the amount, time modifiers on the interval.
  void AddValueModifier(const std::shared_ptr<IModifier>& modifier);
  void RemoveValueModifier(const std::string& sourceId) { _valueModifiers.RemoveSource(sourceId); }
  void AddTimeModifier(const std::shared_ptr<IModifier>& modifier);
  void RemoveTimeModifier(const std::string& sourceId);
  void ClearModifiers();

  // Ticks that fall in a pause are lost.
  void Pause() { _isPaused = true; }
  void Resume(bool restartTimer);

  // The change expected between now and `endTime`.
  float SimulateValue(DateTime endTime) const;

 private:
  void AdjustStat(int ticks);
  void UpdateInterval();

  StatChangeOvertimeInfo _info;
  Handle<FloatStat> _stat;
  ChangeOverTimeHandler _changeOverTimeHandler;
  ModifierStack _valueModifiers;
  ModifierStack _timeModifiers;
  bool _isPaused = false;
};

}  // namespace hg
