#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/pool.h"
#include "engine/scene/wired_event.h"
#include "game/core/notifications.h"
#include "game/town/food/food_order.h"
#include "game/ui/ui_element.h"
#include "game/world/interaction/interaction.h"
#include "game/world/utilities/id_pair_library.h"

namespace hg {

class Button;
class Image;
class OrderReciveStation;
class ScrollView;
class Text;

// The countdown over a pickup point, in engine seconds on the fixed step: it stands still while the game is paused.
// The time left is its station's, which the career's order book keeps.
class OrderTimer final : public Component {
 public:
  static void Describe(Type<OrderTimer>& type);

  void StartTimer(const Order& order);
  bool IsOn() const { return _isOn; }

 private:
  void OnFixedUpdate() override;
  void Complete();
  void ShowComplete();

  Handle<Image> _icon;
  Handle<Image> _background;
  Handle<Text> _timerText;
  std::shared_ptr<Sprite> _waitingBG;
  std::shared_ptr<Sprite> _completeBG;
  Handle<OrderReciveStation> _station;
  bool _isOn = false;
};

// Where an order is prepared and then collected and eaten. The order is the career's, kept in its order book under
// the station's place: it waits here while he is elsewhere, and a save keeps it.
class OrderReciveStation : public InteractionActionAbstract {
 public:
  static void Describe(Type<OrderReciveStation>& type);

  void Init(StationExit stationExitAction) override;
  void Interact(IPlayerController* player) override;
  void ExitStation() override;

  OrderReciveStationState State() const { return _state; }
  virtual void OpenStation(const Order& order);
  virtual void CloseStation();
  virtual void OrderReady();
  virtual void CollectOrder();
  float SecondsLeft() const;

 protected:
  void Notify(NotificationType type, const std::string& text) const;
  // Lays the order out here, whether it was just chosen or comes back from the book.
  virtual void ShowOrder(const Order& order);

  OrderReciveStationState _state = OrderReciveStationState::Close;
  Order _order;

 private:
  std::vector<Handle<GameObject>> _stationObjects;
  std::vector<Handle<GameObject>> _stationClosedObjects;
  Handle<OrderTimer> _orderTimer;
  std::string _praparingSound;
  std::string _readySound;
  std::string _consumeSound;
  std::string _notificationTitle;
  std::string _notificationInfoError;
  WiredEvent<> _orderStartEvent;
  WiredEvent<> _orderReadyEvent;
  // Names the order in the book and on the reminder board ("Town/Orders/Place/" and it).
  std::string _place;
  // What he has before him for each order, by its id: the one of the order collected is shown until the station
  // closes, under whatever the workers show while he eats or drinks it.
  IdPairLibrary<Handle<GameObject>> _dishes;
  Handle<GameObject> _servedDish;
};

// A dish in a fridge whose parts can be moved to the blurred layer, which the camera draws out of focus, and back; also
// by scene events.
class BlurrableObject final : public Component {
 public:
  static void Describe(Type<BlurrableObject>& type);

  void Blur() { SetLayer(true); }
  void Unblur() { SetLayer(false); }
  bool IsBlurred() const { return _isBlurred; }

 private:
  void SetLayer(bool blurred);

  std::vector<Handle<GameObject>> _objectsToBlur;
  bool _isBlurred = false;
  int _blurredLayer = 0;
  int _defaultLayer = 0;
};

// A fridge at home: the order waits in it as its own dish, out of focus while it is on its way and sharp once it is
// ready, and goes as soon as it is taken out and eaten.
class FridgeOrderReceiveStation final : public OrderReciveStation {
 public:
  static void Describe(Type<FridgeOrderReceiveStation>& type);

  void CloseStation() override;
  void OrderReady() override;
  void CollectOrder() override;
  const Handle<BlurrableObject>& ShownModel() const { return _currentModel; }

 private:
  void ShowOrder(const Order& order) override;

  IdPairLibrary<Handle<BlurrableObject>> _models;
  Handle<GameObject> _modelParent;
  Handle<BlurrableObject> _currentModel;
};

// The counter: it opens the menu, and the order chosen and paid goes to its pickup point.
class OrderStation final : public InteractionActionAbstract {
 public:
  static void Describe(Type<OrderStation>& type);

  void Interact(IPlayerController* player) override;
  void ExitStation() override;
  void SelectOrder(const Order& order);

 private:
  void Notify(NotificationType type, const std::string& text) const;

  std::shared_ptr<Menu> _menu;
  Handle<OrderReciveStation> _reciveStation;
  WiredEvent<> _orderSelected;
  std::string _notificationTitle;
  std::string _notificationInfoSuccess;
  std::string _notificationInfoError;
  Scope _whileMenuIsOpen;
};

// One stat that an order changes, or the time it takes.
class InfoItem final : public Component {
 public:
  static void Describe(Type<InfoItem>& type);

  void FillItem(const OrderResult& result);
  void FillTime(float seconds);
  void CloseItem();

 private:
  Handle<Image> _icon;
  Handle<Text> _text;
  std::shared_ptr<Sprite> _timeSprite;
};

class OrderInfoPanel final : public Component {
 public:
  static void Describe(Type<OrderInfoPanel>& type);

  void OpenOrderInfo(const Order& order);
  void ClearPanel();

 private:
  std::vector<Handle<InfoItem>> _infoItems;
  Handle<Text> _moneyText;
};

// A row of the menu. Whether the player can pay is asked when he chooses it, not when the menu opened.
class MenuItemUI final : public Component {
 public:
  static void Describe(Type<MenuItemUI>& type);

  void Init(std::function<void(const Order&)> select);
  void OpenItem(const Order& order);
  void CloseItem();
  bool HasMoney() const { return _hasOrder && food::HasMoney(_order); }
  void OnClick();

 private:
  bool OffersAd() const;

  Handle<OrderInfoPanel> _infoPanel;
  Handle<Image> _dishImage;
  Handle<Text> _dishName;
  Handle<Button> _purchaseButton;
  Handle<GameObject> _currencyImage;
  Handle<GameObject> _currencyObject;
  Handle<GameObject> _rewardObject;
  Handle<GameObject> _ticketObject;
  Order _order;
  bool _hasOrder = false;
  std::function<void(const Order&)> _select;
};

// A line of a menu board: the dish, and its price, with the diamond beside a price in diamonds.
class MenuBoardRow final : public Component {
 public:
  static void Describe(Type<MenuBoardRow>& type);

  void Show(const Order& order);

 private:
  Handle<Text> _name;
  Handle<Text> _price;
  Handle<GameObject> _gem;
};

// The board over a counter, which lists its menu's dishes and their prices as the menu that the counter opens has them.
class MenuBoard final : public Component {
 public:
  static void Describe(Type<MenuBoard>& type);

 private:
  void OnStart() override;

  std::shared_ptr<Menu> _menu;
  Handle<MenuBoardRow> _rowTemplate;
  Handle<GameObject> _rows;
};

// The menu of a counter.
class OrderMenuUI final : public UIElement {
 public:
  static void Describe(Type<OrderMenuUI>& type);
  OrderMenuUI();

  void Initialize() override;
  void OpenUI(std::shared_ptr<Menu> menu, std::function<void(const Order&)> orderSelected);
  void Hide() override;
  void OnSetupChange(const SetupUIMask& /*uIMask*/) override { Hide(); }

 private:
  Handle<Image> _menuIcon;
  Handle<Text> _titleText;
  Handle<GameObject> _content;
  Handle<MenuItemUI> _rowTemplate;
  Pool<MenuItemUI> _pool;
};

}  // namespace hg
