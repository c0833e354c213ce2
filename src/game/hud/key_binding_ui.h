#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/pool.h"
#include "game/ui/ui_element.h"
#include "game/world/input/input_manager.h"

namespace hg {

class CanvasGroup;
class InputAction;
class KeyUIRefresher;
class OnScreenButton;
class Text;

// One prompt: an action's key and its name. Tapping it presses the key.
class KeyBindItem final : public Component {
 public:
  static void Describe(Type<KeyBindItem>& type);

  void Set(const InputActionInfo& info, const InputAction& action);
  // Leaves the screen and the layout, but stays active so that a finger on it keeps holding the key.
  void Hide();
  bool CheckCanDestroy() const;
  const InputActionInfo& Info() const { return _info; }

 private:
  void OnCreate() override;
  void ShowText();
  void SetShown(bool shown);

  Handle<Text> _keyNameText;
  Handle<KeyUIRefresher> _key;
  Handle<OnScreenButton> _button;

  InputActionInfo _info;
  const InputAction* _action = nullptr;
};

// The prompts of the actions that can be used now. It follows the input groups, with at most one rebuild a frame.
class KeyBindingUI final : public UIElement {
 public:
  static void Describe(Type<KeyBindingUI>& type);
  KeyBindingUI();

  void Initialize() override;
  void Show() override;

 private:
  struct ShownItem {
    std::string mapName;
    Handle<KeyBindItem> item;
  };

  void OnUpdate() override;
  void ScheduleRebuild();
  Task<> RebuildAtEndOfFrame();
  void Prune(const InputOverrides& visible);
  const ShownItem* FindShown(const std::string& mapName, const InputActionInfo& info) const;
  bool AddItem(const std::string& mapName, const InputActionInfo& info);
  void Recycle(Handle<KeyBindItem> item);

  std::map<LayoutAlignment, Handle<GameObject>> _layoutAlignmentParents;
  Handle<KeyBindItem> _itemTemplate;

  Pool<KeyBindItem> _pool;
  std::vector<ShownItem> _shownItems;
  std::vector<Handle<KeyBindItem>> _waitingItems;
  DeviceKind _builtFor = DeviceKind::Keyboard;
};

}  // namespace hg
