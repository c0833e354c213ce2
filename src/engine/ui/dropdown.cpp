/*
 * Holds one chosen index into a list of option texts and shows that option's text and picture on
 * the control. Show builds the open list from two templates each time, and Hide destroys it; a set
 * `_list` is what marks the dropdown as open. Setters, new options and enabling go through Set,
 * which keeps the index in range.
 */
#include "engine/ui/dropdown.h"

#include "engine/reflect/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/navigation.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace hg {

void Dropdown::Describe(Type<Dropdown>& type) {
  type.Field("options", &Dropdown::_options).Field("value", &Dropdown::_value).Field("icon", &Dropdown::_icon);
  type.Field("listTemplate", &Dropdown::_listTemplate).Field("itemTemplate", &Dropdown::_itemTemplate);
  type.Field("onChange", &Dropdown::ValueChanged).Method("SetValue", &Dropdown::SetValue);
}
HG_REGISTER(Dropdown, Selectable)

void Dropdown::SetOptions(std::vector<std::string> options) {
  // Closed first, because the open list's items carry indices into the old options.
  Hide();
  _options = std::move(options);
  _optionIcons.clear();
  Set(_value, false);
}

void Dropdown::SetOptionIcon(int index, std::shared_ptr<Sprite> icon) {
  _optionIcons.resize(_options.size());
  // An index outside the options throws here, since the icons have just been sized to match them.
  _optionIcons.at(index) = std::move(icon);
  ShowIcon(_icon, _value);
}

void Dropdown::ShowIcon(Image* image, int index) const {
  if (image) {
    image->SetSprite(index < std::ssize(_optionIcons) ? _optionIcons[index] : nullptr);
  }
}

void Dropdown::Show() {
  if (_list || !IsActiveAndEnabled() || !IsInteractable()) {
    return;
  }
  // Raised before `_options` is read, so a handler may still call SetOptions; its Hide finds no
  // list yet.
  Opening.Raise();
  _list = Instantiate(_listTemplate, &Owner());
  _list->GetComponent<Button>()->Clicked.Subscribe(this, &Dropdown::Hide);
  const Handle<ScrollView> view = _list->GetComponentInChildren<ScrollView>();
  Handle<Button> current;
  for (int i = 0; i < std::ssize(_options); ++i) {
    const Handle<Button> item = Instantiate(_itemTemplate, &view->Content()->Owner())->GetComponent<Button>();
    item->Label()->SetText(_options[i]);
    if (const Handle<GameObject> icon = item->Owner().Find("Icon")) {
      ShowIcon(icon->GetComponent<Image>(), i);
    }
    item->Clicked.Subscribe(this, [this, i] {
      // The list is closed before the value changes, so ValueChanged handlers find IsExpanded
      // false.
      Hide();
      SetValue(i);
    });
    current = i == _value ? item : current;
  }

  // As wide as the control, or as its longest option when that is wider, so that every option keeps one text size.
  // Below the control, or above it when there is no room.
  RectTransform& panel = RectOf(_list->Child(0));
  panel.SetWidth(std::max(GetRect().Width(), panel.Width()));
  const Rect control = GetRect().ScreenRect();
  // Screen y counts upwards, so `control.y` is the room below: at 200, a panel 180 high opens down
  // and one 240 high opens up.
  const bool opensDown = panel.ScreenRect().height <= control.y;
  panel.SetPivot({0, opensDown ? 1 : 0});
  panel.SetScreenPosition({control.x, opensDown ? control.y : control.Max().y});
  if (current) {
    current->Select();
    ScrollTo(current->GetRect());
  }
  OnListCreated();
}

void Dropdown::Hide() {
  if (const Handle<GameObject> list = std::exchange(_list, nullptr)) {
    list->SetActive(false);
    Destroy(list);
    OnListDestroyed();
  }
}

void Dropdown::OnPointerClick(const PointerEventData& event) {
  if (Accepts(event)) {
    Show();
  }
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  Set(_value, false);
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

void Dropdown::Set(int index, bool notify) {
  index = _options.empty() ? 0 : Clamp(index, 0, static_cast<int>(_options.size()) - 1);
  // Compares the clamped index: with three options and value 2, setting 7 gives 2 again and raises
  // nothing.
  const bool changed = std::exchange(_value, index) != index;
  if (Text* label = Label()) {
    label->SetText(_options.empty() ? std::string() : _options[index]);
  }
  ShowIcon(_icon, index);
  if (changed && notify) {
    ValueChanged.Raise(index);
  }
}

}  // namespace hg
