// The speakers' names that content picks for a cut-scene's conversations.
#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "game/dialogue/scenario_dialogue.h"
#include "game/football/football_system.h"

namespace hg {
namespace {

// Names the coach of the player's own team. Without a team, or with one that has no coach set, a
// random team stands in, so repeated calls may then give different names.
class CoachDialogUserNameGetter final : public DialogUserNameGetter {
 public:
  std::string GetUserName() const override {
    std::shared_ptr<TeamData> team = PlayerTeam();
    if (!team || team->Coach.empty()) {
      team = FootballDatabase().TeamTable->GetRandom();
    }
    // A missing team or an unknown coach ends in an empty name rather than an error, and the
    // random team gets no second try.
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
  // Asks the term for its text on each call and keeps no copy of the string.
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
    // With the flag off, or with no league, the key goes on as written, with any "{0}" still in
    // it.
    if (const std::shared_ptr<LeagueData> league = _isSpecialToLeagueCountry ? PlayerLeague() : nullptr) {
      // A key of "Fan_{0}" becomes "Fan_EN" for a UK league; other countries put in their enum
      // name.
      term = FormatText(_key, league->Country == CountryCode::UK ? "EN" : EnumName(league->Country));
    }
    // A term without a translation is shown itself.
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
  // Returned just as content wrote it, with no lookup in the localization.
  std::string GetUserName() const override { return _userName; }

 private:
  std::string _userName;
};
HG_REGISTER(VariableDialogUserNameGetter, DialogUserNameGetter)

}  // namespace
}  // namespace hg
