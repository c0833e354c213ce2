/*
 * Lets the player rent a house from the town map, and travel to one he already has. A click on the
 * house's point either starts the journey or makes the offer, on the screen canvas or on a popup
 * in the map when the point has one. Both offers check the money, ask for confirmation, then call
 * the shared RentHouse and report the outcome through an event. The point listens to that event
 * while the offer stands, keeps the map's points off meanwhile, and after a rent refreshes itself
 * and sets off for the house.
 */
#include "game/town/map/house_rental.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/helpers/text_format.h"
#include "game/economy/finance/finance.h"
#include "game/player/requirements/requirement_kinds.h"
#include "game/town/map/map_manager.h"
#include "game/ui/popups/are_you_sure_popup.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/input/inputs.h"
#include "game/world/input/virtual_mouse.h"

namespace hg {
namespace {

// Both offers of a house, the rent panel and the card on the map, say what renting costs besides the rent.
std::string BillsLine(const HouseData& house) {
  // One sum covers the three bills: 20 for water, 15 for cable and 10 for gas read as 45. The rent
  // is not in it.
  return Translate("UI/RentAHouse/Bills", MoneyText(house.WaterBill + house.CableTVBill + house.GasBill));
}

}  // namespace

void RentAHouseCanvas::Describe(Type<RentAHouseCanvas>& type) {
  using Canvas = RentAHouseCanvas;
  type.Field("priceText", &Canvas::_priceText).Field("descriptionText", &Canvas::_descriptionText);
  type.Field("billsText", &Canvas::_billsText).Field("priceBgImage", &Canvas::_priceBgImage);
  type.Field("descriptionImageBg", &Canvas::_descriptionImageBg).Field("icon", &Canvas::_icon);
  type.Method("OnRentClicked", &Canvas::OnRentClicked).Method("OnCloseClicked", &Canvas::OnCloseClicked);
}
HG_REGISTER(RentAHouseCanvas, UIElement)

// Over its own input group, so that the menu key closes the offer rather than opening the pause menu over it.
RentAHouseCanvas::RentAHouseCanvas()
    : UIElement(UIIDs::kRentAHouseCanvas, UIType::Panel,
                {.inputGroup = ActionMapGroups::kUIPanelGroup, .freesPointer = true}),
      _moneyRule(std::make_shared<MoneyDependenttUnlockStrategy>()) {
  // The controller and the member share one rule object, so the price ApplyData writes through
  // _moneyRule is the price the controller checks.
  _requirementController.AddRequirement(_moneyRule);
}

// Runs before the canvas is shown, because the click handlers work on the house stored here. It
// must not be null, as its fields are read at once.
void RentAHouseCanvas::ApplyData(std::shared_ptr<HouseData> houseData) {
  _houseData = std::move(houseData);
  const HouseData& house = *_houseData;
  _priceText->SetText(
      fmt::format("<b>{}</b><size=80%>/{}</size>", ToCurrency(ToText(house.RentAmount)), Translate("Common/Week")));
  _descriptionText->SetText(Translate(house.Name));
  _billsText->SetText(BillsLine(house));
  _priceBgImage->SetColor(house.PriceColor);
  _descriptionImageBg->SetColor(house.DescriptionColor);
  _priceText->SetColor(house.TextColor);
  _descriptionText->SetColor(house.TextColor);
  _icon->SetSprite(house.Icon);
  // The cast is unchecked and holds because the constructor gives the rule this very type. Only
  // the rent is required: with a rent of 100 and bills of 45 the check asks for 100.
  std::static_pointer_cast<MoneyDependenttUnlockStrategy>(_moneyRule)->RequiredMoney = house.RentAmount;
}

void RentAHouseCanvas::OnRentClicked() {
  if (!_houseData) {
    return;
  }
  RequirementController::Rule failed;
  if (!_requirementController.CheckRequirements(&failed)) {
    ShowToast(failed->GetCheckFailedDescription());
    return;
  }
  // Nothing is booked yet; RentHouse is handed over as the callback of the question.
  AskToConfirm({"UI/RentAHouse/Confirm", {Translate(_houseData->Name)}}, Bind(this, &RentAHouseCanvas::RentHouse));
}

void RentAHouseCanvas::RentHouse() {
  // The qualified name reaches the free function, as the plain one would find this method. It can
  // still refuse after the money check has passed, so its result decides, and a refusal leaves the
  // offer open.
  if (!hg::RentHouse(*_houseData)) {
    ShowToast(Translate("Requirements/NotEnoughMoney"));
    return;
  }
  // The canvas does not hide itself after a rent; HouseTypeMapPoint::OnPopUpHidden hides it on
  // hearing true.
  OnClosed.Raise(*this, true);
}

void RentAHouseCanvas::OnCloseClicked() {
  Hide();
  OnClosed.Raise(*this, false);
}

void HouseInfoBuyButton::Describe(Type<HouseInfoBuyButton>& type) {
  type.Method("BuyHouse", &HouseInfoBuyButton::BuyHouse);
}
HG_REGISTER(HouseInfoBuyButton, Component)

HouseInfoBuyButton::HouseInfoBuyButton() : _moneyRule(std::make_shared<MoneyDependenttUnlockStrategy>()) {
  _requirements.AddRequirement(_moneyRule);
}

// Called again for each offer, so one popup can serve several houses and the required money
// follows the latest.
void HouseInfoBuyButton::Initialize(HouseInfoPopUp& owner, std::shared_ptr<HouseData> data) {
  _owner = &owner;
  _houseData = std::move(data);
  std::static_pointer_cast<MoneyDependenttUnlockStrategy>(_moneyRule)->RequiredMoney = _houseData->RentAmount;
}

void HouseInfoBuyButton::OnMouseUp() {
  // The exchange comes first, so a release uses up the press even when the UI covers the button or
  // no house is set. A release without a press on this button does nothing.
  if (!std::exchange(_isPressed, false) || Use<UiInput>().IsPointerOverUI() || !_houseData) {
    return;
  }
  RequirementController::Rule failed;
  if (!_requirements.CheckRequirements(&failed)) {
    ShowToast(failed->GetCheckFailedDescription());
    return;
  }
  PlaySound("MapPointClick");
  AskToConfirm({"UI/HousePopup/Confirm"}, Bind(this, &HouseInfoBuyButton::BuyHouse));
}

// A refused rent leaves the popup open for another try; a booked one closes it with true, which
// sends the map point on its journey.
void HouseInfoBuyButton::BuyHouse() {
  if (!SetHouseExpenses()) {
    ShowToast(Translate("Requirements/NotEnoughMoney"));
    return;
  }
  _owner->Close(true);
}

bool HouseInfoBuyButton::SetHouseExpenses() {
  return RentHouse(*_houseData);
}

HG_REGISTER(HouseInfoCloseButton, Component)

void HouseInfoCloseButton::OnMouseUp() {
  // As on the rent button, the press is cleared before the other tests, so it cannot carry over to
  // a later release.
  if (std::exchange(_isPressed, false) && !Use<UiInput>().IsPointerOverUI() && _owner) {
    PlaySound("MapPointClick");
    _owner->Close(false);
  }
}

void HouseInfoPopUp::Describe(Type<HouseInfoPopUp>& type) {
  using Self = HouseInfoPopUp;
  type.Field("titleText", &Self::_titleText).Field("costText", &Self::_costText).Field("icon", &Self::_icon);
  type.Field("billsText", &Self::_billsText);
  type.Field("buyButton", &Self::_buyButton).Field("closeButton", &Self::_closeButton);
  type.Field("padHint", &Self::_padHint);
}
HG_REGISTER(HouseInfoPopUp, Component)

void HouseInfoPopUp::Initialize(std::shared_ptr<HouseData> house) {
  _titleText->SetText(Translate(house->Name));
  _costText->SetText(MoneyText(house->RentAmount) + Translate("UI/HousePopup/PerWeek"));
  _billsText->SetText(BillsLine(*house));
  // A house without an icon leaves the picture as it was.
  if (house->Icon) {
    _icon->SetSprite(house->Icon);
  }
  // The pointer is moved away here, so every read of house has to come before this line.
  _buyButton->Initialize(*this, std::move(house));
  _closeButton->Initialize(*this);
}

// The buttons take the pointer only while the offer stands, and the gamepad's pointer starts on the rent button.
void HouseInfoPopUp::Open() {
  _isOpen = true;
  _hold.Take();
  // The old value stays in the result, so a second Open that finds the reminders already away does
  // not forget that they must come back.
  _hidReminders = PutAway(UIIDs::kReminderUIController) || _hidReminders;
  GetInputs().Shortcuts.Pause.Performed.Subscribe(this, [this] {
    // The key closes the question about renting first, and the offer only on a second press.
    const Handle<IUIElement> question = UI().GetElement(UIIDs::kAreYouSurePopUp);
    if (question && question->IsVisible()) {
      return;
    }
    PlaySound("MapPointClick");
    Close(false);
  });
  Owner().SetActive(true);
  _buyButton->Owner().SetActive(true);
  _closeButton->Owner().SetActive(true);
  // The button stands in the world and the gamepad's cursor on the screen, so the position goes
  // through the camera. Without a main camera the cursor is not moved.
  if (const Handle<Camera> camera = Camera::Main()) {
    PointPadCursorAt(Vec2(camera->WorldToScreenPoint(_buyButton->Owner().Position())));
  }
  SetPadHint("UI/MapHints/Rent");
  if (const Handle<Animator> animator = GetComponent<Animator>()) {
    animator->SetBool("IsOpen", true);
  }
}

void HouseInfoPopUp::Close(bool boughtHouse) {
  // Later calls stop here, so each opened offer gives back what it held and raises OnHidden once.
  if (!std::exchange(_isOpen, false)) {
    return;
  }
  GetInputs().Shortcuts.Pause.Performed.Unsubscribe(this);
  _hold.Release();
  BringBack(UIIDs::kReminderUIController, std::exchange(_hidReminders, false));
  _buyButton->Owner().SetActive(false);
  _closeButton->Owner().SetActive(false);
  SetPadHint("UI/MapHints/Go");
  if (const Handle<Animator> animator = GetComponent<Animator>()) {
    animator->SetBool("IsOpen", false);
  }
  // Raised last, with the hold, the reminders and the buttons already given back, because a
  // listener told of a rent starts the journey at once.
  OnHidden.Raise(boughtHouse);
}

void HouseInfoPopUp::SetPadHint(std::string term) {
  if (_padHint) {
    _padHint->SetTerm(std::move(term));
  }
}

// After a Close the flag is already false, so the reminders are not asked back twice. OnHidden is
// not raised here, so the point's EndOffer does not run.
void HouseInfoPopUp::OnDestroy() {
  _hold.Release();
  BringBack(UIIDs::kReminderUIController, std::exchange(_hidReminders, false));
}

void HouseTypeMapPoint::Describe(Type<HouseTypeMapPoint>& type) {
  type.Field("house", &HouseTypeMapPoint::_house)
      .Field("rentableHouseSprite", &HouseTypeMapPoint::_rentableHouseSprite);
  type.Field("worldPopup", &HouseTypeMapPoint::_worldPopup).Field("popupOffset", &HouseTypeMapPoint::_popupOffset);
}
HG_REGISTER(HouseTypeMapPoint, MapPoint)

std::shared_ptr<Sprite> HouseTypeMapPoint::IconSprite() const {
  // Ownership is asked afresh here and in Caption, so a CheckStatus after the rent is enough to
  // turn the offer into his house.
  return OwnsHouse(*_house) ? Location().Icon : _rentableHouseSprite;
}

std::string HouseTypeMapPoint::Caption() const {
  if (OwnsHouse(*_house)) {
    return Translate("UI/Map/PlayerHouse");
  }
  return Translate("UI/Map/ForRent", MoneyText(_house->RentAmount));
}

// Replaces the base handler without raising OnMouseClickUp, so MapManager::OnPointClicked does not
// run for a house; LoadScene starts the journey instead.
void HouseTypeMapPoint::OnClickUp() {
  if (!AdmitsClick()) {
    return;
  }
  PlaySound(kClickSound);
  if (OwnsHouse(*_house)) {
    SetAnimatorFlag("Selected", false);
    LoadScene();
    return;
  }
  SetAnimatorFlag("Selected", true);
  if (_worldPopup) {
    OfferOnTheMap();
    return;
  }
  const Handle<RentAHouseCanvas> canvas = UI().GetElement<RentAHouseCanvas>(UIIDs::kRentAHouseCanvas);
  if (!canvas) {
    return;
  }
  // Drops the listener of an earlier offer, so that one answer is not handled twice.
  _whileOffered.Reset();
  canvas->OnClosed.Subscribe(&_whileOffered,
                             [this](IUIElement& element, bool rented) { OnPopUpHidden(element, rented); });
  canvas->ApplyData(_house);
  Manager().ToggleMapPoints(false);
  canvas->Show();
}

void HouseTypeMapPoint::OfferOnTheMap() {
  _whileOffered.Reset();
  _worldPopup->OnHidden.Subscribe(&_whileOffered, [this](bool rented) { EndOffer(rented); });
  // With the default offset, a point at (10, 5, 0) puts the popup at (10, 19, -1).
  _worldPopup->Owner().SetPosition(Owner().Position() + _popupOffset);
  _worldPopup->Initialize(_house);
  Manager().ToggleMapPoints(false);
  _worldPopup->Open();
}

void HouseTypeMapPoint::OnPopUpHidden(IUIElement& uiElement, bool boughtHouse) {
  if (boughtHouse) {
    uiElement.Hide();
  }
  EndOffer(boughtHouse);
}

void HouseTypeMapPoint::EndOffer(bool boughtHouse) {
  _whileOffered.Reset();
  SetAnimatorFlag("Selected", false);
  // The points' colliders were off during the offer, so the hover state is cleared here rather
  // than left to the pointer's exit.
  SetAnimatorFlag("MouseOver", false);
  Manager().ToggleMapPoints(true);
  if (boughtHouse) {
    CheckStatus();
    LoadScene();
  }
}

void HouseTypeMapPoint::LoadScene() {
  Manager().ToggleMapPoints(false);
  SetClickable(false);
  Manager().LoadSceneFromMapPoint(*this).Forget();
}

}  // namespace hg
