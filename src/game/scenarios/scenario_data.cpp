#include "game/scenarios/scenario_data.h"

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/graph/dialogue_tree.h"
#include "engine/timeline/timeline_asset.h"
#include "game/scenarios/actors/track_data.h"
#include "game/scenarios/celebrations.h"
#include "game/scenarios/scenario_dialogue.h"

namespace hg {
namespace {

class FirstTrackSelectionStrategy final : public DefaultTrackSelectionStrategy {
  const OptionData* Choose(const FootballScenarioData& scenarioData, float /*elapsedTime*/) const override {
    return scenarioData.optionsAndUnmutedTracks.empty() ? nullptr : &scenarioData.optionsAndUnmutedTracks.front();
  }
};
HG_REGISTER(FirstTrackSelectionStrategy, DefaultTrackSelectionStrategy)

class SpecificTrackSelectionStrategy final : public DefaultTrackSelectionStrategy {
 public:
  static void Describe(Type<SpecificTrackSelectionStrategy>& type) {
    type.Field("defaultTrack", &SpecificTrackSelectionStrategy::_defaultTrack);
  }

 private:
  const OptionData* Choose(const FootballScenarioData& scenarioData, float /*elapsedTime*/) const override {
    return scenarioData.FindOption(_defaultTrack);
  }

  int _defaultTrack = 0;
};
HG_REGISTER(SpecificTrackSelectionStrategy, DefaultTrackSelectionStrategy)

class ElapsedTimeTrackSelectionStrategy final : public DefaultTrackSelectionStrategy {
  const OptionData* Choose(const FootballScenarioData& scenarioData, float elapsedTime) const override {
    return scenarioData.FindOptionStartingFrom(elapsedTime);
  }
};
HG_REGISTER(ElapsedTimeTrackSelectionStrategy, DefaultTrackSelectionStrategy)

class CelebrationSelectionStrategy final : public DefaultTrackSelectionStrategy {
  const OptionData* Choose(const FootballScenarioData& scenarioData, float /*elapsedTime*/) const override {
    const std::vector<Celebration> equipped = EquippedCelebrations();
    return equipped.empty() ? nullptr : scenarioData.FindOption(equipped.front().optionID);
  }
};
HG_REGISTER(CelebrationSelectionStrategy, DefaultTrackSelectionStrategy)

}  // namespace

void OptionData::Describe(Type<OptionData>& type) {
  type.Field("optionID", &OptionData::optionID).Field("optionName", &OptionData::optionName);
  type.Field("optionResult", &OptionData::optionResult).Field("isSelectable", &OptionData::isSelectable);
  type.Field("startTime", &OptionData::startTime).Field("trackNames", &OptionData::trackNames);
}

void MinigameScenarioData::Describe(Type<MinigameScenarioData>& type) {
  using Self = MinigameScenarioData;
  type.Field("prefab", &Self::prefab);
  type.Field("successResult", &Self::successResult).Field("successTrackId", &Self::successTrackId);
  type.Field("failureResult", &Self::failureResult).Field("failureTrackId", &Self::failureTrackId);
}

void ITrackAssetData::Describe(Type<ITrackAssetData>& type) {
  type.Field("trackNames", &ITrackAssetData::trackNames).Field("prefab", &ITrackAssetData::prefab);
}
HG_REGISTER(ITrackAssetData)

void ICutSceneData::Describe(Type<ICutSceneData>& type) {
  type.Field("timelineAsset", &ICutSceneData::timelineAsset).Field("trackDatas", &ICutSceneData::trackDatas);
  type.Field("optionsAndUnmutedTracks", &ICutSceneData::optionsAndUnmutedTracks);
}
HG_REGISTER(ICutSceneData)

void ICutSceneData::FillOptionsAndUnmutedTracks() {
  if (!timelineAsset || !optionsAndUnmutedTracks.empty()) {
    return;
  }
  OptionData& everything = optionsAndUnmutedTracks.emplace_back();
  for (const std::shared_ptr<TimelineTrack>& track : timelineAsset->tracks) {
    everything.trackNames.push_back(track->name);
  }
}

const OptionData* ICutSceneData::FindOption(int optionID) const {
  const auto found = std::ranges::find(optionsAndUnmutedTracks, optionID, &OptionData::optionID);
  return found == optionsAndUnmutedTracks.end() ? nullptr : &*found;
}

const OptionData* ICutSceneData::FindOptionStartingFrom(float time) const {
  const auto found = std::ranges::find_if(optionsAndUnmutedTracks,
                                          [time](const OptionData& option) { return option.startTime >= time; });
  return found == optionsAndUnmutedTracks.end() ? nullptr : &*found;
}

HG_REGISTER(DefaultTrackSelectionStrategy)

std::vector<std::string> DefaultTrackSelectionStrategy::GetDefaultTrack(const FootballScenarioData& scenarioData,
                                                                        float elapsedTime) const {
  const OptionData* option = Choose(scenarioData, elapsedTime);
  return option ? option->trackNames : std::vector<std::string>();
}

void FootballScenarioData::Describe(Type<FootballScenarioData>& type) {
  using Self = FootballScenarioData;
  type.Field("scenarioType", &Self::scenarioType).Field("preScenario", &Self::preScenario);
  type.Field("postSuccessScenario", &Self::postSuccessScenario).Field("postFailScenario", &Self::postFailScenario);
  type.Field("fillerScenarioUIID", &Self::fillerScenarioUIID).Field("minigameDatas", &Self::minigameDatas);
  type.Field("slowMotionAmount", &Self::slowMotionAmount).Field("slowMotionDuration", &Self::slowMotionDuration);
  type.Field("dialogControllerTrackName", &Self::dialogControllerTrackName);
  type.Field("dialogueContainer", &Self::dialogueContainer);
  type.Field("signalListenerTrackName", &Self::signalListenerTrackName);
  type.Field("defaultTrackStrategy", &Self::defaultTrackStrategy).Field("resultDialogues", &Self::_resultDialogues);
}
HG_REGISTER(FootballScenarioData, Asset, ICutSceneData)

FootballScenarioData::FootballScenarioData() : defaultTrackStrategy(std::make_shared<FirstTrackSelectionStrategy>()) {}

bool FootballScenarioData::IsFillerScenario() const {
  return !HasFlag(scenarioType, ScenarioType::Shooting) &&
         (HasFlag(scenarioType, ScenarioType::Filler) || IsDialogScenario());
}

bool FootballScenarioData::HasOptions() const {
  return IsMinigameScenario() || scenarioType == ScenarioType::Filler || IsDialogScenario();
}

std::vector<std::string> FootballScenarioData::GetDefaultTracks(float elapsedTime) const {
  return defaultTrackStrategy ? defaultTrackStrategy->GetDefaultTrack(*this, elapsedTime) : std::vector<std::string>();
}

std::shared_ptr<DialogueTree> FootballScenarioData::GetResultDialog(ScenarioResult result) const {
  const auto found = _resultDialogues.find(result);
  return found == _resultDialogues.end() ? nullptr : found->second;
}

void FootballScenarioData::AssignVests() {
  for (const std::shared_ptr<ITrackAssetData>& trackData : trackDatas) {
    const auto footballer = std::dynamic_pointer_cast<FootballerTrackAssetData>(trackData);
    if (footballer && !footballer->trackNames.empty() && ContainsText(footballer->trackNames.front(), "Rival")) {
      footballer->useVest = true;
    }
  }
}

}  // namespace hg
