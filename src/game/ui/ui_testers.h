#pragma once

#include <string>
#include <vector>

#include "game/ui/ui_element.h"

namespace hg {

class Text;

// Elements and a panel of buttons for trying the UI manager out in a scene; the game itself uses none of them.

// An element whose id and type are set in content. It writes both into its two texts when it starts.
class TestUI final : public UIElement {
 public:
  static void Describe(Type<TestUI>& type);
  TestUI() : UIElement("", UIType::Panel) {}

 private:
  void OnStart() override;

  Handle<Text> _typeText;
  Handle<Text> _idText;
};

struct UIExampleData {
  std::string Var1;
  std::string Var2;
};

class UIExample final : public UIElement {
 public:
  static void Describe(Type<UIExample>& type);
  UIExample();

  void ApplyData(UIExampleData data);

 private:
  std::string _var1;
  std::string _var2;
};

// Registers its test elements hidden, under the owner "Tester" that no scene unload removes, and offers the manager's
// operations to buttons: those that take an id take the tester's own.
class UITester final : public Component {
 public:
  static void Describe(Type<UITester>& type);

  void OpenUI();
  void OpenAll();
  void OpenAllType();
  void CloseUI();
  void CleanType();
  void SwitchUI();

 private:
  void OnStart() override;

  std::vector<Handle<TestUI>> _testUIs;
  UIType _type = UIType::Panel;
  std::string _id;
};

}  // namespace hg
