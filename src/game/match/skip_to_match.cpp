#include "game/match/skip_to_match.h"

#include "engine/base/context.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "game/core/scenes/loading_screen.h"
#include "game/core/time/calendar.h"
#include "game/core/time/game_clock.h"
#include "game/player/effects/timed_effects.h"
#include "game/player/player_system.h"
#include "game/ui/popups/are_you_sure_popup.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"

namespace hg {
namespace {

constexpr char kSkipTypeEffectID[] = "SkipTypeEffect";
constexpr int kDaysAhead = 7;
// The match's load begins a few frames after the clock reaches its kick-off.
constexpr float kSecondsToTheLoad = 3;

}  // namespace

void SkipToMatchHandler::StatChangeData::Describe(Type<StatChangeData>& type) {
  type.Field("statType", &StatChangeData::statType).Field("minValue", &StatChangeData::minValue);
}

void SkipToMatchHandler::Describe(Type<SkipToMatchHandler>& type) {
  type.Field("statChangeData", &SkipToMatchHandler::statChangeData).Field("rate", &SkipToMatchHandler::rate);
}

bool SkipToMatchHandler::AreThereAnyMatchEvents() {
  const DateTime now = GameTime();
  _matchCalendarEvent = Service<ICalendarManager>()->GetEvent<MatchCalendarEvent>([now](const ICalendarEvent& event) {
    return event.StartDateTime > now && event.StartDateTime <= now.AddDays(kDaysAhead);
  });
  return _matchCalendarEvent != nullptr;
}

std::string SkipToMatchHandler::KickOffText() const {
  return _matchCalendarEvent
             ? _matchCalendarEvent->StartDateTime.ToString("dddd d MMMM, HH:mm", Use<Localization>().GetCulture())
             : std::string();
}

void SkipToMatchHandler::SkipMatch() {
  UI().OpenUI<AreYouSurePopUp>(UIIDs::kAreYouSurePopUp)
      ->ApplyData(CustomLocalizationSenderData{"UIMobilePort/Match/Popup/MatchSkipTitle", {KickOffText()}}, {}, {},
                  Bind(this, &SkipToMatchHandler::GoToNormalMatchReject),
                  Bind(this, &SkipToMatchHandler::GoToNormalMatchAccept));
  _toggleMapPoints(false);
}

void SkipToMatchHandler::GoToNormalMatchAccept() {
  // The clock runs on behind the offer, so the match may have come by itself.
  const TimeSpan span = _matchCalendarEvent ? _matchCalendarEvent->StartDateTime - GameTime() : TimeSpan();
  if (span <= TimeSpan()) {
    GoToNormalMatchReject();
    return;
  }
  // The hours pass behind the loading screen, which the stadium's load then takes over: the map does not show the
  // clock running on, his needs refilled and the notifications they bring before it goes.
  LoadingSceneManager::ShowBeforeLoad(kSecondsToTheLoad);
  std::vector<std::pair<Handle<FloatStat>, float>> afterwards;
  for (const StatChangeData& change : statChangeData) {
    if (const auto stat = PlayerStatController().GetStat(change.statType).As<FloatStat>()) {
      afterwards.emplace_back(stat, std::max(stat->BaseValue() * rate, change.minValue));
    }
  }
  ApplyPlan(static_cast<float>(span.TotalMinutes()) + 1);
  GameClock()->PassTime(span.Minutes(), span.Hours(), span.Days(), 0, 0);
  for (const auto& [stat, value] : afterwards) {
    stat->SetBaseValue(value);
  }
}

void SkipToMatchHandler::GoToNormalMatchReject() {
  _toggleMapPoints(true);
}

void SkipToMatchHandler::ApplyPlan(float skipMinutes) const {
  ModifierList modifiers;
  for (const StatChangeData& change : statChangeData) {
    modifiers.push_back(
        MakeModifier<FloatStatDecreaseEffectivenessModifier>(change.statType, ModifierOperationType::Equals, 0));
  }
  auto effect = std::make_shared<DateDependentModifierEffect>(kSkipTypeEffectID, std::move(modifiers), skipMinutes,
                                                              TimeChangeTypes::Minute);
  effect->EffectName = kSkipTypeEffectID;
  effect->HideUI = true;
  PlayerEffectController().AddEffect(std::move(effect));
}

}  // namespace hg
