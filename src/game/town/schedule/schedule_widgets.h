#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "game/town/schedule/work_plan.h"

namespace hg {

class Button;
class Dropdown;
class Image;
class Text;

// Offers a slot only the activities still allowed this week, and always the one it holds.
class DropDownRefresher final : public Component {
 public:
  static void Describe(Type<DropDownRefresher>& type);

  void SetActivity(ActivityType activity, bool isInit);
  // None for an index outside the offered list.
  ActivityType GetActivity(int index) const;
  ActivityType GetActivity() const { return _curr; }
  void FillDaySummary();
  Dropdown& GetDropdown() const { return *_dropdown; }

 private:
  void OnCreate() override;

  Handle<Dropdown> _dropdown;
  std::vector<ActivityType> _candidates;
  std::vector<ActivityType> _activeTypes;
  ActivityType _curr = ActivityType::None;
};

// A stat's icon, the change that it gets and, where there is a label, the stat's name.
class DaySummaryElement final : public Component {
 public:
  static void Describe(Type<DaySummaryElement>& type);

  void FillElement(const PlanResult& result);
  void ClearElement();

 private:
  Handle<Image> _icon;
  Handle<Text> _text;
  Handle<Text> _label;
};

// Two elements and the line between them.
class DaySummaryRaw final : public Component {
 public:
  static void Describe(Type<DaySummaryRaw>& type);

  void FillDaySummary(const std::vector<PlanResult>& results);
  void ClearDaySummaryRaw();

 private:
  std::vector<Handle<DaySummaryElement>> _elements;
  Handle<GameObject> _line;
};

// Today's expected changes, two to a row.
class DaySummaryPanel final : public Component {
 public:
  static void Describe(Type<DaySummaryPanel>& type);

  void FillDaySummaryPanel(const std::vector<PlanResult>& results);
  void ClearDaySummaryPanel();
  // Why today cannot be lived as it is planned; nothing for an empty text.
  void ShowRefusal(const std::string& text);

 private:
  std::vector<Handle<DaySummaryRaw>> _rows;
  Handle<GameObject> _emptyNote;
  Handle<Text> _refusal;
};

// The preview of a day or of the week, which applies it on confirmation. Without a confirmation the plan cannot be
// lived, and its button cannot be pressed; the refusal says why it cannot, or where it stops.
class PopupResultContainer final : public Component {
 public:
  static void Describe(Type<PopupResultContainer>& type);

  void FillDaySummary(const std::vector<PlanResult>& results, std::function<void()> confirmAction,
                      const std::string& refusal = {});
  void ClearDaySummaryRaw();
  void ConnfirmEvent();
  bool IsShown() const;

 private:
  std::vector<Handle<DaySummaryElement>> _elements;
  Handle<Text> _refusal;
  Handle<Button> _confirmButton;
  std::function<void()> _confirmAction;
};

class DayHighlightEntry final : public Component {
 public:
  static void Describe(Type<DayHighlightEntry>& type);

  DayOfWeek Day() const { return _day; }
  bool IsHighlighted() const { return _isHighlighted; }
  void OpenHighlight();
  void CloseHighlight();

 private:
  DayOfWeek _day = DayOfWeek::Monday;
  bool _isHighlighted = false;
  Handle<GameObject> _background;
};

// Marks today, and walks the mark forward a day at a time after days were applied.
class HightlightController final : public Component {
 public:
  static void Describe(Type<HightlightController>& type);

  void OpenHighlight(DayOfWeek day);
  void StartHighlightAnim(DayOfWeek target);
  void UpdateHighlight();
  bool IsWalking() const { return _isWalking; }

 private:
  void OnFixedUpdate() override;

  std::vector<Handle<DayHighlightEntry>> _entries;
  float _delay = 0.1f;
  bool _isWalking = false;
  double _nextStep = 0;
  DayOfWeek _target = DayOfWeek::Monday;
};

}  // namespace hg
