/*
 * Turns a position between 0 and 1 into a zone, a place on screen and a chain of events. A
 * marker's SetValue clamps the value, raises ValueChanged, then asks the controller for the zone
 * and raises ZoneChanged if it differs from the last one. The controller listens to its markers,
 * has the display place them and passes the events on. Moving or replacing the zones takes another
 * path: the bar raises ZonesMoved, on which the display redraws and the controller raises its own
 * event. The controller's Initialize has to run first, since it makes these subscriptions.
 */
#include "game/gym/indicator_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace hg {

void Zone::Describe(Type<Zone>& type) {
  type.Field("zoneType", &Zone::ZoneType).Field("startValue", &Zone::StartValue).Field("size", &Zone::Size);
}

void IndicatorBar::Describe(Type<IndicatorBar>& type) {
  type.Field("zones", &IndicatorBar::_zones);
}
HG_REGISTER(IndicatorBar, Component)

void IndicatorBar::Initialize(IndicatorBarController& /*controller*/) {
  // Set without raising ZonesMoved. The controller initialises the display after the bar, and the
  // display draws the zones then.
  _currentOffset = 0;
}

void IndicatorBar::SetZones(std::vector<Zone> zones) {
  // The offset is kept, so the new zones appear shifted by as much as the old ones were. Pointers
  // got from GetTypeAtValue point into the old list and must not be used after this.
  _zones = std::move(zones);
  ZonesMoved.Raise();
}

void IndicatorBar::SetOffset(float offset) {
  _currentOffset = offset;
  ZonesMoved.Raise();
}

int IndicatorBar::CheckZone(float value) const {
  // Zones are stored unshifted, so the offset is taken off the value instead. With a zone of start
  // 0.4 and size 0.2 and an offset of 0.1, the value 0.55 becomes 0.45 and lies inside.
  const float shifted = value - _currentOffset;
  for (size_t i = 0; i < _zones.size(); ++i) {
    // Both ends belong to the zone, so where one zone ends and the next starts at the same value,
    // the one earlier in the list wins.
    if (_zones[i].StartValue <= shifted && shifted <= _zones[i].EndValue()) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

ZoneType IndicatorBar::GetZoneType(int index) const {
  // CheckZone gives -1 for a value outside the zones, which counts as BadZone. Other indices must
  // come from the current list, as they are not checked against its size.
  return index < 0 ? ZoneType::BadZone : _zones[index].ZoneType;
}

const Zone* IndicatorBar::GetTypeAtValue(float value) const {
  const int index = CheckZone(value);
  return index < 0 ? nullptr : &_zones[index];
}

void BarIndicator::Describe(Type<BarIndicator>& type) {
  type.Field("currentValue", &BarIndicator::_currentValue);
}
HG_REGISTER(BarIndicator, Component)

void BarIndicator::Initialize(IndicatorBarController& controller, int index) {
  _controller = &controller;
  _indicatorIndex = index;
}

void BarIndicator::SetValue(float value) {
  const float old = _currentValue;
  _currentValue = std::clamp(value, 0.0f, 1.0f);
  // Delta is the step really made after clamping: moving from 0.9 by 0.3 stops at 1 and reports
  // about 0.1. The event is raised even when the value stays the same, and before any ZoneChanged.
  InvokeValueChanged({.Indicator = this, .CurrentValue = _currentValue, .Delta = _currentValue - old});
  CheckZone();
}

void BarIndicator::CheckZone() {
  if (!_controller) {
    return;
  }
  const ZoneType zone = _controller->GetZoneTypeAtValue(_currentValue);
  if (zone != _currentZone) {
    const ZoneChangedArgs args{
        .Indicator = this, .NewZoneType = zone, .OldZoneType = _currentZone, .CurrentValue = _currentValue};
    // Stored before the event goes out, so a listener that reads CurrentZone sees the new zone,
    // and one that calls SetValue again compares against it.
    _currentZone = zone;
    InvokeZoneChanged(args);
  }
}

void ZoneUX::Describe(Type<ZoneUX>& type) {
  type.Field("zonePlacer", &ZoneUX::_zonePlacer).Field("zoneSizer", &ZoneUX::_zoneSizer);
}
HG_REGISTER(ZoneUX, Component)

void ZoneUX::PlaceZone(DefaultIndicatorBarUX& display, const Zone& zone, float offset) {
  if (_zonePlacer) {
    RectOf(*_zonePlacer).SetAnchoredPosition(display.GetLocalPositonAtValue(zone.MidValue() + offset));
  }
  if (_zoneSizer) {
    RectTransform& sizer = RectOf(*_zoneSizer);
    // The width is multiplied by the object's own scale on screen, so it is divided by it here. A
    // zone of size 0.25 on a 400 wide bar needs 100; at scale 2 the width is set to 50. A scale of
    // 0 counts as 1 to avoid dividing by zero.
    const float scale = _zoneSizer->LocalScale().x == 0 ? 1 : _zoneSizer->LocalScale().x;
    sizer.SetWidth(display.GetMaxZoneSize() * zone.Size / scale);
  }
}

void DefaultIndicatorBarUX::Describe(Type<DefaultIndicatorBarUX>& type) {
  type.Field("zoneArea", &DefaultIndicatorBarUX::_zoneArea)
      .Field("indicatorParent", &DefaultIndicatorBarUX::_indicatorParent)
      .Field("zoneUX", &DefaultIndicatorBarUX::_zoneUX)
      .Field("padding", &DefaultIndicatorBarUX::_padding);
}
HG_REGISTER(DefaultIndicatorBarUX, Component)

void DefaultIndicatorBarUX::Initialize(IndicatorBarController& controller) {
  _controller = &controller;
  _bar = &controller.Bar();
  // Dropping an earlier subscription first keeps a second Initialize from redrawing the zones
  // twice for one move.
  _bar->ZonesMoved.Unsubscribe(this);
  _bar->ZonesMoved.Subscribe(this, &DefaultIndicatorBarUX::UpdateZones);
  UpdateZones();
  Owner().SetActive(true);
}

void DefaultIndicatorBarUX::Terminate() {
  if (_bar) {
    _bar->ZonesMoved.Unsubscribe(this);
  } else {
    // Reached when Terminate runs without an Initialize before it, as _bar is set there. The
    // display is hidden either way.
    LogError("IndicatorBar is null");
  }
  Owner().SetActive(false);
}

float DefaultIndicatorBarUX::GetMaxZoneSize() const {
  // The padding is taken off once, so it is the sum of both sides: a 420 wide area with a padding
  // of 20 leaves 400.
  return RectOf(*_zoneArea).Width() - _padding;
}

Vec2 DefaultIndicatorBarUX::GetLocalPositonAtValue(float value) const {
  const float size = GetMaxZoneSize();
  // Positions are measured from the middle of the area. On a usable width of 400, the value 0 lies
  // at -200, 0.5 at 0 and 1 at 200.
  return {size * value - size / 2, 0};
}

void DefaultIndicatorBarUX::PlaceIndicator(BarIndicator& indicator) {
  if (indicator.Owner().Parent() != _indicatorParent.Get()) {
    indicator.Owner().SetParent(_indicatorParent.Get(), Keep::LocalPose);
  }
  RectOf(indicator.Owner()).SetAnchoredPosition(GetLocalPositonAtValue(indicator.CurrentValue()));
}

void DefaultIndicatorBarUX::UpdateZones() {
  if (!_bar || !_zoneUX) {
    return;
  }
  // One zone is drawn, the first good one in the list. Without a good zone the drawing stays as it
  // was.
  const auto good = std::ranges::find(_bar->Zones(), ZoneType::GoodZone, &Zone::ZoneType);
  if (good != _bar->Zones().end()) {
    _zoneUX->PlaceZone(*this, *good, _bar->CurrentOffset());
  }
}

void IndicatorBarController::Describe(Type<IndicatorBarController>& type) {
  type.Field("canvasGroup", &IndicatorBarController::_canvasGroup)
      .Field("indicatorBar", &IndicatorBarController::_indicatorBar)
      .Field("indicatorBarUX", &IndicatorBarController::_indicatorBarUX)
      .Field("indicators", &IndicatorBarController::_indicators);
}
HG_REGISTER(IndicatorBarController, Component)

void IndicatorBarController::Initialize() {
  _indicatorBar->Initialize(*this);
  _indicatorBar->ZonesMoved.Unsubscribe(this);
  // Subscribed before the display initialises, with the controller as the key by which Terminate
  // removes it.
  _indicatorBar->ZonesMoved.Subscribe(this, [this] { ZonesMoved.Raise(); });
  _indicatorBarUX->Initialize(*this);
  for (size_t i = 0; i < _indicators.size(); ++i) {
    _indicators[i]->Initialize(*this, static_cast<int>(i));
    Attach(*_indicators[i]);
  }
}

void IndicatorBarController::Terminate() {
  _indicatorBar->ZonesMoved.Unsubscribe(this);
  for (const Handle<BarIndicator>& indicator : _indicators) {
    if (indicator) {
      indicator->Terminate();
      Detach(*indicator);
    }
  }
  _indicatorBarUX->Terminate();
  _indicatorBar->Terminate();
}

void IndicatorBarController::RestoreInitialState() {
  _indicatorBarUX->RestoreInitialState();
}

void IndicatorBarController::UpdateZones() {
  _indicatorBarUX->UpdateZones();
}

void IndicatorBarController::Attach(BarIndicator& indicator) {
  // Placed once by hand, because the event below covers later changes and would leave a new marker
  // where it stood.
  _indicatorBarUX->PlaceIndicator(indicator);
  indicator.ValueChanged.Subscribe(this, [this](const IndicatorValueChangedArgs& args) {
    // The marker is moved before the event is passed on, so the controller's listeners find it in
    // its new place.
    _indicatorBarUX->PlaceIndicator(*args.Indicator);
    ValueChanged.Raise(args);
  });
  indicator.ZoneChanged.Subscribe(this, [this](const ZoneChangedArgs& args) { ZoneChanged.Raise(args); });
}

void IndicatorBarController::Detach(BarIndicator& indicator) {
  indicator.ValueChanged.Unsubscribe(this);
  indicator.ZoneChanged.Unsubscribe(this);
}

void IndicatorBarController::AddIndicator(BarIndicator& indicator) {
  _indicators.push_back(&indicator);
  indicator.Initialize(*this, static_cast<int>(_indicators.size()) - 1);
  Attach(indicator);
}

void IndicatorBarController::RemoveIndicator(BarIndicator& indicator) {
  // Detached first, so that nothing the marker raises while terminating is passed on.
  Detach(indicator);
  indicator.Terminate();
  std::erase_if(_indicators, [&](const Handle<BarIndicator>& held) { return !held || held.Get() == &indicator; });
  // Indices follow the position in the list: after removing marker 1 of 0, 1 and 2, the last one
  // becomes 1. Empty handles went with the erase above, so each one left can be called.
  for (size_t i = 0; i < _indicators.size(); ++i) {
    _indicators[i]->SetIndex(static_cast<int>(i));
  }
}

void IndicatorBarController::MoveAllIndicators(float amount) {
  // Moving a marker raises events, and a listener may add or remove markers. The loop runs over a
  // copy so that such a change cannot invalidate it.
  const std::vector<Handle<BarIndicator>> indicators = _indicators;
  for (const Handle<BarIndicator>& indicator : indicators) {
    if (indicator) {
      indicator->MoveIndicator(amount);
    }
  }
}

std::vector<float> IndicatorBarController::GetIndicatorValues() const {
  std::vector<float> values;
  for (const Handle<BarIndicator>& indicator : _indicators) {
    values.push_back(indicator->CurrentValue());
  }
  return values;
}

std::vector<ZoneType> IndicatorBarController::GetIndicatorZoneTypes() const {
  std::vector<ZoneType> types;
  for (const float value : GetIndicatorValues()) {
    // Worked out from the zones as they lie now, whereas a marker's CurrentZone dates from its
    // last SetValue and misses zones that moved since.
    types.push_back(GetZoneTypeAtValue(value));
  }
  return types;
}

}  // namespace hg

namespace hg {

HG_REGISTER(ValueChangeMethod, Component)

void DrainingValueChangeMethod::Describe(Type<DrainingValueChangeMethod>& type) {
  type.Field("drainAmountPerSecond", &DrainingValueChangeMethod::DrainAmountPerSecond)
      .Field("minValue", &DrainingValueChangeMethod::MinValue);
}
HG_REGISTER(DrainingValueChangeMethod, ValueChangeMethod)

float DrainingValueChangeMethod::CalculateResult(float current, float deltaTime) {
  // The floor is tested on the value coming in. At 0.2 per second, a step of half a second takes 1
  // to 0.9.
  return current <= MinValue ? MinValue : current - DrainAmountPerSecond * deltaTime;
}

void PingPongValueChangeMethod::Describe(Type<PingPongValueChangeMethod>& type) {
  using Self = PingPongValueChangeMethod;
  type.Field("max", &Self::Max).Field("min", &Self::Min).Field("changePerSecond", &Self::ChangePerSecond);
}
HG_REGISTER(PingPongValueChangeMethod, ValueChangeMethod)

float PingPongValueChangeMethod::CalculateResult(float current, float deltaTime) {
  const float next = current + ChangePerSecond * deltaTime * static_cast<float>(CurrentDirection);
  if (next > Max) {
    // An overshoot is cut off, not reflected: rising from 0.95 by 0.1 gives 1 and turns the
    // direction. A value above Max that is already falling is left to come down by itself, since
    // turning it would send it up again.
    if (CurrentDirection > 0) {
      InvertDirection();
      return Max;
    }
    return next;
  }
  if (CurrentDirection < 0 && next < Min) {
    InvertDirection();
    return Min;
  }
  return next;
}

void SinValueChangeMethod::Describe(Type<SinValueChangeMethod>& type) {
  type.Field("frequency", &SinValueChangeMethod::Frequency).Field("range", &SinValueChangeMethod::Range);
}
HG_REGISTER(SinValueChangeMethod, ValueChangeMethod)

float SinValueChangeMethod::CalculateResult(float /*current*/, float deltaTime) {
  _elapsed += deltaTime;
  // The current value plays no part; the result swings around 0 between -Range and Range. With a
  // frequency of 0.1 and a range of 0.1, a cycle takes 10 seconds and the peak of 0.1 comes after
  // 2.5.
  return Range * std::sin(2 * kPi * Frequency * _elapsed);
}

}  // namespace hg
