/*
 * Draws the store's products as cards and hands a tap on the buy button to the card's owner.
 * Initialize copies the product into the card, fills its texts and pictures and ends in Check,
 * which asks the store whether the product can be bought and sets the price line and the button
 * from the answer. Purchase raises OnPurchase with two callbacks that both lead back to Check, so
 * the card is redrawn however the purchase ends. Derived cards run the base Initialize first and
 * then overwrite or add to what it drew; pack cards also spread the product's elements over their
 * element views.
 */
#include "game/services/store/store_cards.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/base/text.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/time/time_utilities.h"
#include "game/economy/items/item_data.h"
#include "game/economy/items/item_templates.h"
#include "game/player/effects/timed_effects.h"
#include "game/player/exchange_manager.h"
#include "game/player/player_system.h"
#include "game/player/stats/modifiers.h"
#include "game/player/stats/stat_kinds.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"

namespace hg {
namespace {

// A stat value is divided by this to fill its bar, so 5 gives 0.25 and 20 gives 1.
constexpr float kStatBarScale = 20;
constexpr Vec2 kSmallElement{120, 120};
constexpr Vec2 kBigElement{200, 200};
constexpr float kSmallDescriptionSize = 32;
constexpr float kBigDescriptionSize = 40;

// Real money by its code; the game's own money, diamonds and the rest by their picture, so that a price says in what.
std::string PriceLabel(const PriceBlock& price) {
  // The amount string goes in front of the number: "USD" with 5 reads "USD 5". It wins over the
  // currency's picture, which is then not looked up.
  if (!price.AmountString.empty()) {
    return fmt::format("{} {}", price.AmountString, ToText(price.Amount));
  }
  const std::shared_ptr<Sprite> currency = CurrencyExtension::GetSprite(price.Currency);
  // Without a path the sprite tag would have nothing to name, so the bare number is shown.
  if (!currency || currency->AssetPath().empty()) {
    return ToText(price.Amount);
  }
  return fmt::format("<sprite=\"{}\"> {}", currency->AssetPath(), ToText(price.Amount));
}

// Serves the log line in Check. The switch has no default, so a compiler that warns about
// unhandled enumerators points here when a result is added.
const char* CheckName(PurchaseCheckResult result) {
  switch (result) {
    case PurchaseCheckResult::Success:
      return "Success";
    case PurchaseCheckResult::Failed:
      return "Failed";
    case PurchaseCheckResult::AlreadyPurchased:
      return "AlreadyPurchased";
    case PurchaseCheckResult::NotAvailable:
      return "NotAvailable";
    case PurchaseCheckResult::TimeLimit:
      return "TimeLimit";
  }
  return "";
}

// Only the first good of a product counts for the amount line. A product without goods gives 0,
// which MoneyStoreProduct turns into an empty text.
float FirstAmount(const ListOfProductBlock& product) {
  return product.listOfProductBlocks.empty() ? 0 : product.listOfProductBlocks.front().amount;
}

}  // namespace

void BaseStoreProduct::Describe(Type<BaseStoreProduct>& type) {
  using Self = BaseStoreProduct;
  type.Field("nameText", &Self::_nameText).Field("descriptionText", &Self::_descriptionText);
  type.Field("amountText", &Self::_amountText).Field("priceText", &Self::_priceText);
  type.Field("icon", &Self::_icon).Field("backgroundImage", &Self::_backgroundImage);
  type.Field("purchaseButton", &Self::_purchaseButton).Field("timeFormat", &Self::_timeFormat);
  type.Method("Purchase", &Self::Purchase);
}
HG_REGISTER(BaseStoreProduct, Component)

void BaseStoreProduct::OnCreate() {
  if (_purchaseButton) {
    _purchaseButton->Clicked.Subscribe(this, [this] { Purchase(); });
  }
}

// Text handles are optional on a card: one that is not set is skipped, so callers need no check of
// their own.
void BaseStoreProduct::SetText(const Handle<Text>& text, const std::string& value) {
  if (text) {
    text->SetText(value);
  }
}

void BaseStoreProduct::ShowToast(const std::string& term) const {
  hg::ShowToast(Translate(term));
}

void BaseStoreProduct::Initialize(const ListOfProductBlock& model) {
  // The card keeps its own copy, since the store's products are valid only until the next career
  // loads while Purchase and later checks still read the model. It must be set before Check, which
  // gives up without one.
  _model = model;
  SetText(_nameText, Translate(model.localizedName));
  SetText(_descriptionText, Translate(model.localizedDescription));
  SetText(_amountText, ToText(FirstAmount(model)));
  if (_icon) {
    _icon->SetSprite(model.icon);
  }
  // The icon is set even when the product has none, but the background changes only when the
  // product brings one; otherwise the card's present picture stays.
  if (_backgroundImage && model.backgroundImage) {
    _backgroundImage->SetSprite(model.backgroundImage);
  }
  // Check is virtual, so an override such as the one in CleatsStoreProduct already runs here,
  // before the derived Initialize has done its own part.
  Check();
}

void BaseStoreProduct::Purchase() {
  if (!_model) {
    return;
  }
  const PriceBlock& price = _model->priceBlock;
  // Only a price in diamonds is tested here. If the player cannot meet it, the product's own toast
  // appears and the owner is not asked; other currencies go straight on to the owner.
  if (price.Currency == Currency::Gem && !PlayerExchange().HasDiamond(price.Amount)) {
    ShowToast(_model->localizedToastMessage);
    return;
  }
  LogInfo("Purchase {}", _model->id);
  // Turned off before the event is raised, so that a second tap cannot start another purchase
  // while the first is pending. The order matters: if a callback runs during Raise, its Check sets
  // the button anew, and switching it off afterwards would undo that.
  if (_purchaseButton) {
    _purchaseButton->SetInteractable(false);
  }
  if (OnPurchase.HasSubscribers()) {
    // Completion goes through the virtual HandlePurchaseComplete, where a derived card can add its
    // own message. Failure needs only a fresh Check, which turns the button on again if the
    // product can still be bought.
    OnPurchase.Raise(*_model, Bind(this, [this] { HandlePurchaseComplete(); }), Bind(this, [this] { Check(); }));
  }
}

void BaseStoreProduct::Check() {
  if (!_model) {
    LogWarning("Model is null {}", Owner().Name());
    return;
  }
  const std::string& id = _model->id;
  LogInfo("Model ID: {}", id);
  _lastCheck = Service<IIAPManager>()->CanPurchase(id);
  LogInfo("Purchase Result of : {} / {}", id, CheckName(_lastCheck.Result));
  // Stays false for a cooldown, an unavailable product and one already bought; only the default
  // branch can turn the button on.
  bool interactable = false;
  switch (_lastCheck.Result) {
    case PurchaseCheckResult::TimeLimit:
      SetText(_priceText, GetDigitalTimeTextHours(_lastCheck.TimeLeft));
      // Check has several callers, and without this flag each call during a cooldown would start
      // another chain of timers. One pending recheck is enough, because it calls Check, which
      // schedules the next while the limit lasts.
      if (!_recheckScheduled) {
        _recheckScheduled = true;
        hg::Run(*this, RecheckAfterCooldownSecond());
      }
      break;
    case PurchaseCheckResult::NotAvailable:
      SetText(_priceText, Translate("UIMobilePort/Shop/Not Available"));
      break;
    case PurchaseCheckResult::AlreadyPurchased:
      SetText(_priceText, Translate("UIMobilePort/Shop/Purchased"));
      break;
    // Success and Failed both land here and show the price. A Dollar price is written out even
    // when its amount is 0; in another currency 0 reads "FREE".
    default: {
      const PriceBlock& price = _model->priceBlock;
      const bool priced = price.Currency == Currency::Dollar || price.Amount > 0;
      SetText(_priceText, priced ? PriceLabel(price) : "FREE");
      interactable = _model->isAvailable;
    }
  }
  if (_purchaseButton) {
    _purchaseButton->SetInteractable(interactable);
  }
}

Task<> BaseStoreProduct::RecheckAfterCooldownSecond() {
  co_await DelayRealtime(Seconds(1));
  // Cleared before Check, which would otherwise take this recheck for one still pending, schedule
  // no other and leave the countdown standing.
  _recheckScheduled = false;
  Check();
}

void BaseStoreProduct::HandlePurchaseComplete() {
  Check();
}

void BoosterStoreProduct::Describe(Type<BoosterStoreProduct>& type) {
  type.Field("durationText", &BoosterStoreProduct::_durationText);
}
HG_REGISTER(BoosterStoreProduct, BaseStoreProduct)

std::string BoosterStoreProduct::GetName(const std::string& name) {
  // Everything from the first digit on is dropped: "SPEED2x" is cut to "SPEED" and then becomes
  // "Speed". Without a digit the search gives npos, and substr keeps the whole name.
  std::string letters = name.substr(0, name.find_first_of("0123456789"));
  for (size_t i = 0; i < letters.size(); ++i) {
    // The cast is needed because std::toupper and std::tolower are undefined for negative values
    // other than EOF, and a plain char may be negative.
    const auto letter = static_cast<unsigned char>(letters[i]);
    letters[i] = static_cast<char>(i == 0 ? std::toupper(letter) : std::tolower(letter));
  }
  return letters;
}

void BoosterStoreProduct::Initialize(const ListOfProductBlock& model) {
  // The base must draw first, as the lines below replace its texts: the name comes from the
  // product's raw name instead of the translated one, and an amount of 3 reads "x3".
  BaseStoreProduct::Initialize(model);
  SetText(_nameText, GetName(model.name));
  SetText(_amountText, "x" + ToText(FirstAmount(model)));
  SetText(_durationText, Translate(model.localizedDuration));
}

void CleatsStoreProduct::Describe(Type<CleatsStoreProduct>& type) {
  using Self = CleatsStoreProduct;
  type.Field("itemVendor", &Self::_itemVendor).Field("diamondIcon", &Self::_diamondIcon);
  type.Field("positioningIcon", &Self::_positioningIcon).Field("shootingIcon", &Self::_shootingIcon);
  type.Field("dribblingIcon", &Self::_dribblingIcon).Field("techniqueIcon", &Self::_techniqueIcon);
  type.Field("positioningText", &Self::_positioningText).Field("shootingText", &Self::_shootingText);
  type.Field("dribblingText", &Self::_dribblingText).Field("techniqueText", &Self::_techniqueText);
  type.Field("positioningElement", &Self::_positioningElement).Field("shootingElement", &Self::_shootingElement);
  type.Field("dribblingElement", &Self::_dribblingElement).Field("techniqueElement", &Self::_techniqueElement);
}
HG_REGISTER(CleatsStoreProduct, BaseStoreProduct)

void CleatsStoreProduct::Initialize(const ListOfProductBlock& model) {
  BaseStoreProduct::Initialize(model);
  // Ties a stat's type to its label and views, so that one loop serves every stat. The handles are
  // references to the card's own fields.
  struct StatRow {
    const TypeInfo& stat;
    const char* term;
    Handle<GameObject>& element;
    Handle<Image>& bar;
    Handle<Text>& text;
  };
  StatRow rows[] = {
      {TypeOf<PositioningStat>(), "UIMobilePort/Shop/Positioning", _positioningElement, _positioningIcon,
       _positioningText},
      {TypeOf<ShootingStat>(), "UIMobilePort/Shop/Shooting", _shootingElement, _shootingIcon, _shootingText},
      {TypeOf<DribblingStat>(), "UIMobilePort/Shop/Dribbling", _dribblingElement, _dribblingIcon, _dribblingText},
      {TypeOf<TechniqueStat>(), "UIMobilePort/Shop/Technique", _techniqueElement, _techniqueIcon, _techniqueText}};
  // Hidden first because a card can be reused: a stat the new boots lack, or an early return
  // below, must not leave the previous pair's bar on screen.
  for (StatRow& row : rows) {
    if (row.element) {
      row.element->SetActive(false);
    }
  }
  const std::shared_ptr<ItemData> item = _itemVendor ? _itemVendor->Get(model.id) : nullptr;
  if (!item) {
    LogWarning("The boots {} are not in the boot room.", model.id);
    return;
  }
  SetText(_nameText, item->LocalizedDisplayName());
  if (_icon) {
    _icon->SetSprite(item->Icon);
  }
  // Only the first effect of the shoes is read. An item without a prefab, one that is not shoes,
  // shoes without effects or an effect of another type all give null here, and the rows stay
  // hidden.
  const auto* shoes = dynamic_cast<const ShoesItem*>(item->VirtualItemPrefab.get());
  const auto* effect = shoes && !shoes->Effects().empty()
                           ? dynamic_cast<const ModifierEffect*>(shoes->Effects().front().get())
                           : nullptr;
  if (!effect) {
    return;
  }
  for (StatRow& row : rows) {
    // Stats are matched by the address of their type record. The first modifier of the stat
    // decides: if it is not a FloatStatModifier the row stays hidden, even when a later one would
    // fit.
    const auto first = std::ranges::find_if(effect->Modifiers, [&row](const std::shared_ptr<IModifier>& modifier) {
      return modifier && modifier->StatType.GetType() == &row.stat;
    });
    const auto* value =
        first == effect->Modifiers.end() ? nullptr : dynamic_cast<const FloatStatModifier*>(first->get());
    if (!value) {
      continue;
    }
    if (row.element) {
      row.element->SetActive(true);
    }
    if (row.bar) {
      row.bar->SetFillAmount(value->Value / kStatBarScale);
    }
    SetText(row.text, fmt::format("{}:<color=yellow>{}</color=yellow>", Translate(row.term), ToText(value->Value)));
  }
}

void CleatsStoreProduct::Check() {
  BaseStoreProduct::Check();
  // Runs after the base Check because it reads the result stored there. The diamond accompanies a
  // price in diamonds, during a cooldown too, and goes once the boots are bought.
  if (_diamondIcon && _model) {
    _diamondIcon->SetActive(_model->priceBlock.Currency == Currency::Gem &&
                            LastCheck().Result != PurchaseCheckResult::AlreadyPurchased);
  }
}

void CurrencyStoreProduct::Describe(Type<CurrencyStoreProduct>& type) {
  type.Field("isEnergy", &CurrencyStoreProduct::_isEnergy);
}
HG_REGISTER(CurrencyStoreProduct, BaseStoreProduct)

void CurrencyStoreProduct::HandlePurchaseComplete() {
  // This override replaces the base version, so it has to call Check itself; without it the button
  // would stay off after a purchase.
  Check();
  if (_isEnergy) {
    ShowToast("UIMobilePort/EnergyAddedToInventory");
  }
}

void MoneyStoreProduct::Initialize(const ListOfProductBlock& model) {
  BaseStoreProduct::Initialize(model);
  if (FirstAmount(model) == 0) {
    SetText(_amountText, "");
  }
}
HG_REGISTER(MoneyStoreProduct, CurrencyStoreProduct)

void TicketStoreProduct::Initialize(const ListOfProductBlock& model) {
  BaseStoreProduct::Initialize(model);
  const std::string name = Translate(model.localizedName);
  // The endless ticket has no meaningful count, so its name stands alone; other tickets put the
  // first good's amount in front of the name.
  SetText(_amountText, model.id == kEndlessTicketId ? name : ToText(FirstAmount(model)) + name);
}
HG_REGISTER(TicketStoreProduct, CurrencyStoreProduct)

void PackElement::Describe(Type<PackElement>& type) {
  using Self = PackElement;
  type.Field("rectTransform", &Self::_rectTransform).Field("productDescription", &Self::_productDescription);
  type.Field("productImage", &Self::_productImage).Field("discountGameObject", &Self::_discountGameObject);
  type.Field("discountText", &Self::_discountText);
}
HG_REGISTER(PackElement, Component)

void PackElement::Initialize(const PackElementData& data, int currentCount, int totalCount, bool setPosition) {
  if (_productImage) {
    _productImage->SetSprite(data.icon);
  }
  if (_productDescription) {
    _productDescription->SetText(data.Description);
  }
  if (_discountGameObject) {
    _discountGameObject->SetActive(data.discount);
    // A lone element is drawn at the big size, so its badge is doubled; with two or more it keeps
    // a scale of 1.
    _discountGameObject->SetLocalScale(Vec3(totalCount < 2 ? 2.0f : 1.0f));
  }
  if (_discountText) {
    _discountText->SetText(fmt::format("%{}", data.discountValue));
  }
  // When false, the view keeps the size, font and place it already has, as the subscription cards
  // ask for.
  if (setPosition) {
    SizeCompensator(totalCount > 1 ? ProductSizeType::Small : ProductSizeType::Big);
    Placer(currentCount, totalCount);
  }
}

void PackElement::SizeCompensator(ProductSizeType sizeType) {
  const bool small = sizeType == ProductSizeType::Small;
  if (_rectTransform) {
    _rectTransform->SetSize(small ? kSmallElement : kBigElement);
  }
  if (_productDescription) {
    _productDescription->SetFontSize(small ? kSmallDescriptionSize : kBigDescriptionSize);
  }
}

void PackElement::Placer(int index, int totalCount) {
  // The outer index is the number of elements less one, the inner one the element's place less
  // one: the third of three is kPositions[2][2], at {0, -50}. Counts above four or an index out of
  // range fall back to {0, 0}.
  static const std::vector<std::vector<Vec2>> kPositions = {{{0, 25}},
                                                            {{0, 125}, {0, -53}},
                                                            {{-70, 120}, {70, 120}, {0, -50}},
                                                            {{-70, 120}, {70, 120}, {-70, -50}, {70, -50}}};
  Vec2 position{0, 0};
  if (totalCount >= 1 && totalCount <= std::ssize(kPositions) && index >= 1 && index <= totalCount) {
    position = kPositions[totalCount - 1][index - 1];
  }
  if (_rectTransform) {
    _rectTransform->SetAnchoredPosition(position);
  }
}

void PackStoreProductBase::Describe(Type<PackStoreProductBase>& type) {
  type.Field("packElements", &PackStoreProductBase::_packElements);
}
HG_REGISTER(PackStoreProductBase, BaseStoreProduct)

int PackStoreProductBase::InitializeElements(bool setPosition) {
  // Views beyond the new product's elements would otherwise still show those of the product drawn
  // before.
  for (const Handle<PackElement>& view : _packElements) {
    if (view) {
      view->Owner().SetActive(false);
    }
  }
  const std::vector<PackElementData>& elements = _model->packProductElements;
  const int count = static_cast<int>(elements.size());
  if (count > std::ssize(_packElements)) {
    LogWarning("The card {} shows {} of the {} elements of {}.", Owner().Name(), _packElements.size(), count,
               _model->id);
  }
  for (int i = 0; i < count && i < std::ssize(_packElements); ++i) {
    if (const Handle<PackElement>& view = _packElements[i]) {
      view->Owner().SetActive(true);
      view->Initialize(elements[i], i + 1, count, setPosition);
    }
  }
  // This is the product's own count, not the number of views shown: six elements on four views
  // answer 6.
  return count;
}

void PackStoreProduct::Initialize(const ListOfProductBlock& model) {
  BaseStoreProduct::Initialize(model);
  // A pack that lists nothing to picture, such as the roll of tickets, shows its own picture instead.
  const bool pictured = InitializeElements(true) > 0;
  if (_icon) {
    _icon->Owner().SetActive(!pictured);
  }
}
HG_REGISTER(PackStoreProduct, PackStoreProductBase)

void SubscriptionCard::Describe(Type<SubscriptionCard>& type) {
  type.Field("rect", &SubscriptionCard::_rect);
}
HG_REGISTER(SubscriptionCard, PackStoreProductBase)

void SubscriptionCard::SetSize(int count) {
  if (_rect) {
    // Exactly one element gives the narrow card; any other count, 0 included, gives the wide one.
    _rect->SetSize(count == 1 ? Vec2{395, 660} : Vec2{672, 660});
  }
}

void SubscriptionStoreProduct::Initialize(const ListOfProductBlock& model) {
  BaseStoreProduct::Initialize(model);
  // The base Initialize has to come first, since InitializeElements reads the model it stores.
  SetSize(InitializeElements(false));
}
HG_REGISTER(SubscriptionStoreProduct, SubscriptionCard)

void SubscriptionStoreProductInPopUp::Initialize(const ListOfProductBlock& model) {
  BaseStoreProduct::Initialize(model);
  InitializeElements(false);
}
HG_REGISTER(SubscriptionStoreProductInPopUp, SubscriptionCard)

void ShopPorter::Describe(Type<ShopPorter>& type) {
  type.Method("OpenShop", &ShopPorter::OpenShop);
}
HG_REGISTER(ShopPorter, Component)

void ShopPorter::OpenShop(int index) {
  UI().OpenUI(UIIDs::kShopCanvas);
  if (const Handle<IShopTabs> tabs = UI().GetElement(UIIDs::kShopCanvas).As<IShopTabs>()) {
    tabs->OpenTab(index);
  }
}

}  // namespace hg
