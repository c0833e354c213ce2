/*
 * Describes a bar running from 0 to 1 as separate parts: its zones, the markers on it and its
 * display, joined by a controller that other code talks to. Zones and values are plain fractions,
 * and the display alone turns them into sizes and positions. The parts report changes through
 * events, which the controller raises again as its own, so a listener can subscribe in one place
 * for the whole bar. A second group of components computes a moving value step by step and does
 * not depend on the bar.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/base/event.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace hg {

class CanvasGroup;
class IndicatorBar;
class IndicatorBarController;

// A value that no zone covers counts as BadZone, so bad stretches need no zone of their own.
enum class ZoneType { GoodZone = 0, NeutralZone = 1, BadZone = 2 };
HG_ENUM(ZoneType, GoodZone, NeutralZone, BadZone)

// A stretch of a bar's 0..1 range.
struct Zone {
  static void Describe(Type<Zone>& type);

  float EndValue() const { return StartValue + Size; }
  float MidValue() const { return StartValue + Size * 0.5f; }

  // The field bears the name of its type, so the type is written with its namespace here.
  hg::ZoneType ZoneType = ZoneType::GoodZone;
  // Given without the bar's offset, which is applied when a value is looked up or the zone is
  // drawn.
  float StartValue = 0;
  float Size = 0;
};

class BarIndicator;

struct IndicatorValueChangedArgs {
  BarIndicator* Indicator = nullptr;
  float CurrentValue = 0;
  // The change after clamping to 0..1, so it is 0 for a marker pushed further against an end.
  float Delta = 0;
};

struct ZoneChangedArgs {
  BarIndicator* Indicator = nullptr;
  ZoneType NewZoneType = ZoneType::BadZone;
  ZoneType OldZoneType = ZoneType::BadZone;
  float CurrentValue = 0;
};

// The zones of a bar, shifted together by an offset. Overlapping zones resolve to the earlier one.
class IndicatorBar final : public Component {
 public:
  static void Describe(Type<IndicatorBar>& type);

  void Initialize(IndicatorBarController& controller);
  void Terminate() {}
  void SetZones(std::vector<Zone> zones);
  void SetOffset(float offset);
  // Adds to the offset so far, while SetOffset replaces it: two moves of 0.1 end at 0.2.
  void MoveZones(float amount) { SetOffset(_currentOffset + amount); }
  // Gives null where no zone lies. The pointer leads into the bar's own list and lasts until the
  // zones are replaced.
  const Zone* GetTypeAtValue(float value) const;
  ZoneType GetZoneTypeAtValue(float value) const { return GetZoneType(CheckZone(value)); }
  int CheckZone(float value) const;
  ZoneType GetZoneType(int index) const;
  void RestoreInitialState() {}

  const std::vector<Zone>& Zones() const { return _zones; }
  float CurrentOffset() const { return _currentOffset; }

  // Raised for a new list of zones as well as for a new offset, even one equal to the old.
  Event<> ZonesMoved;

 private:
  std::vector<Zone> _zones;
  float _currentOffset = 0;
};

// A marker on a bar, with a value in 0..1 and the zone it stands in.
class BarIndicator : public Component {
 public:
  static void Describe(Type<BarIndicator>& type);

  virtual void Initialize(IndicatorBarController& controller, int index);
  // Marks the marker as off the bar but keeps its value, its zone and its controller.
  virtual void Terminate() { _indicatorIndex = -1; }
  void MoveIndicator(float amount) { SetValue(_currentValue + amount); }
  void SetValue(float value);
  void SetIndex(int index) { _indicatorIndex = index; }

  float CurrentValue() const { return _currentValue; }
  int IndicatorIndex() const { return _indicatorIndex; }
  ZoneType CurrentZone() const { return _currentZone; }

  Event<const IndicatorValueChangedArgs&> ValueChanged;
  Event<const ZoneChangedArgs&> ZoneChanged;

 protected:
  // An override must still raise ValueChanged, because the controller moves the marker on screen
  // in answer to that event.
  virtual void InvokeValueChanged(const IndicatorValueChangedArgs& args) { ValueChanged.Raise(args); }
  virtual void InvokeZoneChanged(const ZoneChangedArgs& args) { ZoneChanged.Raise(args); }

 private:
  void CheckZone();

  float _currentValue = 0;
  int _indicatorIndex = -1;
  // A marker starts out as standing in BadZone, so a first value in a bad stretch raises no
  // ZoneChanged.
  ZoneType _currentZone = ZoneType::BadZone;
  // Empty until Initialize. Until then values change and are reported, but no zone is looked up.
  Handle<IndicatorBarController> _controller;
};

// Places the markers and draws the good zone inside a rectangle.
class ZoneUX : public Component {
 public:
  static void Describe(Type<ZoneUX>& type);

  // The word class declares the display's type in place, as its definition comes further down. The
  // offset is passed apart because the zone holds its unshifted start.
  virtual void PlaceZone(class DefaultIndicatorBarUX& display, const Zone& zone, float offset);

 protected:
  // The placer takes the position and the sizer the width. Either may be empty, and its half is
  // then skipped.
  Handle<GameObject> _zonePlacer;
  Handle<GameObject> _zoneSizer;
};

// Initialize connects it to the controller's bar and shows it; Terminate disconnects and hides it.
// RestoreInitialState hides it but leaves the subscription in place.
class DefaultIndicatorBarUX final : public Component {
 public:
  static void Describe(Type<DefaultIndicatorBarUX>& type);

  void RestoreInitialState() { Owner().SetActive(false); }
  void Initialize(IndicatorBarController& controller);
  void Terminate();
  Vec2 GetLocalPositonAtValue(float value) const;
  float GetMaxZoneSize() const;
  void PlaceIndicator(BarIndicator& indicator);
  void UpdateZones();

 private:
  Handle<IndicatorBarController> _controller;
  Handle<IndicatorBar> _bar;
  Handle<GameObject> _zoneArea;
  Handle<GameObject> _indicatorParent;
  Handle<ZoneUX> _zoneUX;
  float _padding = 0;
};

// One bar, its markers and its display, whose events it passes on.
class IndicatorBarController final : public Component {
 public:
  static void Describe(Type<IndicatorBarController>& type);

  void Initialize();
  void Terminate();
  void RestoreInitialState();
  void UpdateZones();
  void AddIndicator(BarIndicator& indicator);
  void RemoveIndicator(BarIndicator& indicator);
  void MoveAllIndicators(float amount);
  void SetOffset(float value) { _indicatorBar->SetOffset(value); }
  std::vector<float> GetIndicatorValues() const;
  std::vector<ZoneType> GetIndicatorZoneTypes() const;
  const Zone* GetZoneAtValue(float value) const { return _indicatorBar->GetTypeAtValue(value); }
  ZoneType GetZoneTypeAtValue(float value) const { return _indicatorBar->GetZoneTypeAtValue(value); }

  IndicatorBar& Bar() const { return *_indicatorBar; }
  const std::vector<Handle<BarIndicator>>& Indicators() const { return _indicators; }
  CanvasGroup* Group() const { return _canvasGroup.Get(); }

  // Passed on from the markers once the display has placed them; Indicator in the arguments tells
  // which marker it was.
  Event<const IndicatorValueChangedArgs&> ValueChanged;
  Event<const ZoneChangedArgs&> ZoneChanged;
  Event<> ZonesMoved;

 private:
  void Attach(BarIndicator& indicator);
  void Detach(BarIndicator& indicator);

  Handle<CanvasGroup> _canvasGroup;
  Handle<IndicatorBar> _indicatorBar;
  Handle<DefaultIndicatorBarUX> _indicatorBarUX;
  // A marker's position in this list is its IndicatorIndex, so a removal has to number the rest
  // again.
  std::vector<Handle<BarIndicator>> _indicators;
};

}  // namespace hg

namespace hg {

// Rules that move a value over time, for bars that drain, swing or wave. None of the gym's games uses one yet.
class ValueChangeMethod : public Component {
 public:
  static void Describe(Type<ValueChangeMethod>& /*type*/) {}

  virtual void Initiazlize() {}
  virtual void Terminate() {}
  // Takes the value and the seconds since the last step and returns the next value. The caller
  // keeps the value; a rule keeps at most its own direction or elapsed time.
  virtual float CalculateResult(float current, float deltaTime) = 0;
};

class DrainingValueChangeMethod final : public ValueChangeMethod {
 public:
  static void Describe(Type<DrainingValueChangeMethod>& type);
  float CalculateResult(float current, float deltaTime) override;

  float DrainAmountPerSecond = 0.2f;
  float MinValue = 0;
};

class PingPongValueChangeMethod final : public ValueChangeMethod {
 public:
  static void Describe(Type<PingPongValueChangeMethod>& type);
  void Initiazlize() override { CurrentDirection = 1; }
  void Terminate() override { CurrentDirection = 1; }
  float CalculateResult(float current, float deltaTime) override;
  void InvertDirection() { CurrentDirection = -CurrentDirection; }

  float Max = 1;
  float Min = 0;
  float ChangePerSecond = 0.2f;
  // Holds 1 while rising and -1 while falling, and is multiplied into the step. Another size would
  // change the speed too.
  int CurrentDirection = 1;
};

class SinValueChangeMethod final : public ValueChangeMethod {
 public:
  static void Describe(Type<SinValueChangeMethod>& type);
  void Initiazlize() override { _elapsed = 0; }
  void Terminate() override { _elapsed = 0; }
  float CalculateResult(float current, float deltaTime) override;

  // Cycles per second, so 0.1 means one wave in ten seconds.
  float Frequency = 0.1f;
  float Range = 0.1f;

 private:
  // Seconds summed over the calls. Initiazlize and Terminate set it to 0, so the wave starts again
  // from the middle.
  float _elapsed = 0;
};

}  // namespace hg
