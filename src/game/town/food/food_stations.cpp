/*
 * Carries an order from a counter to the meal. The counter opens the shared menu with a callback;
 * a click on a row pays for the dish or shows an ad, and the callback then leaves the counter and
 * opens the linked pickup station. The station enters the order in the order book under its place,
 * and its timer reads the time left from there on the fixed step until none is left. The station's
 * state gates both ends: the counter refuses unless it is Close, and the pickup refuses unless it
 * is WaitingToPickup.
 */
#include "game/town/food/food_stations.h"

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/helpers/sprite_library.h"
#include "game/core/time/game_clock.h"
#include "game/player/stats/stat_kinds.h"
#include "game/services/ads/ads.h"
#include "game/services/watch_to_earn/watch_to_earn.h"
#include "game/town/food/food_order_book.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/ui_manager.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/player/player_interface.h"

namespace hg {
namespace {

constexpr char kOrderMenuUI[] = "OrderMenuUI";
constexpr float kWaitingOpacity = 0.4f;
constexpr float kCompleteOpacity = 0.7f;

void SetOpacity(Image& image, float opacity) {
  Color color = image.GetColor();
  color.a = opacity;
  image.SetColor(color);
}

void SendNotification(const std::string& title, NotificationType type, const std::string& text) {
  Service<INotificationManager>()->Send(
      {.Title = title, .Description = text, .Date = GameTime(), .Type = type, .IsSave = true});
}

}  // namespace

void OrderTimer::Describe(Type<OrderTimer>& type) {
  type.Field("icon", &OrderTimer::_icon).Field("background", &OrderTimer::_background);
  type.Field("timerText", &OrderTimer::_timerText).Field("waitingBG", &OrderTimer::_waitingBG);
  type.Field("completeBG", &OrderTimer::_completeBG).Field("station", &OrderTimer::_station);
}
HG_REGISTER(OrderTimer, Component)

void OrderTimer::StartTimer(const Order& order) {
  // CollectOrder switches this object off, so a start has to switch it on again.
  Owner().SetActive(true);
  _isOn = true;
  _timerText->SetColor(Color(1, 1, 1, 1));
  _background->SetSprite(_waitingBG);
  SetOpacity(*_background, kWaitingOpacity);
  _icon->SetSprite(order.ui.orderImg);
  // Set at once rather than at the next fixed step, so that the text of the order before,
  // "Complete", does not linger.
  _timerText->SetText(food::Clock(_station->SecondsLeft()));
}

void OrderTimer::OnFixedUpdate() {
  // Without this the steps after the countdown has ended would call Complete again and repeat the
  // ready sound and event.
  if (!_isOn) {
    return;
  }
  // Nothing is counted here: the book has the time, so an order that comes back after a load shows
  // the right value. One that is already ready comes back with 0 left, is shown as on its way, and
  // completes at the first fixed step.
  const float left = _station->SecondsLeft();
  if (left <= 0) {
    Complete();
    return;
  }
  _timerText->SetText(food::Clock(left));
}

void OrderTimer::Complete() {
  // Cleared before the station is told, so that a timer started again by a listener of the ready
  // event stays on.
  _isOn = false;
  ShowComplete();
  _background->SetSprite(_completeBG);
  SetOpacity(*_background, kCompleteOpacity);
  _station->OrderReady();
}

void OrderTimer::ShowComplete() {
  _timerText->SetText(ToUpper(Translate("Common/Complete")));
  _timerText->SetColor(Color(1, 1, 1, 1));
}

void OrderReciveStation::Describe(Type<OrderReciveStation>& type) {
  using Station = OrderReciveStation;
  type.Field("stationObjects", &Station::_stationObjects)
      .Field("stationClosedObjects", &Station::_stationClosedObjects);
  type.Field("orderTimer", &Station::_orderTimer).Field("praparingSound", &Station::_praparingSound);
  type.Field("readySound", &Station::_readySound).Field("consumeSound", &Station::_consumeSound);
  type.Field("notificationTitle", &Station::_notificationTitle);
  type.Field("notificationInfoError", &Station::_notificationInfoError);
  type.Field("orderStartEvent", &Station::_orderStartEvent).Field("orderReadyEvent", &Station::_orderReadyEvent);
  type.Field("place", &Station::_place).Field("dishes", &Station::_dishes);
}
HG_REGISTER(OrderReciveStation, InteractionActionAbstract)

// An order that he paid for before he left waits here again, counting on from where it was.
void OrderReciveStation::Init(StationExit stationExitAction) {
  InteractionActionAbstract::Init(std::move(stationExitAction));
  // Has to come before the look into the book: a station with no order stays hidden, and ShowOrder
  // switches it on again for one that is waiting.
  Owner().SetActive(false);
  if (_place.empty()) {
    LogError("The pickup point {} names no place for its orders.", Owner().Name());
  }
  // An order that comes back goes to ShowOrder, not OpenStation: it is in the book already, and
  // placing it again would replace the entry that holds its remaining time. The start sound and
  // event are skipped as well.
  if (const Order* waiting = Service<IFoodOrderBook>()->Find(_place)) {
    ShowOrder(*waiting);
  }
}

float OrderReciveStation::SecondsLeft() const {
  return Service<IFoodOrderBook>()->SecondsLeft(_place);
}

void OrderReciveStation::Notify(NotificationType type, const std::string& text) const {
  SendNotification(_notificationTitle, type, text);
}

void OrderReciveStation::OpenStation(const Order& order) {
  // The book comes first, because ShowOrder starts the timer, which asks the book for the time
  // left straight away.
  Service<IFoodOrderBook>()->Place(_place, order);
  ShowOrder(order);
  PlaySound(_praparingSound);
  _orderStartEvent.Raise();
}

void OrderReciveStation::ShowOrder(const Order& order) {
  Owner().SetActive(true);
  for (const Handle<GameObject>& object : _stationObjects) {
    object->SetActive(true);
  }
  for (const Handle<GameObject>& object : _stationClosedObjects) {
    object->SetActive(false);
  }
  // The station keeps its own copy: CollectOrder frees the place in the book before it consumes
  // the order, so a pointer into the book would not do.
  _order = order;
  _state = OrderReciveStationState::Prapering;
  _orderTimer->StartTimer(order);
}

// Called by the timer when no time is left. This is the step that lets Interact hand the order
// over and ExitStation close the station.
void OrderReciveStation::OrderReady() {
  _state = OrderReciveStationState::WaitingToPickup;
  PlaySound(_readySound);
  _orderReadyEvent.Raise();
}

void OrderReciveStation::Interact(IPlayerController* player) {
  // Refuses both while the order is on its way and when there is none. The visitor is sent out of
  // the station before the warning is sent.
  if (_state != OrderReciveStationState::WaitingToPickup) {
    InteractionActionAbstract::ExitStation();
    Notify(NotificationType::Warning, _notificationInfoError);
    return;
  }
  // Kept before CollectOrder, which starts the interaction and the workers with it, and needed
  // again when the station closes.
  _player = player;
  CollectOrder();
}

void OrderReciveStation::CollectOrder() {
  _orderTimer->Owner().SetActive(false);
  // From here a save no longer holds the order; what is consumed below is the station's copy. The
  // state stays WaitingToPickup while he eats, which keeps the counter refusing a new order and
  // lets ExitStation close the station.
  Service<IFoodOrderBook>()->Collect(_place);
  food::Consume(_order);
  PlaySound(_consumeSound);
  // An order with no dish under its id is still consumed; nothing is put before him.
  _servedDish = _dishes.GetObject(_order.OrderId);
  if (_servedDish) {
    _servedDish->SetActive(true);
  }
  _player->StartInteraction();
  // The workers eat the order, and the last of them leaves the station, which closes it.
  CallEnterWorkers(_player.Get());
}

void OrderReciveStation::CloseStation() {
  RunExitWorkers(_player.Get());
  // The handle is emptied as it is read, so a second close finds no dish to hide.
  if (const Handle<GameObject> dish = std::exchange(_servedDish, {})) {
    dish->SetActive(false);
  }
  // Close is the state in which the counter accepts a new order for this station.
  _state = OrderReciveStationState::Close;
  for (const Handle<GameObject>& object : _stationObjects) {
    object->SetActive(false);
  }
  for (const Handle<GameObject>& object : _stationClosedObjects) {
    object->SetActive(true);
  }
  Owner().SetActive(false);
}

void OrderReciveStation::ExitStation() {
  InteractionActionAbstract::ExitStation();
  // Leaving while an order is still on its way keeps the station open with its timer running. Only
  // one whose order was ready closes and releases the player.
  if (_state == OrderReciveStationState::WaitingToPickup) {
    CloseStation();
    if (_player) {
      _player->EndInteraction();
    }
  }
}

void BlurrableObject::Describe(Type<BlurrableObject>& type) {
  type.Field("objectsToBlur", &BlurrableObject::_objectsToBlur).Field("IsBlurred", &BlurrableObject::_isBlurred);
  type.Field("blurredLayer", &BlurrableObject::_blurredLayer);
  type.Field("defaultLayer", &BlurrableObject::_defaultLayer);
  type.Method("Blur", &BlurrableObject::Blur).Method("Unblur", &BlurrableObject::Unblur);
}
HG_REGISTER(BlurrableObject, Component)

void BlurrableObject::SetLayer(bool blurred) {
  // Unblurring puts the objects on _defaultLayer, not on whatever layer each had before, so the
  // objects listed here should share one default. Empty entries are skipped.
  for (const Handle<GameObject>& object : _objectsToBlur) {
    if (object) {
      object->SetLayer(blurred ? _blurredLayer : _defaultLayer);
    }
  }
  _isBlurred = blurred;
}

void FridgeOrderReceiveStation::Describe(Type<FridgeOrderReceiveStation>& type) {
  using Station = FridgeOrderReceiveStation;
  type.Field("models", &Station::_models).Field("modelParent", &Station::_modelParent);
}
HG_REGISTER(FridgeOrderReceiveStation, OrderReciveStation)

void FridgeOrderReceiveStation::ShowOrder(const Order& order) {
  OrderReciveStation::ShowOrder(order);
  // A dish with no model can still be waited for and collected; the fridge just shows nothing for
  // it.
  const Handle<BlurrableObject> model = _models.GetObject(order.OrderId);
  if (!model) {
    return;
  }
  _currentModel = Instantiate(model, _modelParent ? _modelParent.Get() : &Owner());
  _currentModel->Owner().SetActive(true);
  // Blurred even when the order comes back ready: the timer's first fixed step then calls
  // OrderReady, which sharpens it.
  _currentModel->Blur();
}

void FridgeOrderReceiveStation::OrderReady() {
  OrderReciveStation::OrderReady();
  if (_currentModel) {
    _currentModel->Unblur();
  }
}

// The fridge takes a new order as soon as the dish is out.
void FridgeOrderReceiveStation::CollectOrder() {
  OrderReciveStation::CollectOrder();
  CloseStation();
}

void FridgeOrderReceiveStation::CloseStation() {
  OrderReciveStation::CloseStation();
  // The model was instantiated in ShowOrder for this one order, so it is destroyed here rather
  // than hidden. The handle is then emptied, so that closing twice does no harm.
  if (_currentModel) {
    Destroy(&_currentModel->Owner());
  }
  _currentModel = {};
}

void OrderStation::Describe(Type<OrderStation>& type) {
  type.Field("menu", &OrderStation::_menu).Field("reciveStation", &OrderStation::_reciveStation);
  type.Field("orderSelected", &OrderStation::_orderSelected);
  type.Field("notificationTitle", &OrderStation::_notificationTitle);
  type.Field("notificationInfoSuccess", &OrderStation::_notificationInfoSuccess);
  type.Field("notificationInfoError", &OrderStation::_notificationInfoError);
}
HG_REGISTER(OrderStation, InteractionActionAbstract)

void OrderStation::Notify(NotificationType type, const std::string& text) const {
  SendNotification(_notificationTitle, type, text);
}

void OrderStation::Interact(IPlayerController* player) {
  _player = player;
  // Covers an order on its way as well as one waiting: opening the station again would replace in
  // the book an order that is already paid for.
  if (_reciveStation->State() != OrderReciveStationState::Close) {
    Notify(NotificationType::Warning, _notificationInfoError);
    InteractionActionAbstract::ExitStation();
    return;
  }
  const Handle<OrderMenuUI> menu = UI().GetElement<OrderMenuUI>(kOrderMenuUI);
  if (!menu) {
    InteractionActionAbstract::ExitStation();
    return;
  }
  StartTakingInteraction();
  // Drops a subscription left from an earlier visit, so that hiding the menu calls ExitStation
  // once.
  _whileMenuIsOpen.Reset();
  // However the menu is closed, he leaves the counter with it.
  menu->Hidden.Subscribe(&_whileMenuIsOpen, [this](IUIElement& /*menu*/) { ExitStation(); });
  menu->OpenUI(_menu, Bind(this, &OrderStation::SelectOrder));
}

void OrderStation::ExitStation() {
  if (!IsInteracting()) {
    return;
  }
  // Has to come before Hide: the menu's Hidden event would otherwise call ExitStation again from
  // inside itself.
  _whileMenuIsOpen.Reset();
  if (const Handle<IUIElement> menu = UI().GetElement(kOrderMenuUI); menu && menu->IsVisible()) {
    menu->Hide();
  }
  StopTakingInteraction();
  InteractionActionAbstract::ExitStation();
}

void OrderStation::SelectOrder(const Order& order) {
  // Copied because ExitStation hides the menu and releases its rows, and the reference may belong
  // to something that goes with them.
  const Order chosen = order;
  ExitStation();
  _reciveStation->OpenStation(chosen);
  _orderSelected.Raise();
  Notify(NotificationType::Info, _notificationInfoSuccess);
}

void InfoItem::Describe(Type<InfoItem>& type) {
  type.Field("icon", &InfoItem::_icon).Field("text", &InfoItem::_text).Field("timeSprite", &InfoItem::_timeSprite);
}
HG_REGISTER(InfoItem, Component)

void InfoItem::FillItem(const OrderResult& result) {
  Owner().SetActive(true);
  _icon->SetSprite(Service<ISpriteLibrary>()->GetSprite(result.icon));
  _text->SetText(ToText(result.addValue));
  // Only a loss is red: -5 is red, while 0 and 5 are green.
  _text->SetColor(result.addValue < 0 ? Color(1, 0, 0, 1) : Color(0, 1, 0, 1));
}

void InfoItem::FillTime(float seconds) {
  Owner().SetActive(true);
  _icon->SetSprite(_timeSprite);
  _text->SetText(food::Clock(seconds));
  _text->SetColor(Color(1, 1, 1, 1));
}

void InfoItem::CloseItem() {
  _text->SetText("");
  Owner().SetActive(false);
}

void OrderInfoPanel::Describe(Type<OrderInfoPanel>& type) {
  type.Field("infoItems", &OrderInfoPanel::_infoItems).Field("moneyText", &OrderInfoPanel::_moneyText);
}
HG_REGISTER(OrderInfoPanel, Component)

void OrderInfoPanel::ClearPanel() {
  for (const Handle<InfoItem>& item : _infoItems) {
    item->CloseItem();
  }
}

void OrderInfoPanel::OpenOrderInfo(const Order& order) {
  Owner().SetActive(true);
  // Rows are reused, so items filled for a previous dish have to be emptied first; those this
  // order does not fill stay closed.
  ClearPanel();
  std::size_t slot = 0;
  for (const OrderResult& result : order.results) {
    // Hidden results take no slot, and results beyond the last item are dropped. With four items
    // and results shown, hidden, shown, the two shown ones fill items 0 and 1.
    if (result.showOnUI && slot < _infoItems.size()) {
      _infoItems[slot++]->FillItem(result);
    }
  }
  // The time goes in the last item, whatever the number of results: with four items it is item 3,
  // and it takes the place of a result that reached it. A preparing time of 0 shows no time.
  if (order.PreparingTime != 0 && !_infoItems.empty()) {
    _infoItems.back()->FillTime(static_cast<float>(order.PreparingTime));
  }
  _moneyText->SetText(food::PriceText(order));
}

void MenuItemUI::Describe(Type<MenuItemUI>& type) {
  type.Field("infoPanel", &MenuItemUI::_infoPanel).Field("dishImage", &MenuItemUI::_dishImage);
  type.Field("dishName", &MenuItemUI::_dishName).Field("purchaseButton", &MenuItemUI::_purchaseButton);
  type.Field("currencyImage", &MenuItemUI::_currencyImage).Field("currencyObject", &MenuItemUI::_currencyObject);
  type.Field("rewardObject", &MenuItemUI::_rewardObject).Field("ticketObject", &MenuItemUI::_ticketObject);
}
HG_REGISTER(MenuItemUI, Component)

void MenuItemUI::Init(std::function<void(const Order&)> select) {
  _select = std::move(select);
  // Clears what the pooled row showed before and ends its click subscription, so that OpenItem
  // does not leave two of them and one click does not order twice.
  CloseItem();
}

void MenuItemUI::CloseItem() {
  _infoPanel->ClearPanel();
  _purchaseButton->Clicked.Unsubscribe(this);
  _hasOrder = false;
  _dishImage->Owner().SetActive(false);
  _dishName->SetText("");
}

bool MenuItemUI::OffersAd() const {
  // The service may be absent, in which case no ad is offered and the row shows its price.
  const Handle<IWatchToEarnManager> offers = FindService<IWatchToEarnManager>();
  return _order.IsClaimableWithAd && offers && offers->IsClaimable(_order.claimId);
}

void MenuItemUI::OpenItem(const Order& order) {
  _order = order;
  // Set before HasMoney is asked below, since that is false for a row with no order.
  _hasOrder = true;
  _infoPanel->OpenOrderInfo(order);
  _purchaseButton->Clicked.Subscribe(this, &MenuItemUI::OnClick);
  _dishImage->Owner().SetActive(true);
  _dishImage->SetSprite(order.ui.orderImg);
  _dishName->SetText(Translate(food::DishTerm(order)));
  _currencyImage->SetActive(food::PaysInDiamonds(order));
  // What the row shows; whether he can pay is asked again at the click.
  const bool byAd = !HasMoney() && OffersAd();
  _currencyObject->SetActive(!byAd);
  // Exactly one of the three objects is shown: the price when he can pay or no ad is offered, the
  // ticket when an ad is offered and a ticket can stand in for it, and the reward sign otherwise.
  const bool byTicket = byAd && Service<IAdManager>()->CanGiveRewardWithTicket();
  _ticketObject->SetActive(byTicket);
  _rewardObject->SetActive(byAd && !byTicket);
}

void MenuItemUI::OnClick() {
  if (!_hasOrder) {
    return;
  }
  // Copied because choosing releases this row, and because the ad's callback can run later, when
  // the row may show another dish.
  const Order order = _order;
  // Paying is tried first, so an ad comes up only when it fails. On the ad's path the order is
  // handed on from the callback, after its claim, and no money is taken.
  if (food::Pay(order)) {
    _select(order);
    return;
  }
  if (OffersAd()) {
    Service<IAdManager>()->ShowRewarded(Bind(this, [this, order] {
      Service<IWatchToEarnManager>()->Claim(order.claimId);
      _select(order);
    }));
    return;
  }
  ShowToast(Translate(food::PaysInDiamonds(order) ? "UIMobilePort/Shoppimg/NotEnoughGem"
                                                  : "UI/DecorationPanel/Not enough money"));
}

void MenuBoardRow::Describe(Type<MenuBoardRow>& type) {
  type.Field("name", &MenuBoardRow::_name).Field("price", &MenuBoardRow::_price).Field("gem", &MenuBoardRow::_gem);
}
HG_REGISTER(MenuBoardRow, Component)

void MenuBoardRow::Show(const Order& order) {
  _name->SetText(Translate(food::DishTerm(order)));
  _price->SetText(food::PriceText(order));
  _gem->SetActive(food::PaysInDiamonds(order));
}

void MenuBoard::Describe(Type<MenuBoard>& type) {
  type.Field("menu", &MenuBoard::_menu).Field("rowTemplate", &MenuBoard::_rowTemplate).Field("rows", &MenuBoard::_rows);
}
HG_REGISTER(MenuBoard, Component)

void MenuBoard::OnStart() {
  // The rows are built once, at the start, so a later change to the menu does not reach the board.
  for (const Order& order : _menu->orders) {
    const Handle<MenuBoardRow> row = Instantiate(_rowTemplate, _rows);
    row->Owner().SetActive(true);
    row->Show(order);
  }
}

void OrderMenuUI::Describe(Type<OrderMenuUI>& type) {
  type.Field("menuIcon", &OrderMenuUI::_menuIcon).Field("titleText", &OrderMenuUI::_titleText);
  type.Field("content", &OrderMenuUI::_content).Field("rowTemplate", &OrderMenuUI::_rowTemplate);
}
HG_REGISTER(OrderMenuUI, UIElement)

OrderMenuUI::OrderMenuUI()
    : UIElement(
          kOrderMenuUI, UIType::HUD,
          {.holdsPlayer = true, .inputGroup = ActionMapGroups::kUIPanelGroup, .hidesHud = true, .freesPointer = true}) {
}

void OrderMenuUI::Initialize() {
  _pool = Pool<MenuItemUI>(_rowTemplate, _content);
}

void OrderMenuUI::OpenUI(std::shared_ptr<Menu> menu, std::function<void(const Order&)> orderSelected) {
  _pool.ReleaseAll();
  _menuIcon->SetSprite(menu->menuIcon);
  _titleText->SetText(Translate("UI/Menu/Name/" + menu->menuTitle));
  for (const Order& order : menu->orders) {
    const Handle<MenuItemUI> row = _pool.Get();
    // The pool may hand rows back in any order; moving each to the end as it is filled keeps them
    // in the menu's order.
    row->Owner().SetAsLastSibling();
    // Init before OpenItem, because Init empties the row.
    row->Init(orderSelected);
    row->OpenItem(order);
  }
  Show();
}

void OrderMenuUI::Hide() {
  // Can run while a row's OnClick is still on the stack, since choosing a dish leaves the counter,
  // which hides the menu. OnClick therefore does nothing with the row after it has called _select.
  _pool.ReleaseAll();
  UIElement::Hide();
}

}  // namespace hg
