#pragma once

#include <memory>

#include "game/economy/house_data.h"
#include "game/player/requirements/requirement.h"
#include "game/town/map/map_point.h"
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

// A house on the map: for rent until it is his, then his house to travel to like any other place.
class HouseTypeMapPoint final : public MapPoint {
 public:
  static void Describe(Type<HouseTypeMapPoint>& type);

  void OnClickUp() override;

 private:
  std::shared_ptr<Sprite> IconSprite() const override;
  std::string Caption() const override;
  void OnPopUpHidden(IUIElement& uiElement, bool boughtHouse);
  void LoadScene();

  std::shared_ptr<HouseData> _house;
  std::shared_ptr<Sprite> _rentableHouseSprite;
  Scope _whileOffered;
};

}  // namespace hg
