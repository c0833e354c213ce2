/*
 * Shows which keys or buttons do what at the moment, for the device last used. Changes of action
 * maps or device, and becoming visible, lead to ScheduleRebuild, which leaves one rebuild to run
 * at the end of the frame. That rebuild filters the visible actions, recycles prompts no longer
 * wanted, adds the missing ones and puts all in order. Prompts still valid are kept as they are,
 * and removed ones go back to the pool only once their action is no longer in progress.
 */
#include "game/hud/key_binding_ui.h"

#include "engine/base/context.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/input_devices.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/services.h"
#include "game/ui/ui_ids.h"
#include "game/world/input/inputs.h"
#include "game/world/input/key_prompts.h"
#include "game/world/input/key_text.h"
#include "game/world/input/touch_controls.h"

namespace hg {
namespace {

// The device whose pictures the prompts show, the mouse counting as the keyboard. The input manager's own device
// counts as a gamepad until the first action, which after a load would hide the keyboard's shortcuts.
DeviceKind PromptDevice() {
  const DeviceKind device = Use<InputDevices>().LastUsedDevice();
  return device == DeviceKind::Mouse ? DeviceKind::Keyboard : device;
}

// A gamepad is not offered what only a key can do, nor a finger a button for what the thumb stick does.
InputOverrides ActionsToPrompt(DeviceKind device) {
  const Handle<IInputManager> input = Service<IInputManager>();
  // The filter below works on a local set, and a map whose actions are all erased stays in it with
  // an empty list.
  InputOverrides visible = input->GetVisibleActions();
  for (auto& [mapName, actions] : visible) {
    std::erase_if(actions, [&](const InputActionInfo& info) {
      if (!info.isVisibleInUI) {
        return true;
      }
      // An action that is not there is left for AddItem to report.
      const InputAction* action = input->GetActionFromMaps(mapName, info.actionName);
      if (!action) {
        return false;
      }
      // An empty display text for the gamepad means that the action has no gamepad binding to
      // show, so a keyboard-only shortcut drops out here.
      const bool padCannot =
          device == DeviceKind::Gamepad && action->Bindings().DisplayText(DeviceKind::Gamepad).empty();
      const bool isStickWork = device == DeviceKind::Touchscreen && action->Type() != InputActionType::Button;
      return padCannot || isStickWork;
    });
  }
  return visible;
}

}  // namespace

void KeyBindItem::Describe(Type<KeyBindItem>& type) {
  type.Field("keyNameText", &KeyBindItem::_keyNameText).Field("key", &KeyBindItem::_key);
  type.Field("button", &KeyBindItem::_button);
}
HG_REGISTER(KeyBindItem, Component)

void KeyBindItem::OnCreate() {
  // Set calls ShowText as well, so the label is right both for a new action and after a change of
  // language.
  Use<Localization>().LanguageChanged.Subscribe(this, &KeyBindItem::ShowText);
}

void KeyBindItem::Set(const InputActionInfo& info, const InputAction& action) {
  _info = info;
  // Only the address is kept, so the action has to outlive its use here; CheckCanDestroy still
  // reads it after Hide.
  _action = &action;
  _key->SetAction(info.actionName);
  _button->SetAction(&action);
  SetShown(true);
  ShowText();
}

void KeyBindItem::Hide() {
  SetShown(false);
}

bool KeyBindItem::CheckCanDestroy() const {
  // An item never set has no action and may go at once. Otherwise an action in progress, such as a
  // key still held, keeps it.
  return !_action || !_action->IsInProgress();
}

void KeyBindItem::SetShown(bool shown) {
  // Hides by transparency and by leaving the layout, not by deactivating, so the object stays
  // active while it waits for its action to end.
  GetComponent<CanvasGroup>()->SetAlpha(shown ? 1 : 0);
  RectOf(*this).SetIgnoresLayout(!shown);
}

void KeyBindItem::ShowText() {
  const std::string& name = _info.hasCustomDisplayName ? _info.customDisplayName : _info.actionName;
  // An action "Jump" without a translation ends up as "JUMP (MISSING TRANSLATION)", which makes
  // the gap visible on screen.
  std::string text = Use<Localization>().Find("InputActions/" + name).value_or(name + " (Missing Translation)");
  if (_info.IsLocked) {
    text += fmt::format(" ({})", Translate("Common/Locked"));
  }
  // Upper-casing comes before the formatting, so the values from StringList go in with their own
  // case.
  text = ToUpper(text);
  _keyNameText->SetText(_info.StringList.empty() ? text : CustomFormat(text, _info.StringList));
}

void KeyBindingUI::Describe(Type<KeyBindingUI>& type) {
  type.Field("layoutAlignmentParents", &KeyBindingUI::_layoutAlignmentParents);
  type.Field("itemTemplate", &KeyBindingUI::_itemTemplate);
}
HG_REGISTER(KeyBindingUI, UIElement)

KeyBindingUI::KeyBindingUI() : UIElement(UIIDs::kKeyBindingUI, UIType::Panel) {}

void KeyBindingUI::Initialize() {
  _pool = {_itemTemplate, &Owner()};
  const Handle<IInputManager> input = Service<IInputManager>();
  input->OnInputActionMapsChanged.Subscribe(this, &KeyBindingUI::ScheduleRebuild);
  input->OnInputDeviceChanged.Subscribe(this, &KeyBindingUI::ScheduleRebuild);
}

void KeyBindingUI::Show() {
  // The base call comes first, because ScheduleRebuild does nothing but stop routines while the
  // element is not visible.
  UIElement::Show();
  ScheduleRebuild();
}

void KeyBindingUI::OnUpdate() {
  // Catches a change of the last used device that came without an event. Going from mouse to
  // keyboard is no change, as PromptDevice treats them as one.
  if (IsVisible() && PromptDevice() != _builtFor) {
    ScheduleRebuild();
  }
}

void KeyBindingUI::ScheduleRebuild() {
  // Replaces a rebuild still waiting, so three changes in one frame cost one rebuild. When hidden,
  // the waiting one is dropped and Show schedules anew.
  StopAllRoutines();
  if (IsVisible()) {
    RunRoutine(RebuildAtEndOfFrame());
  }
}

Task<> KeyBindingUI::RebuildAtEndOfFrame() {
  co_await EndOfFrame();
  // Noted before anything can fail; otherwise OnUpdate would see a difference and schedule a
  // rebuild on every update after a failed AddItem.
  _builtFor = PromptDevice();
  const InputOverrides visible = ActionsToPrompt(_builtFor);
  Prune(visible);
  for (const auto& [mapName, actions] : visible) {
    for (const InputActionInfo& info : actions) {
      if (!FindShown(mapName, info) && !AddItem(mapName, info)) {
        // Ends the whole rebuild, ordering included. The loop below can therefore rely on
        // FindShown returning an item for each action.
        co_return;
      }
    }
  }
  // Kept prompts and new ones stand in the order of the maps, so that a place reads the same however he came to it.
  for (const auto& [mapName, actions] : visible) {
    for (const InputActionInfo& info : actions) {
      // Moving each item to the end in turn leaves them in the order of the loop: after A, B and
      // C, C stands last.
      FindShown(mapName, info)->item->Owner().SetAsLastSibling();
    }
  }
}

void KeyBindingUI::Prune(const InputOverrides& visible) {
  // Takes the list out and puts back only what stays, so nothing is erased from a list being
  // walked.
  for (const ShownItem& shown : std::exchange(_shownItems, {})) {
    const std::vector<InputActionInfo>* actions = visible.Find(shown.mapName);
    if (actions && std::ranges::count(*actions, shown.item->Info()) > 0) {
      _shownItems.push_back(shown);
    } else {
      Recycle(shown.item);
    }
  }
}

const KeyBindingUI::ShownItem* KeyBindingUI::FindShown(const std::string& mapName, const InputActionInfo& info) const {
  const auto found = std::ranges::find_if(
      _shownItems, [&](const ShownItem& shown) { return shown.mapName == mapName && shown.item->Info() == info; });
  // Points into _shownItems, so the result holds only until that list next changes.
  return found == _shownItems.end() ? nullptr : &*found;
}

bool KeyBindingUI::AddItem(const std::string& mapName, const InputActionInfo& info) {
  const InputAction* action = Service<IInputManager>()->GetActionFromMaps(mapName, info.actionName);
  if (!action || action->Bindings().Count() == 0) {
    LogError("Action '{}' için binding bulunamadı!", info.actionName);
    return false;
  }
  const Handle<KeyBindItem> item = _pool.Get();
  item->Owner().SetParent(_layoutAlignmentParents.at(info.layoutAlignment), Keep::LocalPose);
  item->Owner().SetAsLastSibling();
  item->Set(info, *action);
  _shownItems.push_back({mapName, item});
  return true;
}

void KeyBindingUI::Recycle(Handle<KeyBindItem> item) {
  item->Hide();
  _waitingItems.push_back(item);
  // Goes over everything waiting, not just the new item, so one held back by an earlier call is
  // tried again here.
  for (const Handle<KeyBindItem>& waiting : std::exchange(_waitingItems, {})) {
    if (waiting->CheckCanDestroy()) {
      _pool.Release(waiting);
    } else {
      _waitingItems.push_back(waiting);
    }
  }
}

}  // namespace hg
