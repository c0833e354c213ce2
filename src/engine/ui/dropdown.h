#pragma once

#include <string>
#include <vector>

#include "engine/ui/selectable.h"

namespace hg {

class Sprite;

// Shows one of several texts, and opens a list of them all when clicked.
class Dropdown : public Selectable {
 public:
  static void Describe(Type<Dropdown>& type);

  const std::vector<std::string>& Options() const { return _options; }
  void SetOptions(std::vector<std::string> options);
  // A picture beside the option, until the options are set again.
  void SetOptionIcon(int index, std::shared_ptr<Sprite> icon);
  int Value() const { return _value; }
  // Raises ValueChanged if the value changes.
  void SetValue(int index) { Set(index, true); }
  void SetValueWithoutNotify(int index) { Set(index, false); }

  bool IsExpanded() const { return static_cast<bool>(_list); }
  void Show();
  void Hide();

  void OnPointerClick(const PointerEventData& event) override;
  void OnSubmit() override { Show(); }

  WiredEvent<int> ValueChanged;
  // Raised as the list is about to open, so that its options can still change.
  Event<> Opening;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnListCreated() {}
  virtual void OnListDestroyed() {}

 private:
  void Set(int index, bool notify);
  void ShowIcon(Image* image, int index) const;

  std::vector<std::string> _options;
  std::vector<std::shared_ptr<Sprite>> _optionIcons;
  int _value = 0;
  Handle<Image> _icon;
  Handle<GameObject> _listTemplate;
  Handle<GameObject> _itemTemplate;
  Handle<GameObject> _list;
};

}  // namespace hg
