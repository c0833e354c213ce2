#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"
#include "game/core/services.h"
#include "game/ui/ui_element.h"
#include "game/ui/ui_ids.h"

namespace hg {

// Finds, opens and closes UI elements by id. Main elements are made from their templates at first request and stay for
// the whole run; scene elements register themselves and go with their scene. An unknown id is logged. While a
// registered element is shown the manager holds what it needs (ScreenNeeds), and gives that back when it is hidden.
class IUIManager : public IManager {
 public:
  virtual Handle<IUIElement> GetElement(std::string_view ui) = 0;
  // Does nothing to an element that is visible already.
  virtual void OpenUI(std::string_view ui) = 0;
  virtual void CloseUI(std::string_view ui) = 0;
  // Hides the others of the element's type first.
  virtual void SwitchUI(std::string_view ui) = 0;
  // An element with a blank owner is a main one; otherwise the owner is its scene's name.
  virtual void AddUI(IUIElement& uIElement, std::string ownerID, bool destroyWhenUnregistered, bool hideOnRegister) = 0;
  virtual void RemoveUI(std::string_view uIID) = 0;
  virtual void CleanScreen(UIType type) = 0;
  // Creates nothing and logs nothing.
  virtual bool IsElementPresent(std::string_view uiID) const = 0;
  // Gives back what the element holds, as its hiding does. For an element that goes without being hidden.
  virtual void ReleaseNeeds(IUIElement& element) = 0;

  // Null when the element is not a T.
  template <class T>
  Handle<T> GetElement(std::string_view ui) {
    return GetElement(ui).template As<T>();
  }

  // Shows the element even if it is visible. One that is not a T is an Error.
  template <class T>
  Handle<T> OpenUI(std::string_view ui) {
    const Handle<IUIElement> element = GetElement(ui);
    if (!element) {
      return nullptr;
    }
    element->Show();
    if (element && !element.template As<T>()) {
      Fail("The UI element {} is not of the class that was asked for.", ui);
    }
    return element.template As<T>();
  }

  template <class T>
  Handle<T> SwitchUI(std::string_view ui) {
    const Handle<IUIElement> element = GetElement(ui);
    if (!element) {
      return nullptr;
    }
    CleanScreen(element->GetUIType());
    return OpenUI<T>(ui);
  }
};

// The registered manager; its absence is an Error.
IUIManager& UI();

// For a while that the HUD is down, such as a sleep or a game at a station, an element such as the reminders goes
// with it: true when it was shown, so that only one that was shown comes back.
bool PutAway(std::string_view ui);
void BringBack(std::string_view ui, bool wasShown);

// The HUD and what stands with it round the screen's edge (the effects, the reminders and the notifications' bell)
// step aside together for a screen or a game that covers the place, so that none of them shows dimmed behind it.
// Only those that were shown come back.
class HudAway {
 public:
  bool IsAway() const { return _isAway; }
  void PutAway();
  void BringBack();

 private:
  bool _isAway = false;
  std::vector<std::string_view> _hidden;
};

}  // namespace hg
