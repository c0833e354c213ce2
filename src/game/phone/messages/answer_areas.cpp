/*
 * Lets the player write an answer as text or by choosing photos, with tabs to switch between the
 * ways. InputAreaTabManager reports the chosen kind through the callback it was given, at first by
 * itself and then at each click on a tab. An area works between Open and Close: it borrows the
 * caller's message builder, writes each change into it and then runs `changed`. The builder must
 * therefore outlive the time the area is open.
 */
#include "game/phone/messages/answer_areas.h"

#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/phone/apps/camera_app.h"
#include "game/phone/shell/phone.h"

namespace hg {

void BaseAnswerAreaController::Describe(Type<BaseAnswerAreaController>& type) {
  type.Namespace("MessageSystem");
}
HG_REGISTER(BaseAnswerAreaController, Component)

void FreeTextAnswerAreaController::Describe(Type<FreeTextAnswerAreaController>& type) {
  type.Namespace("MessageSystem").Field("inputField", &FreeTextAnswerAreaController::_inputField);
}
HG_REGISTER(FreeTextAnswerAreaController, BaseAnswerAreaController)

void FreeTextAnswerAreaController::Open(MessageBuilder& builder, std::function<void()> changed) {
  // Ends an earlier opening first, so that the field has one subscription and writes to one
  // builder.
  Close();
  _builder = &builder;
  _changed = std::move(changed);
  Owner().SetActive(true);
  // Set before subscribing and without notice, so that showing the text the answer already has
  // doesn't count as a change.
  _inputField->SetTextWithoutNotify(builder.Text());
  _inputField->ValueChanged.Subscribe(this, [this](const std::string& text) {
    _builder->SetText(text);
    _changed();
  });
}

void FreeTextAnswerAreaController::Close() {
  // Comes before Deactivate and before the builder is dropped, because the callback uses the
  // builder without a test.
  _inputField->ValueChanged.Unsubscribe(this);
  _inputField->Deactivate();
  Owner().SetActive(false);
  _builder = nullptr;
}

void PhotoAnswerView::Describe(Type<PhotoAnswerView>& type) {
  type.Namespace("MessageSystem").Field("toggle", &PhotoAnswerView::_toggle).Field("image", &PhotoAnswerView::_image);
}
HG_REGISTER(PhotoAnswerView, Component)

void PhotoAnswerView::SetPhoto(const Attachment& photo) {
  _photo = photo;
  // Views come from a pool, so the switch may still be on from the photo shown before.
  _toggle->SetIsOnWithoutNotify(false);
  _image->SetSprite(photo.GetFile());
}

void ImageAnswerAreaController::Describe(Type<ImageAnswerAreaController>& type) {
  using Self = ImageAnswerAreaController;
  type.Namespace("MessageSystem")
      .Field("photoParent", &Self::_photoParent)
      .Field("photoTemplate", &Self::_photoTemplate);
  type.Field("emptyNote", &Self::_emptyNote);
}
HG_REGISTER(ImageAnswerAreaController, BaseAnswerAreaController)

// The photos are listed newest first; those already on the answer stay switched on.
void ImageAnswerAreaController::Open(MessageBuilder& builder, std::function<void()> changed) {
  Close();
  if (!_hasPool) {
    _photos = Pool<PhotoAnswerView>(_photoTemplate, _photoParent);
    _hasPool = true;
  }
  _builder = &builder;
  _changed = std::move(changed);
  Owner().SetActive(true);
  const Handle<Phone> phone = Owner().GetComponentInParent<Phone>();
  // Without a phone above this object, or without a camera app on it, the list is empty and the
  // note is shown.
  const auto* camera = phone ? dynamic_cast<const CameraApp*>(phone->FindApp("cameraApp")) : nullptr;
  const std::vector<PhonePhoto> taken = camera ? camera->Photos() : std::vector<PhonePhoto>{};
  for (auto photo = taken.rbegin(); photo != taken.rend(); ++photo) {
    Attachment attachment{{}, AttachmentType::Image, photo->picture};
    const Handle<PhotoAnswerView> view = _photos.Get();
    // A view from the pool may stand anywhere among its siblings. Moving each to the end keeps the
    // loop's order: photos taken as 1, 2, 3 are shown as 3, 2, 1.
    view->Owner().SetAsLastSibling();
    view->SetPhoto(attachment);
    // Matched by picture and switched before the subscription below, so that a photo already on
    // the answer isn't attached again.
    view->GetToggle().SetIsOnWithoutNotify(std::ranges::any_of(
        builder.Attachments(), [&photo](const Attachment& kept) { return kept.GetFile() == photo->picture; }));
    view->GetToggle().ValueChanged.Subscribe(this, [this, raw = view.Get()](bool isOn) { OnToggled(*raw, isOn); });
  }
  _emptyNote->SetActive(taken.empty());
}

void ImageAnswerAreaController::Close() {
  if (_hasPool) {
    // Has to come before ReleaseAll, while the views are still in use; a view used again would
    // otherwise answer to its old subscription too.
    for (const Handle<PhotoAnswerView>& view : _photos.InUse()) {
      view->GetToggle().ValueChanged.Unsubscribe(this);
    }
    _photos.ReleaseAll();
  }
  Owner().SetActive(false);
  _builder = nullptr;
}

void ImageAnswerAreaController::OnToggled(const PhotoAnswerView& view, bool isOn) {
  if (!_builder) {
    return;
  }
  // Removed even when switching on, so that the same photo is never on the answer twice.
  _builder->RemoveAttachment(view.Photo());
  if (isOn) {
    _builder->AddAttachment(view.Photo());
  }
  _changed();
}

void InputAreaTab::Describe(Type<InputAreaTab>& type) {
  using Self = InputAreaTab;
  type.Namespace("MessageSystem").Field("tabText", &Self::_tabText).Field("backgroundImage", &Self::_backgroundImage);
  type.Field("activeColor", &Self::_activeColor).Field("inactiveColor", &Self::_inactiveColor);
}
HG_REGISTER(InputAreaTab, Component)

void InputAreaTab::OnCreate() {
  GetComponent<Button>()->Clicked.Subscribe(this, [this] {
    if (_manager) {
      // The kind is read at the click, so a tab used again for another kind reports the new one.
      _manager->OnTabClicked(_kind);
    }
  });
}

void InputAreaTab::Initialize(InputAreaTabManager& manager, AnswerType kind) {
  _manager = &manager;
  _kind = kind;
  Owner().SetName(EnumName(kind));
  _tabText->SetText(Translate("UI/Phone/Messages/Tabs/" + std::string(EnumName(kind))));
  Deactivate();
}

void InputAreaTab::Activate() {
  _backgroundImage->SetColor(_activeColor);
}

void InputAreaTab::Deactivate() {
  _backgroundImage->SetColor(_inactiveColor);
}

void InputAreaTabManager::Describe(Type<InputAreaTabManager>& type) {
  type.Namespace("MessageSystem").Field("tabTemplate", &InputAreaTabManager::_tabTemplate);
}
HG_REGISTER(InputAreaTabManager, Component)

void InputAreaTabManager::Initialize(const std::vector<AnswerType>& kinds, std::function<void(AnswerType)> switchTo) {
  // Clears the tabs of the chat before. With no kinds the bar then stays hidden and nothing is
  // opened.
  Dispose();
  _switchTo = std::move(switchTo);
  if (kinds.empty()) {
    return;
  }
  if (kinds.size() > 1) {
    if (!_hasPool) {
      _tabs = Pool<InputAreaTab>(_tabTemplate, &Owner());
      _hasPool = true;
    }
    Owner().SetActive(true);
    for (const AnswerType kind : kinds) {
      const Handle<InputAreaTab> tab = _tabs.Get();
      tab->Owner().SetAsLastSibling();
      tab->Initialize(*this, kind);
    }
    // The lit tab has to agree with the first kind, which is opened below without a click.
    _tabs.InUse().front()->Activate();
  }
  _switchTo(kinds.front());
}

void InputAreaTabManager::Dispose() {
  Owner().SetActive(false);
  if (_hasPool) {
    _tabs.ReleaseAll();
  }
}

// A click on the tab that is already lit runs the callback again.
void InputAreaTabManager::OnTabClicked(AnswerType kind) {
  for (const Handle<InputAreaTab>& tab : _tabs.InUse()) {
    if (tab->Kind() == kind) {
      tab->Activate();
    } else {
      tab->Deactivate();
    }
  }
  if (_switchTo) {
    _switchTo(kind);
  }
}

}  // namespace hg
