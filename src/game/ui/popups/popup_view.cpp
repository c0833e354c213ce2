/*
 * Lends out popup views and their buttons, and keeps returned ones on a shelf for reuse.
 * PopupViewPool::Get hands out a view, whose Show borrows a button for each entry; Release hides
 * the view, which returns its buttons, and then shelves it. Views and buttons store terms rather
 * than finished texts, so OnLocalizationChanged can translate them again, but whoever holds the
 * view has to call it.
 */
#include "game/ui/popups/popup_view.h"

#include "engine/base/context.h"
#include "engine/reflect/type.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/widgets/back_key_button.h"

namespace hg {
namespace {

// Views and buttons are counted apart: with eight views idle, the next one returned is destroyed,
// however few buttons are waiting.
constexpr size_t kMostIdle = 8;

// Idle views and buttons wait under one object that outlives scenes.
struct PopupShelf {
  GameObject& Parent() {
    // Made on first use, and again if the handle has become null.
    if (!parent) {
      parent = GameObject::Create("PopupViewPool");
      KeepAcrossScenes(*parent);
    }
    return *parent;
  }

  template <class T>
  Handle<T> Take(std::vector<Handle<T>>& idle, std::string_view templatePath) {
    // Entries may have become null while they waited. They go first, so that the item taken from
    // the back is a usable one.
    std::erase(idle, nullptr);
    if (idle.empty()) {
      return Instantiate(templatePath, &Parent())->template GetComponent<T>();
    }
    const Handle<T> item = idle.back();
    idle.pop_back();
    item->Owner().SetActive(true);
    return item;
  }

  template <class T>
  void Keep(std::vector<Handle<T>>& idle, const Handle<T>& item) {
    // An item given back twice is listed only once; otherwise two borrowers could be handed the
    // same one.
    std::erase(idle, item.Get());
    if (idle.size() >= kMostIdle) {
      Destroy(&item->Owner());
    } else {
      idle.push_back(item);
    }
  }

  Handle<GameObject> parent;
  std::vector<Handle<PopupView>> views;
  std::vector<Handle<PopupButton>> buttons;
};

void ShowTerm(Text* text, const std::string& key) {
  // An empty key leaves the text alone, which is why PopupView::Hide and PopupButton::Dispose
  // blank the texts themselves.
  if (text && !key.empty()) {
    text->SetText(Translate(key));
  }
}

// Shows how a view is borrowed and given back, from calls wired in content. No scene has one.
class ExampleUsage final : public Component {
 public:
  static void Describe(Type<ExampleUsage>& type) {
    type.Method("Generate", &ExampleUsage::Generate).Method("Release", &ExampleUsage::Release);
  }

 private:
  void Generate() {
    _popupView = PopupViewPool::Get();
    _popupView->Show({"UI/Title",
                      "UI/Description",
                      {{"UI/Cancel", [] { LogInfo("Cancel button clicked"); }},
                       {"UI/Confirm", [] { LogInfo("Confirm button clicked"); }}}});
    Use<Localization>().LanguageChanged.Subscribe(this, [this] { _popupView->OnLocalizationChanged(); });
  }

  void Release() {
    // Unsubscribed before the view goes, since the subscribed lambda uses _popupView, which is
    // null after the exchange.
    Use<Localization>().LanguageChanged.Unsubscribe(this);
    PopupViewPool::Release(std::exchange(_popupView, nullptr));
  }

  Handle<PopupView> _popupView;
};
HG_REGISTER(ExampleUsage, Component)

}  // namespace

void PopupButton::Describe(Type<PopupButton>& type) {
  type.Field("text", &PopupButton::_text).Field("button", &PopupButton::_button);
  type.Field("normal", &PopupButton::_normal).Field("green", &PopupButton::_green);
}
HG_REGISTER(PopupButton, Component)

void PopupButton::SetText(std::string value) {
  _text->SetText(std::move(value));
}

void PopupButton::SetAction(std::function<void()> action) {
  // This adds a subscription and does not replace an earlier one; Dispose removes it before the
  // button is used again.
  if (action) {
    _button->Clicked.Subscribe(this, std::move(action));
  }
}

void PopupButton::SetButtonSprite(SpriteType type) {
  (type == SpriteType::Green ? _green : _normal).ApplyTo(*_button, *_text);
}

void PopupButton::OnLocalizationChanged() {
  ShowTerm(_text, _localizationKey);
}

// Clears what the next borrower might not overwrite: without this, a reused button would also run
// its previous action.
void PopupButton::Dispose() {
  SetText({});
  _localizationKey.clear();
  _button->Clicked.Clear();
}

void PopupView::Describe(Type<PopupView>& type) {
  type.Field("title", &PopupView::_title).Field("description", &PopupView::_description);
  type.Field("buttonsContainer", &PopupView::_buttonsContainer);
}
HG_REGISTER(PopupView, Component)

void PopupView::Show(const PopupViewShowArgs& showArgs) {
  Owner().SetActive(true);
  _titleLocalizationKey = showArgs.TitleLocalizationKey;
  _descriptionLocalizationKey = showArgs.DescriptionLocalizationKey;
  for (const ButtonCreationArgs& wanted : showArgs.Buttons) {
    const Handle<PopupButton> button = PopupButtonPool::Get();
    button->Owner().SetParent(_buttonsContainer, Keep::LocalPose);
    button->Owner().SetAsLastSibling();
    button->SetAction(wanted.OnClick);
    button->SetButtonSprite(wanted.SpriteType);
    button->SetKey(wanted.LocalizationKey);
    // Set both ways, because a reused button may still have the component enabled from an earlier
    // popup.
    button->Owner().GetOrAddComponent<BackKeyButton>()->SetEnabled(wanted.IsBack);
    _activeButtonList.push_back(button);
  }
  // SetKey only stores the term, so the captions appear here, once every button is in the list.
  OnLocalizationChanged();
}

void PopupView::Hide() {
  Owner().SetActive(false);
  // Blanked so that a later Show with an empty title or description key does not bring back the
  // old text.
  _title->SetText({});
  _description->SetText({});
  for (; !_activeButtonList.empty(); _activeButtonList.pop_back()) {
    PopupButtonPool::Release(_activeButtonList.back());
  }
}

void PopupView::OnLocalizationChanged() {
  ShowTerm(_title, _titleLocalizationKey);
  ShowTerm(_description, _descriptionLocalizationKey);
  for (const Handle<PopupButton>& button : _activeButtonList) {
    button->OnLocalizationChanged();
  }
}

Handle<PopupView> PopupViewPool::Get() {
  constexpr std::string_view kPath = "UI/PopupView";
  if (!LoadTemplate(kPath)) {
    Fail("PopupView prefab not found in Resources.");
  }
  return Use<PopupShelf>().Take(Use<PopupShelf>().views, kPath);
}

void PopupViewPool::Release(Handle<PopupView> popupView) {
  if (popupView) {
    // Hiding comes before Keep, which may destroy the view: by then its buttons are back in their
    // own pool.
    popupView->Hide();
    Use<PopupShelf>().Keep(Use<PopupShelf>().views, popupView);
  }
}

Handle<PopupButton> PopupButtonPool::Get() {
  return Use<PopupShelf>().Take(Use<PopupShelf>().buttons, "UI/PopupButton");
}

void PopupButtonPool::Release(Handle<PopupButton> popupButton) {
  if (popupButton) {
    popupButton->Owner().SetActive(false);
    // Done before Keep, which destroys the button when the shelf is full.
    popupButton->Dispose();
    Use<PopupShelf>().Keep(Use<PopupShelf>().buttons, popupButton);
  }
}

}  // namespace hg
