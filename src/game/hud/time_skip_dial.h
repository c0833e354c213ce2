#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/selectable.h"
#include "game/core/helpers/serializable_values.h"

namespace hg {

// A sun or moon on the dial that lights up while the chosen span includes its hour.
class TimeSeasonController final : public Component {
 public:
  static void Describe(Type<TimeSeasonController>& type);

  void CheckSeason(int startHour, int endHour);

 private:
  int _activationHour = 0;
  Handle<Image> _activeImage;
  Handle<Image> _inactiveImage;
  Tween _fade;
};

// A 24-hour dial with midnight at the bottom, running clockwise. The pointer picks the hour it points at; keys and
// gamepads step by one.
class TimeSkipFillController final : public Selectable {
 public:
  static void Describe(Type<TimeSkipFillController>& type);
  // The angle is anticlockwise from the bottom.
  static int DegreeToHour(float angle);
  static float HourToDegree(int hour);

  void SetCurrentHour(int hour);
  void SetPassableHour(int hours);
  int PassableHours() const { return _passableHours; }

  void OnPointerMove(const PointerEventData& event) override;
  void OnPointerClick(const PointerEventData& event) override;
  void OnMove(MoveDirection direction) override;
  void OnSubmit() override { Confirmed.Raise(); }

  // With the hours ahead of the current one, 0 to 23.
  Event<int> OnTimeFillRequest;
  Event<> Confirmed;

 private:
  Handle<Image> _fillImage;
  Handle<Image> _fillLineImage;
  float _fillLineDegreesPerHour = 360.0f / 23;
  Handle<GameObject> _fillCursor;
  Handle<GameObject> _nowCursor;
  std::vector<Handle<TimeSeasonController>> _seasonControllers;

  int _targetHour = -1;
  int _currentHour = -1;
  int _passableHours = -1;
};

// A label at the rim of the dial that lists what happens at its hour.
class Indicator final : public Component {
 public:
  static void Describe(Type<Indicator>& type);

  void SetDescription(std::string term);
  void AddDescription(std::string term);
  void SetPosition(Vec2 position);
  Vec2 Position() const { return _position; }

 private:
  void OnCreate() override;
  void ShowDescriptions();

  Handle<Text> _descriptionText;
  std::vector<std::string> _descriptions;
  Vec2 _position{0};
};

// Places indicators, each from the template that points away from the dial in its quarter.
class IndicatorManager final : public Component {
 public:
  static void Describe(Type<IndicatorManager>& type);

  // One that stands there already gets the term as a further line.
  void SpawnIndicator(Vec2 position, std::string term);
  void ClearIndicators();

 private:
  Handle<GameObject> _leftTop;
  Handle<GameObject> _rightTop;
  Handle<GameObject> _leftBottom;
  Handle<GameObject> _rightBottom;
  std::vector<Handle<Indicator>> _indicators;
};

// Previews what the skipped time does to one need.
class StatChangeViewer final : public Component {
 public:
  static void Describe(Type<StatChangeViewer>& type);

  // Shows the change that its need expects by then, in red when that leaves the need at nothing, and says whether it
  // does.
  bool SetValues(DateTime time);
  std::string StatName() const;

 private:
  SerializableType _statType;
  Handle<Image> _icon;
  Handle<Text> _valueText;
  bool _isIconSet = false;
  Color _valueColor;
};

}  // namespace hg
