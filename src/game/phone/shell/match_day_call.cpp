#include "game/phone/shell/match_day_call.h"

#include "engine/reflect/type.h"
#include "game/core/data/data_container.h"
#include "game/core/services.h"
#include "game/football/football_system.h"
#include "game/football/league/league_manager.h"
#include "game/football/league/league_runner.h"
#include "game/phone/shell/phone.h"
#include "game/phone/shell/phone_calls.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"

namespace hg {
namespace {

constexpr const char* kContainer = "PhoneCalls";
constexpr const char* kLastFixture = "MatchDayCallFixture";

}  // namespace

void MatchDayCall::Describe(Type<MatchDayCall>& type) {
  type.Namespace("PhoneSystem").Field("caller", &MatchDayCall::_caller);
  type.Field("fromHoursBefore", &MatchDayCall::_fromHoursBefore);
  type.Field("untilHoursBefore", &MatchDayCall::_untilHoursBefore);
}
HG_REGISTER(MatchDayCall, Component)

void MatchDayCall::OnEnable() {
  GameClock()->Subscribe(this, TimeChangeTypes::Hour, true);
}

void MatchDayCall::OnDisable() {
  if (const Handle<ITimeManager> clock = FindService<ITimeManager>()) {
    clock->Unsubscribe(this);
  }
}

void MatchDayCall::UpdateTime(DateTime time) {
  const std::string teamId = PlayerTeamId();
  const LeagueRunner* runner =
      teamId.empty() ? nullptr
                     : FootballSystem().LeagueManager().GetLeagueRunner(PlayerStat<LeagueStat>().ModifiedValue());
  const std::optional<LeagueMatchSchedule> fixture = runner ? runner->GetNextMatchData(teamId) : std::nullopt;
  // An injured player is not asked to play, so the coach has nothing to ring him about.
  if (!fixture || PlayerStat<InjuredStat>().ModifiedValue()) {
    return;
  }
  const DateTime kickOff = fixture->GetDate();
  if (time < kickOff.AddHours(-_fromHoursBefore) || time >= kickOff.AddHours(-_untilHoursBefore)) {
    return;
  }
  const std::shared_ptr<DataContainer> calls = Service<IDataContainerManager>()->GetContainer(kContainer);
  Phone& phone = *GetComponent<Phone>();
  // The clock also ticks while he travels, before the new place's phone is his or the career's calls are there.
  if (!calls || !phone.Owner_()) {
    return;
  }
  if (calls->GetDateTimeData(kLastFixture, DateTime()) == kickOff || phone.IsLocked() || phone.IsPaused() ||
      phone.IsClosing() || phone.CallService().Popup()->IsCallActive()) {
    return;
  }
  const bool wasUp = phone.IsActive();
  phone.Show();
  if (!phone.IsActive()) {
    return;
  }
  calls->AddUpdateDateTimeData(kLastFixture, kickOff);
  phone.CallService().InComingCall(_caller);
  // A phone that the call raised goes down again with it.
  if (!wasUp) {
    CallPopup& popup = *phone.CallService().Popup();
    popup.PopupClosed.Subscribe(this, [this, &popup] {
      popup.PopupClosed.Unsubscribe(this);
      GetComponent<Phone>()->Hide();
    });
  }
}

}  // namespace hg
