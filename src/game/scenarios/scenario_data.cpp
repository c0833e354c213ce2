/*
 * Decides which timeline tracks of a scenario are left playing by default, and names the fields by
 * which scenarios are described as data. GetDefaultTracks asks the scenario's strategy, whose
 * Choose picks one OptionData through the scenario's own lookups, and GetDefaultTrack turns that
 * option into a list of track names. The strategies keep no state between calls, so the answer
 * depends on the scenario, the elapsed time and, for celebrations, what is equipped now. The
 * pointers handed between these steps point into OptionsAndUnmutedTracks, so that list must not
 * change while one is held.
 */
#include "game/scenarios/scenario_data.h"

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/graph/dialogue_tree.h"
#include "engine/timeline/timeline_asset.h"
#include "game/dialogue/scenario_dialogue.h"
#include "game/scenarios/actors/track_data.h"
#include "game/scenarios/celebrations.h"

namespace hg {
namespace {

// The strategy a new FootballScenarioData starts with. List order alone decides here, so moving
// another option to the front changes the default.
class FirstTrackSelectionStrategy final : public DefaultTrackSelectionStrategy {
  const OptionData* Choose(const FootballScenarioData& scenarioData, float /*elapsedTime*/) const override {
    return scenarioData.OptionsAndUnmutedTracks.empty() ? nullptr : &scenarioData.OptionsAndUnmutedTracks.front();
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
    // An id that no option carries gives null, which GetDefaultTrack turns into an empty list.
    // There is no fallback to the first option.
    return scenarioData.FindOption(_defaultTrack);
  }

  // Zero is also the id a new OptionData starts with, so an unset value finds the option that
  // FillOptionsAndUnmutedTracks makes.
  int _defaultTrack = 0;
};
HG_REGISTER(SpecificTrackSelectionStrategy, DefaultTrackSelectionStrategy)

class ElapsedTimeTrackSelectionStrategy final : public DefaultTrackSelectionStrategy {
  const OptionData* Choose(const FootballScenarioData& scenarioData, float elapsedTime) const override {
    // With options starting at 0, 4 and 9 seconds, an elapsed time of 3 picks the one at 4, and 10
    // picks none.
    return scenarioData.FindOptionStartingFrom(elapsedTime);
  }
};
HG_REGISTER(ElapsedTimeTrackSelectionStrategy, DefaultTrackSelectionStrategy)

class CelebrationSelectionStrategy final : public DefaultTrackSelectionStrategy {
  const OptionData* Choose(const FootballScenarioData& scenarioData, float /*elapsedTime*/) const override {
    const std::vector<Celebration> equipped = EquippedCelebrations();
    // Only the first equipped celebration counts. If the scenario has no option for it, the others
    // are not tried.
    return equipped.empty() ? nullptr : scenarioData.FindOption(equipped.front().OptionID);
  }
};
HG_REGISTER(CelebrationSelectionStrategy, DefaultTrackSelectionStrategy)

}  // namespace

void OptionData::Describe(Type<OptionData>& type) {
  type.Field("optionID", &OptionData::OptionID).Field("optionName", &OptionData::OptionName);
  type.Field("optionResult", &OptionData::OptionResult).Field("isSelectable", &OptionData::IsSelectable);
  type.Field("startTime", &OptionData::StartTime).Field("trackNames", &OptionData::TrackNames);
}

void MinigameScenarioData::Describe(Type<MinigameScenarioData>& type) {
  using Self = MinigameScenarioData;
  type.Field("prefab", &Self::Prefab);
  type.Field("successResult", &Self::SuccessResult).Field("successTrackId", &Self::SuccessTrackId);
  type.Field("failureResult", &Self::FailureResult).Field("failureTrackId", &Self::FailureTrackId);
}

void ITrackAssetData::Describe(Type<ITrackAssetData>& type) {
  type.Field("trackNames", &ITrackAssetData::TrackNames).Field("prefab", &ITrackAssetData::Prefab);
}
HG_REGISTER(ITrackAssetData)

void ICutSceneData::Describe(Type<ICutSceneData>& type) {
  type.Field("timelineAsset", &ICutSceneData::TimelineAsset).Field("trackDatas", &ICutSceneData::TrackDatas);
  type.Field("optionsAndUnmutedTracks", &ICutSceneData::OptionsAndUnmutedTracks);
}
HG_REGISTER(ICutSceneData)

void ICutSceneData::FillOptionsAndUnmutedTracks() {
  // Options that are already there are kept, so a second call changes nothing. The list is no
  // longer empty after the first one, even for a timeline without tracks.
  if (!TimelineAsset || !OptionsAndUnmutedTracks.empty()) {
    return;
  }
  // Apart from its track names the option keeps its defaults: id 0, start time 0 and no result.
  // FindOption(0) therefore finds it, while FindOptionStartingFrom finds it for times up to 0 but
  // not later ones.
  OptionData& everything = OptionsAndUnmutedTracks.emplace_back();
  for (const std::shared_ptr<TimelineTrack>& track : TimelineAsset->tracks) {
    everything.TrackNames.push_back(track->name);
  }
}

const OptionData* ICutSceneData::FindOption(int id) const {
  const auto found = std::ranges::find(OptionsAndUnmutedTracks, id, &OptionData::OptionID);
  return found == OptionsAndUnmutedTracks.end() ? nullptr : &*found;
}

const OptionData* ICutSceneData::FindOptionStartingFrom(float time) const {
  // This takes the first match in list order, not the nearest in time. With starts of 8 and then
  // 3, a time of 2 gives the option at 8, so the list has to be in ascending order for the next
  // one to be found.
  const auto found = std::ranges::find_if(OptionsAndUnmutedTracks,
                                          [time](const OptionData& option) { return option.StartTime >= time; });
  return found == OptionsAndUnmutedTracks.end() ? nullptr : &*found;
}

HG_REGISTER(DefaultTrackSelectionStrategy)

std::vector<std::string> DefaultTrackSelectionStrategy::GetDefaultTrack(const FootballScenarioData& scenarioData,
                                                                        float elapsedTime) const {
  // The names are copied out of the option, so callers can keep the result after the scenario's
  // options change.
  const OptionData* option = Choose(scenarioData, elapsedTime);
  return option ? option->TrackNames : std::vector<std::string>();
}

void FootballScenarioData::Describe(Type<FootballScenarioData>& type) {
  using Self = FootballScenarioData;
  type.Field("scenarioType", &Self::ScenarioType).Field("preScenario", &Self::PreScenario);
  type.Field("postSuccessScenario", &Self::PostSuccessScenario).Field("postFailScenario", &Self::PostFailScenario);
  type.Field("fillerScenarioUIID", &Self::FillerScenarioUIID).Field("minigameDatas", &Self::MinigameDatas);
  type.Field("slowMotionAmount", &Self::SlowMotionAmount).Field("slowMotionDuration", &Self::SlowMotionDuration);
  type.Field("dialogControllerTrackName", &Self::DialogControllerTrackName);
  type.Field("dialogueContainer", &Self::DialogueContainer);
  type.Field("signalListenerTrackName", &Self::SignalListenerTrackName);
  type.Field("defaultTrackStrategy", &Self::DefaultTrackStrategy).Field("resultDialogues", &Self::_resultDialogues);
}
HG_REGISTER(FootballScenarioData, Asset, ICutSceneData)

FootballScenarioData::FootballScenarioData() : DefaultTrackStrategy(std::make_shared<FirstTrackSelectionStrategy>()) {}

bool FootballScenarioData::IsFillerScenario() const {
  // Shooting outweighs the rest: a type with both Shooting and Filler is not a filler. Dialog
  // counts only when it is the whole type, because IsDialogScenario compares for equality.
  return !HasFlag(ScenarioType, ScenarioType::Shooting) &&
         (HasFlag(ScenarioType, ScenarioType::Filler) || IsDialogScenario());
}

bool FootballScenarioData::HasOptions() const {
  // Minigame is tested as a flag but Filler and Dialog as the whole type. Minigame with Shooting
  // has options, whereas Filler with Shooting has none.
  return IsMinigameScenario() || ScenarioType == ScenarioType::Filler || IsDialogScenario();
}

std::vector<std::string> FootballScenarioData::GetDefaultTracks(float elapsedTime) const {
  return DefaultTrackStrategy ? DefaultTrackStrategy->GetDefaultTrack(*this, elapsedTime) : std::vector<std::string>();
}

std::shared_ptr<DialogueTree> FootballScenarioData::GetResultDialog(ScenarioResult result) const {
  const auto found = _resultDialogues.find(result);
  return found == _resultDialogues.end() ? nullptr : found->second;
}

void FootballScenarioData::AssignVests() {
  for (const std::shared_ptr<ITrackAssetData>& trackData : TrackDatas) {
    const auto footballer = std::dynamic_pointer_cast<FootballerTrackAssetData>(trackData);
    // The emptiness test must come before front(). Later names are ignored, so a footballer with
    // "Home" first and "Rival" second gets no vest. The flag is only ever set here, never cleared.
    if (footballer && !footballer->TrackNames.empty() && ContainsText(footballer->TrackNames.front(), "Rival")) {
      footballer->UseVest = true;
    }
  }
}

}  // namespace hg
