#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace hg {

class Text;

// Steps through a list of texts with two arrows, wrapping at both ends. With one text or none there is nothing to
// step through, and the arrows are not shown.
class ArrowSelectionElement final : public Component {
 public:
  static void Describe(Type<ArrowSelectionElement>& type);

  void Initialize(std::vector<std::string> values, int currentIdx,
                  std::function<void(const std::string&)> onValueChanged);
  void Previous() { Step(-1); }
  void Next() { Step(1); }

 private:
  void Step(int step);

  Handle<Text> _valueText;
  std::vector<Handle<GameObject>> _arrows;
  std::vector<std::string> _values;
  int _value = 0;
  std::function<void(const std::string&)> _onValueChanged;
};

// An on-or-off option with one object for each state. The settings screen has no such option yet.
class SwitchElement final : public Component {
 public:
  static void Describe(Type<SwitchElement>& type);

  void Initialize(bool isOn, std::function<void(bool)> onValueChanged);
  void Switch();

 private:
  void ShowState();

  Handle<GameObject> _onObject;
  Handle<GameObject> _offObject;
  bool _isOn = false;
  std::function<void(bool)> _onValueChanged;
};

// Makes the button on its object open the address that a setting holds, and hides it when that setting is empty.
class OpenUrlButton final : public Component {
 public:
  static void Describe(Type<OpenUrlButton>& type);

 private:
  void OnCreate() override;

  std::string _setting;
};

}  // namespace hg
