// The requirement rules that ask about the stadium visit. Only content names them. Away from the stadium all fail.

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/reflect/type.h"
#include "game/core/services.h"
#include "game/match/stadium/match_scene_manager.h"
#include "game/player/requirements/requirement.h"
#include "game/scenarios/scenario_data.h"

namespace hg {

// Check fetches the scene manager and passes it to Holds, so a derived rule always works on a live
// scene and needs no null check of its own. Because Check is final, a subclass cannot skip that
// step.
class MatchSceneUnlockStrategy : public RequirementCheckStrategy {
 public:
  bool Check() const final {
    const auto scene = FindService<MatchSceneManager>();
    return scene && Holds(*scene);
  }

 private:
  virtual bool Holds(const MatchSceneManager& scene) const = 0;
};
HG_REGISTER(MatchSceneUnlockStrategy, RequirementCheckStrategy)

class MatchSceneStateUnlockStrategy final : public MatchSceneUnlockStrategy {
 public:
  static void Describe(Type<MatchSceneStateUnlockStrategy>& type) {
    type.Field("RequiredState", &MatchSceneStateUnlockStrategy::_requiredState).Shorthand();
  }

 private:
  bool Holds(const MatchSceneManager& scene) const override { return scene.State() == _requiredState; }

  MatchSceneState _requiredState = MatchSceneState::Pregame;
};
HG_REGISTER(MatchSceneStateUnlockStrategy, MatchSceneUnlockStrategy)

class MinMatchMinuteUnlockStrategy final : public MatchSceneUnlockStrategy {
 public:
  static void Describe(Type<MinMatchMinuteUnlockStrategy>& type) {
    type.Field("Minute", &MinMatchMinuteUnlockStrategy::_minute);
  }

 private:
  // The bound is inclusive: with the default of 86, minute 85.9 fails and 86 holds. The minute
  // comes from the running match, so the same rule can fail now and hold at a later check.
  bool Holds(const MatchSceneManager& scene) const override { return scene.GetMatchMinute() >= _minute; }

  float _minute = 86;
};
HG_REGISTER(MinMatchMinuteUnlockStrategy, MatchSceneUnlockStrategy)

class HalftimeResultUnlockStrategy final : public MatchSceneUnlockStrategy {
 public:
  static void Describe(Type<HalftimeResultUnlockStrategy>& type) {
    type.Field("RequiredResult", &HalftimeResultUnlockStrategy::_requiredResult);
  }

 private:
  // Judged on the live score at the moment of the check, not on a recorded result, so it can hold
  // before the match is over. The scene's state plays no part here.
  bool Holds(const MatchSceneManager& scene) const override { return ResultOf(scene.LiveStats()) == _requiredResult; }

  MatchResultType _requiredResult = MatchResultType::Won;
};
HG_REGISTER(HalftimeResultUnlockStrategy, MatchSceneUnlockStrategy)

// Asks about a finished match, this one or the one before, and fails while there is none.
class MatchRecordUnlockStrategy : public MatchSceneUnlockStrategy {
 public:
  static void Describe(Type<MatchRecordUnlockStrategy>& type) {
    type.Field("PreviousMatch", &MatchRecordUnlockStrategy::_previousMatch);
  }

 private:
  // This match's record exists only once the scene manager has recorded the result at full time,
  // so a rule about it fails until then. The previous match's record is read in during the
  // manager's Init. Subclasses override Fits instead of this, and can rely on a record being
  // there.
  bool Holds(const MatchSceneManager& scene) const final {
    const std::optional<MatchResultRecord>& record = _previousMatch ? scene.PreviousMatchResult() : scene.MatchResult();
    return record && Fits(*record);
  }
  virtual bool Fits(const MatchResultRecord& record) const = 0;

  bool _previousMatch = false;
};
HG_REGISTER(MatchRecordUnlockStrategy, MatchSceneUnlockStrategy)

class MatchResultUnlockStrategy final : public MatchRecordUnlockStrategy {
 public:
  static void Describe(Type<MatchResultUnlockStrategy>& type) {
    type.Field("WonMatch", &MatchResultUnlockStrategy::_wonMatch);
  }

 private:
  bool Fits(const MatchResultRecord& record) const override {
    // Any accepts whatever result was recorded, yet the rule still fails without a record, because
    // Holds has turned that case away already.
    return _wonMatch == MatchResultType::Any || record.Result == _wonMatch;
  }

  MatchResultType _wonMatch = MatchResultType::Won;
};
HG_REGISTER(MatchResultUnlockStrategy, MatchRecordUnlockStrategy)

class PlayedScenarioUnlockStrategy final : public MatchRecordUnlockStrategy {
 public:
  static void Describe(Type<PlayedScenarioUnlockStrategy>& type) {
    type.Field("PlayedScenario", &PlayedScenarioUnlockStrategy::_playedScenario);
  }

 private:
  bool Fits(const MatchResultRecord& record) const override {
    // Scenarios are compared by asset name, the same key the scene manager adds to the match's
    // stats when one finishes. A rule with no scenario set fails instead of matching everything,
    // and playing one twice counts the same as once.
    return _playedScenario && std::ranges::count(record.PlayedScenarios, _playedScenario->AssetName()) > 0;
  }

  std::shared_ptr<FootballScenarioData> _playedScenario;
};
HG_REGISTER(PlayedScenarioUnlockStrategy, MatchRecordUnlockStrategy)

enum class EquationType { Equals, LessThan, GreaterThan, LessOrEqual, GreaterOrEqual };
HG_ENUM(EquationType, Equals, LessThan, GreaterThan, LessOrEqual, GreaterOrEqual)

class ScenariosSuccessRateUnlockStrategy final : public MatchRecordUnlockStrategy {
 public:
  static void Describe(Type<ScenariosSuccessRateUnlockStrategy>& type) {
    type.Field("RequiredSuccessRate", &ScenariosSuccessRateUnlockStrategy::_requiredSuccessRate)
        .Field("EquationType", &ScenariosSuccessRateUnlockStrategy::_equationType);
  }

 private:
  bool Fits(const MatchResultRecord& record) const override {
    using enum EquationType;
    // Near-equality is settled first, so that float rounding cannot push an equal rate to one
    // side. A rate that passes as equal satisfies Equals and both inclusive kinds, and fails the
    // two strict ones.
    if (Approximately(record.ScenarioSuccessRate, _requiredSuccessRate)) {
      return _equationType != LessThan && _equationType != GreaterThan;
    }
    // The recorded rate is the left side of the comparison. A rate of 0.5 against a required 0.75
    // satisfies LessThan and LessOrEqual; Equals fails on both sides from here on.
    if (record.ScenarioSuccessRate < _requiredSuccessRate) {
      return _equationType == LessThan || _equationType == LessOrEqual;
    }
    return _equationType == GreaterThan || _equationType == GreaterOrEqual;
  }

  float _requiredSuccessRate = 1;
  EquationType _equationType = EquationType::GreaterOrEqual;
};
HG_REGISTER(ScenariosSuccessRateUnlockStrategy, MatchRecordUnlockStrategy)

class PlayerScoredUnlockStrategy final : public MatchRecordUnlockStrategy {
 public:
  static void Describe(Type<PlayerScoredUnlockStrategy>& type) {
    type.Field("RequiredValue", &PlayerScoredUnlockStrategy::_requiredValue);
  }

 private:
  // A minimum, not an exact count: with 2 required, 3 goals pass and 1 fails.
  bool Fits(const MatchResultRecord& record) const override { return record.PlayerGoals >= _requiredValue; }

  int _requiredValue = 1;
};
HG_REGISTER(PlayerScoredUnlockStrategy, MatchRecordUnlockStrategy)

class PlayerMissedUnlockStrategy final : public MatchRecordUnlockStrategy {
 public:
  static void Describe(Type<PlayerMissedUnlockStrategy>& type) {
    type.Field("RequiredValue", &PlayerMissedUnlockStrategy::_requiredValue);
  }

 private:
  // Also a lower bound, so more misses keep satisfying it.
  bool Fits(const MatchResultRecord& record) const override { return record.PlayerMisses >= _requiredValue; }

  int _requiredValue = 1;
};
HG_REGISTER(PlayerMissedUnlockStrategy, MatchRecordUnlockStrategy)

class MatchRatingMinUnlockStrategy final : public MatchRecordUnlockStrategy {
 public:
  static void Describe(Type<MatchRatingMinUnlockStrategy>& type) {
    type.Field("MinRating", &MatchRatingMinUnlockStrategy::_minRating);
  }

 private:
  bool Fits(const MatchResultRecord& record) const override { return record.PlayerRating >= _minRating; }

  // At the default of 0, any recorded rating that is not negative passes.
  float _minRating = 0;
};
HG_REGISTER(MatchRatingMinUnlockStrategy, MatchRecordUnlockStrategy)

}  // namespace hg
