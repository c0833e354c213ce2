/*
 * Two clock listeners look up the player's next league kick-off and act when the tick falls inside
 * their window before it: one makes the phone ring, the other sends a notification. Each stores
 * the kick-off it has dealt with in the shared PhoneCalls container under its own key, and a tick
 * whose kick-off matches the stored one does nothing. A fixture is therefore known only by its
 * date and time. Both must leave the clock when they are disabled or the game exits.
 */
#include "game/phone/shell/match_day_call.h"

#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "game/core/data/data_container.h"
#include "game/core/notifications.h"
#include "game/core/services.h"
#include "game/football/league/league_manager.h"
#include "game/phone/shell/phone.h"
#include "game/phone/shell/phone_calls.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"
#include "game/ui/popups/floating_text_canvas.h"

namespace hg {
namespace {

constexpr const char* kContainer = "PhoneCalls";
constexpr const char* kLastFixture = "MatchDayCallFixture";
constexpr const char* kLastWarning = "KickOffWarningFixture";

// The kick-off of his team's next league match, unless he is injured: an injured player is not asked to play.
std::optional<DateTime> NextKickOff() {
  const std::optional<LeagueMatchSchedule> fixture = PlayerNextFixture();
  if (!fixture || PlayerStat<InjuredStat>().ModifiedValue()) {
    return std::nullopt;
  }
  return fixture->GetDate();
}

// The clock is looked up softly because this runs on teardown, when the time service may already
// be gone.
void StopListening(ITimeSubscriber* subscriber) {
  if (const Handle<ITimeManager> clock = FindService<ITimeManager>()) {
    clock->Unsubscribe(subscriber);
  }
}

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
  StopListening(this);
}

void MatchDayCall::UpdateTime(DateTime time) {
  const std::optional<DateTime> next = NextKickOff();
  if (!next) {
    return;
  }
  const DateTime kickOff = *next;
  // The window includes its start and excludes its end. With 6 and 1 hours and a kick-off at
  // 18:00, the hourly ticks from 12:00 to 16:00 may ring, and the one at 17:00 no longer does.
  if (time < kickOff.AddHours(-_fromHoursBefore) || time >= kickOff.AddHours(-_untilHoursBefore)) {
    return;
  }
  const std::shared_ptr<DataContainer> calls = Service<IDataContainerManager>()->GetContainer(kContainer);
  Phone& phone = *GetComponent<Phone>();
  // The clock also ticks while he travels, before the new place's phone is his or the career's calls are there.
  if (!calls || !phone.Owner_()) {
    return;
  }
  // Nothing is stored on this path, so a busy phone only puts the call off until the next hourly
  // tick.
  if (calls->GetDateTimeData(kLastFixture, DateTime()) == kickOff || phone.IsLocked() || phone.IsPaused() ||
      phone.IsClosing() || phone.CallService().Popup()->IsCallActive()) {
    return;
  }
  // Read before Show, since afterwards the phone is up in either case and the handler below could
  // not tell who raised it.
  const bool wasUp = phone.IsActive();
  phone.Show();
  if (!phone.IsActive()) {
    return;
  }
  // Stored only once the phone is really up; a raise that was refused leaves the fixture open for
  // a later tick.
  calls->AddUpdateDateTimeData(kLastFixture, kickOff);
  phone.CallService().InComingCall(_caller);
  // A phone that the call raised goes down again with it.
  if (!wasUp) {
    CallPopup& popup = *phone.CallService().Popup();
    // The handler removes itself on its first run, so closing a later popup does not put down a
    // phone the player raised himself.
    popup.PopupClosed.Subscribe(this, [this, &popup] {
      popup.PopupClosed.Unsubscribe(this);
      GetComponent<Phone>()->Hide();
    });
  }
}

// By the minute, so that a jump of the clock into the hour tells him as soon as it ends.
Task<> KickOffWarning::InitializeOnGameStartAsync() {
  GameClock()->Subscribe(this, TimeChangeTypes::Minute, true);
  return {};
}

void KickOffWarning::DisposeOnGameExit() {
  StopListening(this);
}

void KickOffWarning::UpdateTime(DateTime time) {
  const std::optional<DateTime> kickOff = NextKickOff();
  const std::shared_ptr<DataContainer> calls = Service<IDataContainerManager>()->GetContainer(kContainer);
  // For a kick-off at 18:00 this lets ticks from 17:00 up to, but not including, 18:00 through.
  // The stored kick-off then stops the remaining minutes of that hour from repeating the warning.
  if (!kickOff || !calls || time < kickOff->AddHours(-kHoursBefore) || time >= *kickOff ||
      calls->GetDateTimeData(kLastWarning, DateTime()) == *kickOff) {
    return;
  }
  calls->AddUpdateDateTimeData(kLastWarning, *kickOff);
  const std::string hour = kickOff->ToString("HH:mm");
  INotificationManager& notifications = *Service<INotificationManager>();
  notifications.Send({.Title = "Kick-off soon",
                      .Description = "Kick-off at",
                      .DescriptionParams = {hour},
                      .Date = time,
                      .Type = NotificationType::Warning,
                      .Tag = NotificationTag::Calendar,
                      .IsSave = true});
  if (!notifications.IsViewShown()) {
    ShowToast(Translate("Notifications/Kick-off at", hour));
  }
}

}  // namespace hg
