/*
 * Turns pointer, key and gamepad input on a 24-hour dial into a number of hours to wait, and draws
 * that span, the events at its rim and its effect on stats. Input does not settle the choice: it
 * raises a request, and the listener answers with SetPassableHour, which moves the fill, the
 * cursor and the season images. SetCurrentHour has to come first, because spans are counted from
 * the hour it stores. Indicators are borrowed from an object pool and handed back when cleared.
 */
#include "game/hud/time_skip_dial.h"

#include "engine/base/context.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/helpers/sprite_library.h"
#include "game/player/player_system.h"

namespace hg {
namespace {

constexpr int kHours = 24;
constexpr float kDegreesPerHour = 360.0f / kHours;

// The minus sign makes later hours turn clockwise: hour 6 gives -90 degrees. Hours past 23 need no
// wrapping here, as 30 ends up where 6 does.
void TurnToHour(GameObject& object, int hour, float degreesPerHour = kDegreesPerHour) {
  object.SetLocalEuler({0, 0, static_cast<float>(hour) * -degreesPerHour});
}

// Hours forward from start to end, 0 to 23. The remainder of a negative difference is negative in
// C++, hence the second step: from 22 to 3 is -19, plus 24 is 5. A span of exactly 24 comes out as
// 0.
int HoursFrom(int start, int end) {
  return ((end - start) % kHours + kHours) % kHours;
}

}  // namespace

void TimeSeasonController::Describe(Type<TimeSeasonController>& type) {
  type.Field("activationHour", &TimeSeasonController::_activationHour)
      .Field("activeImage", &TimeSeasonController::_activeImage)
      .Field("inactiveImage", &TimeSeasonController::_inactiveImage);
}
HG_REGISTER(TimeSeasonController, Component)

void TimeSeasonController::CheckSeason(int startHour, int endHour) {
  // Both distances are measured from the start, so spans across midnight work. From 20 to 30, an
  // activation hour of 5 is 9 away and the end 10, so it lights; with the end at 26 it stays dark.
  // The start hour itself counts as included.
  const float lit = HoursFrom(startHour, _activationHour) <= HoursFrom(startHour, endHour) ? 1 : 0;
  // An earlier fade may still be running and would pull the same images the other way.
  _fade.Kill();
  _fade = Sequence(this).Append(TweenFade(_activeImage, lit, 0.5f)).Join(TweenFade(_inactiveImage, 1 - lit, 0.5f));
}

void TimeSkipFillController::Describe(Type<TimeSkipFillController>& type) {
  using Dial = TimeSkipFillController;
  type.Field("fillImage", &Dial::_fillImage).Field("fillLineImage", &Dial::_fillLineImage);
  type.Field("fillLineDegreesPerHour", &Dial::_fillLineDegreesPerHour);
  type.Field("fillCursor", &Dial::_fillCursor).Field("nowCursor", &Dial::_nowCursor);
  type.Field("seasonControllers", &Dial::_seasonControllers);
}
HG_REGISTER(TimeSkipFillController, Selectable)

// Each hour's sector has its label in the middle: the pointer takes the nearest label.
int TimeSkipFillController::DegreeToHour(float angle) {
  // The angle runs against the clock, hence the 1 minus. 270 degrees gives 6; 355 gives 23.67,
  // which rounds to 24 and wraps to 0.
  return RoundToInt((1 - angle / 360) * kHours) % kHours;
}

float TimeSkipFillController::HourToDegree(int hour) {
  return 360 - static_cast<float>(hour) * kDegreesPerHour;
}

void TimeSkipFillController::SetCurrentHour(int hour) {
  _currentHour = hour;
  // No hour matches -1, so the next pointer move raises a request even if it points where the last
  // one did.
  _targetHour = -1;
  TurnToHour(_fillImage->Owner(), hour);
  TurnToHour(_fillLineImage->Owner(), hour, _fillLineDegreesPerHour);
  TurnToHour(*_nowCursor, hour);
  // Comes last because it places the cursor and checks the seasons from _currentHour.
  SetPassableHour(0);
}

void TimeSkipFillController::SetPassableHour(int hours) {
  _passableHours = hours;
  TurnToHour(*_fillCursor, _currentHour + hours);
  // The image is already turned to the current hour, so the fill grows from there: 6 hours fill a
  // quarter.
  _fillImage->SetFillAmount(static_cast<float>(hours) / kHours);
  _fillLineImage->SetFillAmount(static_cast<float>(hours) / kHours);
  for (const Handle<TimeSeasonController>& season : _seasonControllers) {
    season->CheckSeason(_currentHour, _currentHour + hours);
  }
}

void TimeSkipFillController::OnPointerMove(const PointerEventData& event) {
  // Points from the pointer to the centre, the reverse of the usual direction. With the pointer
  // straight below, atan2 gives 90, and taking off 90 leaves 0, which is midnight. To the left it
  // gives 0, then -90, repeated to 270, which is hour 6.
  const Vec2 toCentre = GetRect().ScreenPosition() - event.position;
  const int hour = DegreeToHour(Repeat(std::atan2(toCentre.y, toCentre.x) * kRadToDeg - 90, 360));
  // Moves within one hour's sector raise nothing, so the listener redraws just when the hour
  // changes.
  if (std::exchange(_targetHour, hour) != hour) {
    OnTimeFillRequest.Raise(HoursFrom(_currentHour, hour));
  }
}

void TimeSkipFillController::OnPointerClick(const PointerEventData& event) {
  if (!Accepts(event)) {
    return;
  }
  // A finger has no hover: its first tap on an hour shows what the wait costs, and a second tap on it waits.
  const int shownHour = _targetHour;
  // Overwrites _targetHour, so the hour shown before had to be read first.
  OnPointerMove(event);
  if (event.pointerId == PointerEventData::kMouse || _targetHour == shownHour) {
    Confirmed.Raise();
  }
}

void TimeSkipFillController::OnMove(MoveDirection direction) {
  const int step = direction == MoveDirection::Right || direction == MoveDirection::Up ? 1 : -1;
  // The keys have moved the span away from the pointer's hour, so pointing there again has to
  // count as a change.
  _targetHour = -1;
  // Steps from the hours last accepted, not from those last requested, and stops at both ends
  // instead of wrapping.
  OnTimeFillRequest.Raise(Clamp(_passableHours + step, 0, kHours - 1));
}

void Indicator::Describe(Type<Indicator>& type) {
  type.Field("descriptionText", &Indicator::_descriptionText);
}
HG_REGISTER(Indicator, Component)

void Indicator::OnCreate() {
  // The terms are kept untranslated, so a new language needs no more than building the text again.
  Use<Localization>().LanguageChanged.Subscribe(this, &Indicator::ShowDescriptions);
}

void Indicator::SetDescription(std::string term) {
  _descriptions.clear();
  AddDescription(std::move(term));
}

void Indicator::AddDescription(std::string term) {
  _descriptions.push_back(std::move(term));
  ShowDescriptions();
}

void Indicator::SetPosition(Vec2 position) {
  _position = position;
  RectOf(*this).SetAnchoredPosition(position);
}

void Indicator::ShowDescriptions() {
  std::vector<std::string> lines;
  for (const std::string& term : _descriptions) {
    // A calendar event's title may be plain text.
    lines.push_back(Use<Localization>().Find(term).value_or(term));
  }
  _descriptionText->SetText(Join(lines, "\n"));
}

void IndicatorManager::Describe(Type<IndicatorManager>& type) {
  type.Field("leftTop", &IndicatorManager::_leftTop).Field("rightTop", &IndicatorManager::_rightTop);
  type.Field("leftBottom", &IndicatorManager::_leftBottom).Field("rightBottom", &IndicatorManager::_rightBottom);
}
HG_REGISTER(IndicatorManager, Component)

void IndicatorManager::SpawnIndicator(Vec2 position, std::string term) {
  // Compares coordinates exactly. That works when the positions for one hour come from the same
  // calculation, as then they are equal to the last bit.
  if (const auto there = std::ranges::find(_indicators, position, &Indicator::Position); there != _indicators.end()) {
    (*there)->AddDescription(std::move(term));
    return;
  }
  // The signs of the coordinates pick the template: (-70, 70) takes the left top one. Zero counts
  // as top and as right.
  const Handle<GameObject> left = position.y < 0 ? _leftBottom : _leftTop;
  const Handle<GameObject> right = position.y < 0 ? _rightBottom : _rightTop;
  const Handle<GameObject> object = ObjectPool::Spawn(position.x < 0 ? left : right, &Owner());
  _indicators.push_back(object->GetComponent<Indicator>());
  _indicators.back()->SetPosition(position);
  // Replaces instead of adding, because a pooled indicator can still hold the terms of its last
  // use.
  _indicators.back()->SetDescription(std::move(term));
}

void IndicatorManager::ClearIndicators() {
  // The list is emptied before the objects go back, so a later search can't find an indicator that
  // is in the pool.
  for (const Handle<Indicator>& indicator : std::exchange(_indicators, {})) {
    ObjectPool::Return(&indicator->Owner());
  }
}

void StatChangeViewer::Describe(Type<StatChangeViewer>& type) {
  type.Field("statType", &StatChangeViewer::_statType).Field("icon", &StatChangeViewer::_icon);
  type.Field("valueText", &StatChangeViewer::_valueText);
}
HG_REGISTER(StatChangeViewer, Component)

bool StatChangeViewer::SetValues(DateTime time) {
  // Runs on the first call, before any SetColor below; read later, the normal colour could already
  // be the red one.
  if (!std::exchange(_isIconSet, true)) {
    _icon->SetSprite(
        Service<ISpriteLibrary>()->GetSprite(ToLower(ReplaceAll(_statType.GetType()->Name(), "Stat", ""))));
    _valueColor = _valueText->GetColor();
  }
  const auto handler = PlayerSystem().StatManager().GetStatChangeOvertimeHandler(_statType);
  // Without a handler, or for a time not after now, the change is 0. Choosing no hours leads here
  // too, as the start of the current hour is not ahead.
  const bool ahead = handler && time > GameTime();
  const float change = ahead ? handler->SimulateValue(time) : 0;
  _valueText->SetText(FormatNumber(change, "0.##", Use<Localization>().GetCulture()));
  const auto* need = dynamic_cast<const LimitedFloatStat*>(PlayerStatController().GetStat(_statType).Get());
  // A base value of 12 with a change of -15 and a minimum of 0 runs out. A stat that is not a
  // LimitedFloatStat fails the cast and keeps its normal colour.
  const bool runsOut = ahead && need && need->BaseValue() + change <= need->MinValue();
  _valueText->SetColor(runsOut ? ThemeColor("red") : _valueColor);
  return runsOut;
}

std::string StatChangeViewer::StatName() const {
  const Handle<IStat> stat = PlayerStatController().GetStat(_statType);
  return stat ? stat->NameString() : std::string();
}

}  // namespace hg
