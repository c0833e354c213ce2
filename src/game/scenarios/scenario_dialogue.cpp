/*
 * Supplies what a cut-scene needs to hold a conversation: the dialogues that may be played now and
 * the name shown for the speaker. A container filters its dialogues by their requirements or looks
 * one up by position, and each dialogue gets its speaker's name from whichever getter it was
 * given. The getters work the name out anew on each call, from the player's team, a localized term
 * or plain text.
 */
#include "game/scenarios/scenario_dialogue.h"

#include "engine/assets/assets.h"
#include "engine/graph/dialogue_tree.h"
#include "engine/localization/localization.h"
#include "game/core/helpers/random_picks.h"
#include "game/football/football_system.h"

namespace hg {
namespace {

class CoachDialogUserNameGetter final : public DialogUserNameGetter {
 public:
  std::string GetUserName() const override {
    std::shared_ptr<TeamData> team = PlayerTeam();
    // Without a player team, or with one that has no coach, a random team lends its coach. The
    // draw is repeated on each call, so callers that need a steady name should ask once and keep
    // it.
    if (!team || team->Coach.empty()) {
      team = FootballDatabase().TeamTable->GetRandom();
    }
    // The team can still be null if the draw found none, and the coach can be missing from the
    // table. Both cases end in an empty name.
    const std::shared_ptr<CoachData> coach = team ? FootballDatabase().CoachTable->Get(team->Coach) : nullptr;
    return coach ? coach->Name : std::string();
  }
};
HG_REGISTER(CoachDialogUserNameGetter, DialogUserNameGetter)

class LocalizedDialogUserNameGetter final : public DialogUserNameGetter {
 public:
  static void Describe(Type<LocalizedDialogUserNameGetter>& type) {
    type.Field("userName", &LocalizedDialogUserNameGetter::_userName).Shorthand();
  }
  std::string GetUserName() const override { return _userName.Text(); }

 private:
  Term _userName;
};
HG_REGISTER(LocalizedDialogUserNameGetter, DialogUserNameGetter)

// With `isSpecialToLeagueCountry`, "{0}" in the key stands for the country of the player's league.
class ParameterizedLocalizedDialogUserNameGetter final : public DialogUserNameGetter {
 public:
  static void Describe(Type<ParameterizedLocalizedDialogUserNameGetter>& type) {
    using Self = ParameterizedLocalizedDialogUserNameGetter;
    type.Field("key", &Self::_key).Field("isSpecialToLeagueCountry", &Self::_isSpecialToLeagueCountry);
  }

  std::string GetUserName() const override {
    std::string term = _key;
    // The league is looked up only when the flag is set. Without the flag, or without a league,
    // the key is used exactly as written.
    if (const std::shared_ptr<LeagueData> league = _isSpecialToLeagueCountry ? PlayerLeague() : nullptr) {
      // The UK is the one country whose enum name is not used: a key of "coach_{0}" becomes
      // "coach_EN" for it.
      term = FormatText(_key, league->Country == CountryCode::UK ? "EN" : EnumName(league->Country));
    }
    // A term without a translation is shown as it is, which leaves a visible key rather than a
    // blank name.
    return Use<Localization>().Find(term).value_or(term);
  }

 private:
  std::string _key;
  bool _isSpecialToLeagueCountry = false;
};
HG_REGISTER(ParameterizedLocalizedDialogUserNameGetter, DialogUserNameGetter)

class VariableDialogUserNameGetter final : public DialogUserNameGetter {
 public:
  static void Describe(Type<VariableDialogUserNameGetter>& type) {
    type.Field("userName", &VariableDialogUserNameGetter::_userName).Shorthand();
  }
  std::string GetUserName() const override { return _userName; }

 private:
  std::string _userName;
};
HG_REGISTER(VariableDialogUserNameGetter, DialogUserNameGetter)

}  // namespace

HG_REGISTER(DialogUserNameGetter)

void RewardContainer::Describe(Type<RewardContainer>& type) {
  type.Field("rewards", &RewardContainer::Rewards);
}

void ScenarioDialogue::Describe(Type<ScenarioDialogue>& type) {
  using Self = ScenarioDialogue;
  type.Field("dialogueTree", &Self::DialogueTree).Field("requirementController", &Self::RequirementController);
  type.Field("rewardContainers", &Self::RewardContainers).Field("dialogueDuration", &Self::DialogueDuration);
  type.Field("userNameGetter", &Self::UserNameGetter);
}
HG_REGISTER(ScenarioDialogue, Asset)

void ScenarioDialogueContainer::Describe(Type<ScenarioDialogueContainer>& type) {
  type.Field("scenarioDialogues", &ScenarioDialogueContainer::ScenarioDialogues);
}
HG_REGISTER(ScenarioDialogueContainer, Asset)

ScenarioDialogueContainer::Dialogues ScenarioDialogueContainer::GetPossibleDialogues() const {
  // Filtering works on a copy, so the container keeps its full list and a dialogue can return once
  // its requirements are met. Entries are dereferenced and must not be null.
  Dialogues possible = ScenarioDialogues;
  std::erase_if(possible, [](const auto& dialogue) { return !dialogue->RequirementController.CheckRequirements(); });
  return possible;
}

std::shared_ptr<ScenarioDialogue> ScenarioDialogueContainer::GetRandomAvailableDialogue() const {
  return GetRandom(GetPossibleDialogues());
}

std::shared_ptr<ScenarioDialogue> ScenarioDialogueContainer::GetDialogueByIndex(int index) const {
  // The index counts through the full list, whether or not requirements are met, so it is not a
  // position in GetPossibleDialogues. With three dialogues 0 to 2 are valid, and -1 and 3 give
  // null. The sign is tested before the cast, which would turn -1 into a huge index.
  return index >= 0 && index < std::ssize(ScenarioDialogues) ? ScenarioDialogues[static_cast<std::size_t>(index)]
                                                             : nullptr;
}

}  // namespace hg
