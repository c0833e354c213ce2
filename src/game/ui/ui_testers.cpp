/*
 * Puts test elements under the UI manager and turns button presses into calls on it. When UITester
 * starts, it adds its listed elements, and its operations then pick a target from the fields set
 * in content: one id, one type or the list. TestUI labels itself with its type and id, so that
 * what opened can be read on screen. UIExample only stores the two strings it is given.
 */
#include "game/ui/ui_testers.h"

#include "engine/reflect/type.h"
#include "engine/ui/text.h"
#include "game/ui/ui_manager.h"

namespace hg {

void TestUI::Describe(Type<TestUI>& type) {
  type.Field("typeText", &TestUI::_typeText).Field("idText", &TestUI::_idText);
}
HG_REGISTER(TestUI, UIElement)

void TestUI::OnStart() {
  if (_typeText) {
    _typeText->SetText(fmt::format("Type: {}", EnumName(GetUIType())));
  }
  if (_idText) {
    _idText->SetText(fmt::format("ID: {}", UIID()));
  }
}

void UIExample::Describe(Type<UIExample>& type) {
  type.Field("var1", &UIExample::_var1).Field("var2", &UIExample::_var2);
}
HG_REGISTER(UIExample, UIElement)

UIExample::UIExample() : UIElement(UIIDs::kUIExample, UIType::Panel) {}

void UIExample::ApplyData(UIExampleData data) {
  _var1 = std::move(data.Var1);
  _var2 = std::move(data.Var2);
}

void UITester::Describe(Type<UITester>& type) {
  type.Field("testUIs", &UITester::_testUIs).Field("type", &UITester::_type).Field("id", &UITester::_id);
  type.Method("OpenUI", &UITester::OpenUI).Method("OpenAll", &UITester::OpenAll);
  type.Method("OpenAllType", &UITester::OpenAllType).Method("CloseUI", &UITester::CloseUI);
  type.Method("CleanType", &UITester::CleanType).Method("SwitchUI", &UITester::SwitchUI);
}
HG_REGISTER(UITester, Component)

void UITester::OnStart() {
  // Handles are dereferenced without a check here and in the loops below, so the list may hold no
  // unset entry.
  for (const Handle<TestUI>& element : _testUIs) {
    UI().AddUI(*element, "Tester", false, true);
  }
}

void UITester::OpenUI() {
  UI().OpenUI(_id);
}

void UITester::OpenAll() {
  for (const Handle<TestUI>& element : _testUIs) {
    UI().OpenUI(element->UIID());
  }
}

void UITester::OpenAllType() {
  // Searches the tester's own list, whereas CleanType hands the type itself to the manager.
  for (const Handle<TestUI>& element : _testUIs) {
    if (element->GetUIType() == _type) {
      UI().OpenUI(element->UIID());
    }
  }
}

void UITester::CloseUI() {
  UI().CloseUI(_id);
}

void UITester::CleanType() {
  UI().CleanScreen(_type);
}

void UITester::SwitchUI() {
  UI().SwitchUI(_id);
}

}  // namespace hg
