#pragma once

#include <memory>
#include <string>

#include "engine/physics/collider.h"
#include "game/economy/house_data.h"
#include "game/player/requirements/requirement.h"
#include "game/town/map/map_point.h"
#include "game/ui/modal_hold.h"
#include "game/ui/ui_element.h"

namespace hg {

class Image;

// Offers a house for rent: the weekly price and bills and the house's name in its colours. Renting asks first, then
// replaces the current rent with this house's and reports it.
class RentAHouseCanvas final : public UIElement {
 public:
  static void Describe(Type<RentAHouseCanvas>& type);
  RentAHouseCanvas();

  void ApplyData(std::shared_ptr<HouseData> houseData);
  void OnRentClicked();
  void OnCloseClicked();

  // With whether a house was rented; the popup stays shown after a rent, for the journey to take over.
  Event<IUIElement&, bool> OnClosed;

 private:
  void RentHouse();

  Handle<Text> _priceText;
  Handle<Text> _descriptionText;
  Handle<Text> _billsText;
  Handle<Image> _priceBgImage;
  Handle<Image> _descriptionImageBg;
  Handle<Image> _icon;
  std::shared_ptr<HouseData> _houseData;
  RequirementController _requirementController;
  RequirementController::Rule _moneyRule;
};

class HouseInfoPopUp;

// The rent button of the house's popup on the map: it asks first, then rents the house with its bills.
class HouseInfoBuyButton final : public Component, public IColliderPointerListener {
 public:
  static void Describe(Type<HouseInfoBuyButton>& type);
  HouseInfoBuyButton();

  void Initialize(HouseInfoPopUp& owner, std::shared_ptr<HouseData> data);
  void BuyHouse();
  // Ends the old house's rent and bills and books this one's; false, changing nothing, when the old rent cannot be
  // paid off.
  bool SetHouseExpenses();

  void OnMouseDown() override { _isPressed = true; }
  void OnMouseUp() override;

 private:
  HouseInfoPopUp* _owner = nullptr;
  std::shared_ptr<HouseData> _houseData;
  RequirementController _requirements;
  RequirementController::Rule _moneyRule;
  bool _isPressed = false;
};

class HouseInfoCloseButton final : public Component, public IColliderPointerListener {
 public:
  static void Describe(Type<HouseInfoCloseButton>& /*type*/) {}

  void Initialize(HouseInfoPopUp& owner) { _owner = &owner; }
  void OnMouseDown() override { _isPressed = true; }
  void OnMouseUp() override;

 private:
  HouseInfoPopUp* _owner = nullptr;
  bool _isPressed = false;
};

// A house's offer standing on the map over the house itself: its name, its weekly rent, its picture, and buttons to
// rent it or to close the offer.
class HouseInfoPopUp final : public Component {
 public:
  static void Describe(Type<HouseInfoPopUp>& type);

  void Initialize(std::shared_ptr<HouseData> house);
  void Open();
  void Close(bool boughtHouse);
  bool IsOpen() const { return _isOpen; }
  // A map left with the offer standing gives back what the offer held.
  void OnDestroy() override;

  // With whether the house was rented.
  Event<bool> OnHidden;

 private:
  void SetPadHint(std::string term);

  Handle<Text> _titleText;
  Handle<Text> _costText;
  Handle<Text> _billsText;
  Handle<Image> _icon;
  Handle<HouseInfoBuyButton> _buyButton;
  Handle<HouseInfoCloseButton> _closeButton;
  // The map's hint of what the gamepad's south button does, which is renting while the offer stands.
  Handle<Text> _padHint;
  bool _isOpen = false;
  // While the offer stands the menu key closes it, as it does a screen, instead of opening the pause menu over it.
  ModalHold _hold;
  // The reminders at the top left step aside for the offer, which rises into their corner over the houses there.
  bool _hidReminders = false;
};

// A house on the map: for rent until it is his, then his house to travel to like any other place. Its offer is the
// rent canvas, or a popup on the map over the house when it names one.
class HouseTypeMapPoint final : public MapPoint {
 public:
  static void Describe(Type<HouseTypeMapPoint>& type);

  void OnClickUp() override;

 private:
  std::shared_ptr<Sprite> IconSprite() const override;
  std::string Caption() const override;
  void OnPopUpHidden(IUIElement& uiElement, bool boughtHouse);
  void OfferOnTheMap();
  void EndOffer(bool boughtHouse);
  void LoadScene();

  std::shared_ptr<HouseData> _house;
  std::shared_ptr<Sprite> _rentableHouseSprite;
  Handle<HouseInfoPopUp> _worldPopup;
  // From the point's tip.
  Vec3 _popupOffset{0, 14, -1};
  Scope _whileOffered;
};

}  // namespace hg
