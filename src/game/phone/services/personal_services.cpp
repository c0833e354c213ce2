/*
 * Sells timed services for money or diamonds, keeps the held ones in the save and draws them in
 * the app, in a list and on a canvas. A purchase goes from PersonalServiceCard to
 * PersonalServiceManager, which adds the offer's effects, records the end time, saves and raises
 * ActivePersonalServiceChanged; the list and the canvas redraw on that signal, while the app's
 * cards redraw through a callback. No timer runs in the manager: a service that runs out goes when
 * a card or row counting it down calls RemovePersonalService. The catalogue must be loaded before
 * any lookup.
 */
#include "game/phone/services/personal_services.h"

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/localization/localization.h"
#include "engine/reflect/json.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/data/data_container.h"
#include "game/core/helpers/text_format.h"
#include "game/core/time/game_clock.h"
#include "game/economy/finance/finance.h"
#include "game/phone/shell/phone.h"
#include "game/player/effects/timed_effects.h"
#include "game/player/exchange_manager.h"
#include "game/player/player_system.h"
#include "game/ui/popups/dynamic_request_popup.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"

namespace hg {
namespace {

// Whole seconds: a fraction of a second in an end time is dropped on saving.
constexpr const char* kEndTimePattern = "yyyy-MM-ddTHH:mm:ss";

// The saved form of a held service. It has no start time, so reading one back has to supply a
// start.
struct SavedService {
  static void Describe(Type<SavedService>& type) {
    type.Field("PersonalServiceType", &SavedService::PersonalServiceType).Field("Id", &SavedService::Id);
    type.Field("EndTimeString", &SavedService::EndTimeString);
  }
  int PersonalServiceType = 0;
  std::string Id;
  std::string EndTimeString;
};

struct SavedServices {
  static void Describe(Type<SavedServices>& type) {
    type.Field("PersonalServiceSaveDatas", &SavedServices::PersonalServiceSaveDatas);
  }
  std::vector<SavedService> PersonalServiceSaveDatas;
};

}  // namespace

void PersonalServiceStat::Describe(Type<PersonalServiceStat>& type) {
  type.Field("LocalizedDescriptionKey", &PersonalServiceStat::LocalizedDescriptionKey);
  type.Field("addValue", &PersonalServiceStat::addValue);
}

void PersonalServiceData::Describe(Type<PersonalServiceData>& type) {
  using Self = PersonalServiceData;
  type.Field("Id", &Self::Id)
      .Field("Name", &Self::Name)
      .Field("Icon", &Self::Icon)
      .Field("ActiveIcon", &Self::ActiveIcon);
  type.Field("CurrencyType", &Self::CurrencyType).Field("Price", &Self::Price).Field("Duration", &Self::Duration);
  type.Field("TimeChangeType", &Self::TimeChangeType).Field("TimeChangeTypeKey", &Self::TimeChangeTypeKey);
  type.Field("Stats", &Self::Stats).Field("Effects", &Self::Effects);
}

void PersonalServiceTypeData::Describe(Type<PersonalServiceTypeData>& type) {
  // The data calls this field PersonalServiceType, while the member is Kind; a change of the
  // string would cut the link to existing data.
  type.Field("PersonalServiceType", &PersonalServiceTypeData::Kind)
      .Field("ActiveBG", &PersonalServiceTypeData::ActiveBG);
  type.Field("PersonalServices", &PersonalServiceTypeData::PersonalServices);
}

void PersonalServices::Describe(Type<PersonalServices>& type) {
  type.Field("personalServicesData", &PersonalServices::Kinds);
}
HG_REGISTER(PersonalServices, Asset)

std::vector<PersonalServiceSaveData> ReadPersonalServices(const std::string& text, DateTime now) {
  std::vector<PersonalServiceSaveData> held;
  if (Trim(text).empty()) {
    return held;
  }
  SavedServices saved;
  try {
    // Text that cannot be parsed costs the whole list, whereas a bad entry further down costs only
    // itself.
    saved = FromJson<SavedServices>(text, "PersonalServices");
  } catch (const Error& error) {
    LogError("The saved personal services cannot be read, so none are held: {}", error.what());
    return held;
  }
  for (const SavedService& entry : saved.PersonalServiceSaveDatas) {
    const std::optional<DateTime> end = DateTime::Parse(entry.EndTimeString);
    // The number is checked before the cast to the enum: 1 and 2 pass, while 0 or 3 skips the
    // entry.
    if (!end || entry.PersonalServiceType < 1 || entry.PersonalServiceType > 2) {
      LogError("A saved personal service \"{}\" ending \"{}\" is skipped.", entry.Id, entry.EndTimeString);
      continue;
    }
    // The time of loading stands as the start, so a progress bar runs from full at loading to
    // empty at the end. An end already passed is kept here, and the service goes when a card or
    // row next counts it down.
    held.push_back({static_cast<PersonalServiceType>(entry.PersonalServiceType), entry.Id, now, *end});
  }
  return held;
}

std::string WritePersonalServices(const std::vector<PersonalServiceSaveData>& held) {
  SavedServices saved;
  for (const PersonalServiceSaveData& service : held) {
    saved.PersonalServiceSaveDatas.push_back(
        {static_cast<int>(service.Kind), service.Id, service.EndTime.ToString(kEndTimePattern)});
  }
  return ToJson(saved, JsonStyle::Plain);
}

Task<> PersonalServiceManager::InitializeOnGameStartAsync() {
  // Loaded before the signal, because its listeners look up offers in the catalogue as they
  // redraw.
  _catalogue = LoadRequired<PersonalServices>("PersonalServices");
  const std::string text = Service<IDataContainerManager>()->GetStringData(kContainer, kContainer, "");
  _held = ReadPersonalServices(text, GameTime());
  ActivePersonalServiceChanged.Raise();
  return {};
}

const std::vector<PersonalServiceTypeData>& PersonalServiceManager::GetAllPersonalServiceData() const {
  return _catalogue->Kinds;
}

// Returns null for an unknown kind, with a log entry, and for an unknown id without one. The
// pointer leads into the catalogue and is not the caller's to free.
const PersonalServiceData* PersonalServiceManager::GetPersonalServiceData(PersonalServiceType kind,
                                                                          const std::string& id) const {
  const auto entry = std::ranges::find(_catalogue->Kinds, kind, &PersonalServiceTypeData::Kind);
  if (entry == _catalogue->Kinds.end()) {
    LogError("Personal service type {} not found in personal services data", EnumName(kind));
    return nullptr;
  }
  const auto offer = std::ranges::find(entry->PersonalServices, id, &PersonalServiceData::Id);
  return offer == entry->PersonalServices.end() ? nullptr : &*offer;
}

bool PersonalServiceManager::IsPersonalServiceActive(PersonalServiceType kind, const std::string& id) const {
  const PersonalServiceSaveData* held = GetActive(kind);
  return held && held->Id == id;
}

bool PersonalServiceManager::HasAlreadyPersonalService(PersonalServiceType kind) const {
  return GetActive(kind) != nullptr;
}

const PersonalServiceTypeData* PersonalServiceManager::GetPersonalServiceTypeData(PersonalServiceType kind) const {
  const auto entry = std::ranges::find(_catalogue->Kinds, kind, &PersonalServiceTypeData::Kind);
  return entry == _catalogue->Kinds.end() ? nullptr : &*entry;
}

// Finds the first held service of the kind, ended or not, since no time is compared. The pointer
// leads into _held and can go stale as soon as a purchase or removal changes that vector.
const PersonalServiceSaveData* PersonalServiceManager::GetActive(PersonalServiceType kind) const {
  const auto held = std::ranges::find(_held, kind, &PersonalServiceSaveData::Kind);
  return held == _held.end() ? nullptr : &*held;
}

bool PersonalServiceManager::CanBuyPersonalService(PersonalServiceType kind, const std::string& id) const {
  const PersonalServiceData* offer = GetPersonalServiceData(kind, id);
  if (!offer) {
    return false;
  }
  // Any currency other than Money is paid in diamonds.
  return offer->CurrencyType == ServiceCurrency::Money ? Service<IFinanceManager>()->HasMoney(offer->Price)
                                                       : PlayerExchange().HasDiamond(offer->Price);
}

// Replaces the kind's held service with the new one, so that one of a kind is held at a time.
// Offer and funds are checked first, and a refusal there leaves the held service in place. The
// signal goes out last, when the list and the save already hold the new service.
bool PersonalServiceManager::TryBuyPersonalService(PersonalServiceType kind, const std::string& id) {
  const PersonalServiceData* offer = GetPersonalServiceData(kind, id);
  if (!offer) {
    return false;
  }
  if (!CanBuyPersonalService(kind, id)) {
    ShowToast(Translate(offer->CurrencyType == ServiceCurrency::Money ? "UI/Shopping/NotEnoughMoney"
                                                                      : "UIMobilePort/Shoppimg/NotEnoughGem"));
    return false;
  }
  if (const PersonalServiceSaveData* held = GetActive(kind)) {
    // The id is copied because the removal erases the entry that held points to. The removal also
    // saves and raises the signal, so listeners see the list once without either service.
    RemovePersonalService(kind, std::string(held->Id));
  }
  for (const std::shared_ptr<EffectBase>& effect : offer->Effects) {
    // The player gets a copy, and the catalogue's own effect stays a template for the next
    // purchase.
    PlayerEffectController().AddEffect(effect->Copy());
  }
  if (offer->CurrencyType == ServiceCurrency::Money) {
    Service<IFinanceManager>()->TrySpendMoney(
        {TransactionTopic::Match, offer->Price, Translate("UI/Shopping/Bought_4", offer->Name, offer->Price)});
  } else {
    PlayerExchange().SpendDiamond(offer->Price);
  }
  const DateTime now = GameTime();
  // The end counts from now and not from the replaced service's end, so time left on that one is
  // lost.
  _held.push_back({kind, id, now, AddTime(now, offer->Duration, offer->TimeChangeType)});
  Save();
  ActivePersonalServiceChanged.Raise();
  return true;
}

// By the effects' ids, so that a service loaded from a save takes back the raise it brought.
void PersonalServiceManager::RemovePersonalService(PersonalServiceType kind, const std::string& id) {
  const auto held = std::ranges::find_if(
      _held, [&](const PersonalServiceSaveData& service) { return service.Kind == kind && service.Id == id; });
  // A card and a row can both notice the same end; the second call finds nothing here and neither
  // saves nor signals.
  if (held == _held.end()) {
    return;
  }
  // An offer that has left the catalogue has no effects to look up, but its entry is still erased
  // below.
  if (const PersonalServiceData* offer = GetPersonalServiceData(kind, id)) {
    for (const std::shared_ptr<EffectBase>& effect : offer->Effects) {
      PlayerEffectController().RemoveEffect(effect->EffectID);
    }
  }
  _held.erase(held);
  Save();
  ActivePersonalServiceChanged.Raise();
}

void PersonalServiceManager::Save() const {
  LogInfo("Save personal services");
  // The whole list is written as one text each time, so a change to _held has to be followed by
  // this call to reach the save.
  Service<IDataContainerManager>()->SetData(kContainer, kContainer, WritePersonalServices(_held));
}

void PersonalServiceCard::Describe(Type<PersonalServiceCard>& type) {
  using Self = PersonalServiceCard;
  type.Field("nameText", &Self::_nameText).Field("icon", &Self::_icon).Field("priceText", &Self::_priceText);
  type.Field("durationText", &Self::_durationText).Field("remainingText", &Self::_remainingText);
  type.Field("rewardsText", &Self::_rewardsText).Field("purchasePart", &Self::_purchasePart);
  type.Field("purchasedPart", &Self::_purchasedPart).Field("buyButton", &Self::_buyButton);
}
HG_REGISTER(PersonalServiceCard, Component)

void PersonalServiceCard::OnCreate() {
  _buyButton->Clicked.Subscribe(this, &PersonalServiceCard::OnBuy);
}

// Fills a pooled card for one offer, so everything that depends on the offer is set again here.
// The purchased part shows only when the held service of this kind is this very offer; another
// held service of the kind leaves the purchase part showing.
void PersonalServiceCard::Initialize(PersonalServiceType kind, const PersonalServiceData& offer,
                                     std::function<void()> update) {
  _kind = kind;
  _id = offer.Id;
  _update = std::move(update);
  Owner().SetName(offer.Id);
  _nameText->SetText(offer.Name);
  _icon->SetSprite(offer.Icon);
  _priceText->SetText(offer.CurrencyType == ServiceCurrency::Money ? ToCurrency(ToText(offer.Price))
                                                                   : fmt::format("{:g} 💎", offer.Price));
  _durationText->SetText(fmt::format("{:g} {}", offer.Duration, Translate(offer.TimeChangeTypeKey)));
  std::string rewards;
  for (const std::shared_ptr<EffectBase>& effect : offer.Effects) {
    // Of the effects, only a salary raise gets a line. Its percentage is stored as a fraction, so
    // 0.15 is shown as %15.
    if (const auto* raise = dynamic_cast<const SalaryIncreaseEffect*>(effect.get())) {
      rewards += fmt::format("{}  <b>%{:g}</b>\n", Translate("UIMobilePort/Tablet/PersonalServices/SalaryIncrease"),
                             raise->EffectPercentage * 100);
    }
  }
  for (const PersonalServiceStat& stat : offer.Stats) {
    rewards += fmt::format("{}  <b>+{:g} {}</b>\n", Translate(stat.LocalizedDescriptionKey), stat.addValue,
                           Translate("UIMobilePort/Tablet/PersonalServices/Points"));
  }
  _rewardsText->SetText(std::string(Trim(rewards)));
  const Handle<IPersonaleServiceManager> services = Service<IPersonaleServiceManager>();
  const PersonalServiceSaveData* held = services->GetActive(kind);
  _isHeld = held && held->Id == offer.Id;
  _endTime = _isHeld ? held->EndTime : DateTime();
  _purchasePart->SetActive(!_isHeld);
  _purchasedPart->SetActive(_isHeld);
  // Starts at the full interval, so the first update writes the time left at once instead of
  // leaving an old text for half a second.
  _timer = 0.5f;
}

// Every half second: the time left, and at its end the service goes.
void PersonalServiceCard::OnUpdate() {
  if (!_isHeld || (_timer += Time::Delta()) < 0.5f) {
    return;
  }
  _timer = 0;
  const TimeSpan remaining = _endTime - GameTime();
  if (remaining.TotalMinutes() <= 0) {
    // Cleared before the calls below, because the redraw may give this card a new offer and set
    // the flag again.
    _isHeld = false;
    Service<IPersonaleServiceManager>()->RemovePersonalService(_kind, _id);
    // The app draws its cards again, this one among them, so the call works on a copy.
    if (const std::function<void()> update = _update) {
      update();
    }
    return;
  }
  _remainingText->SetText(GetDigitalTimeTextWithDays(remaining));
}

void PersonalServiceCard::OnBuy() {
  const Handle<IPersonaleServiceManager> services = Service<IPersonaleServiceManager>();
  // A held service of the kind, be it another offer or this one, asks for confirmation first.
  // Funds are then checked by TryBuyPersonalService, after the player confirms.
  if (services->HasAlreadyPersonalService(_kind)) {
    UI().GetElement<DynamicRequestPopup>(UIIDs::kDynamicRequestPopup)
        ->Show({"",
                Translate("UI/PersonelService/Replace"),
                {{ToUpper(Translate("Common/Cancel")), [] {}},
                 {ToUpper(Translate("Common/Confirm")), [this] { Buy(); }}}});
  } else if (services->CanBuyPersonalService(_kind, _id)) {
    Buy();
  } else {
    ShowToast(Translate("UI/DecorationPanel/Not enough money"));
  }
}

void PersonalServiceCard::Buy() {
  // A refusal for lack of funds has already shown its message, and the redraw suits either
  // outcome.
  Service<IPersonaleServiceManager>()->TryBuyPersonalService(_kind, _id);
  if (const std::function<void()> update = _update) {
    update();
  }
}

void PersonalServicesApp::Describe(Type<PersonalServicesApp>& type) {
  type.Field("layouts", &PersonalServicesApp::_layouts).Field("cardTemplate", &PersonalServicesApp::_cardTemplate);
}
HG_REGISTER(PersonalServicesApp, BaseApp)

void PersonalServicesApp::Initialize(std::shared_ptr<PhoneAppData> appData, Handle<PhoneAppIconButton> appButton,
                                     IPlayerController& owner, ShowNotificationAction showNotification) {
  BaseApp::Initialize(std::move(appData), appButton, owner, std::move(showNotification));
  // One pool for each kind, so its cards stay under that kind's layout. UpdateUI draws from these
  // pools and therefore comes last.
  for (const auto& [kind, layout] : _layouts) {
    _cards.emplace(kind, Pool<PersonalServiceCard>(_cardTemplate, layout));
  }
  UpdateUI();
}

// Drawn again after each purchase and whenever a held service runs out.
void PersonalServicesApp::UpdateUI() {
  for (auto& [kind, cards] : _cards) {
    cards.ReleaseAll();
  }
  for (const PersonalServiceTypeData& kind : Service<IPersonaleServiceManager>()->GetAllPersonalServiceData()) {
    const auto cards = _cards.find(kind.Kind);
    if (cards == _cards.end()) {
      continue;
    }
    for (const PersonalServiceData& offer : kind.PersonalServices) {
      const Handle<PersonalServiceCard> card = cards->second.Get();
      // Pooled cards can come back in any order; moving each to the end restores the catalogue's
      // order.
      card->Owner().SetAsLastSibling();
      card->Initialize(kind.Kind, offer, [this] { UpdateUI(); });
    }
  }
}

void ActivePersonalService::Describe(Type<ActivePersonalService>& type) {
  using Self = ActivePersonalService;
  type.Field("background", &Self::_background).Field("icon", &Self::_icon).Field("nameText", &Self::_nameText);
  type.Field("timeText", &Self::_timeText);
}
HG_REGISTER(ActivePersonalService, Component)

void ActivePersonalService::Initialize(const PersonalServiceTypeData& kind, const PersonalServiceData& offer) {
  _kind = kind.Kind;
  _id = offer.Id;
  Owner().SetName(offer.Id);
  _background->SetColor(kind.ActiveBG);
  _icon->SetSprite(offer.ActiveIcon ? offer.ActiveIcon : offer.Icon);
  _nameText->SetText(offer.Name);
  const PersonalServiceSaveData* held = Service<IPersonaleServiceManager>()->GetActive(_kind);
  // Without a held service the end is now, so the first tick stops the count.
  _endTime = held ? held->EndTime : GameTime();
  StartShowing();
}

// The time shows at once; an end that has passed is noticed at the next frame, outside the list's drawing.
void ActivePersonalService::StartShowing() {
  _isCounting = true;
  // Set to the full interval, so that the next update already calls Tick, however short the frame.
  _timer = 0.5f;
  _timeText->SetText(GetDigitalTimeTextWithDays(std::max(_endTime - GameTime(), TimeSpan())));
}

void ActivePersonalService::OnUpdate() {
  if (_isCounting && (_timer += Time::Delta()) >= 0.5f) {
    _timer = 0;
    Tick();
  }
}

// At the end the service goes, and the list that shows this row draws itself again.
void ActivePersonalService::Tick() {
  const TimeSpan remaining = _endTime - GameTime();
  if (remaining.TotalMinutes() <= 0) {
    // Stopped before the removal, whose signal redraws the list and may start this same row for
    // another service; clearing the flag afterwards would halt that new count.
    _isCounting = false;
    Service<IPersonaleServiceManager>()->RemovePersonalService(_kind, _id);
    return;
  }
  _timeText->SetText(GetDigitalTimeTextWithDays(remaining));
}

void PersonalServiceUI::Describe(Type<PersonalServiceUI>& type) {
  type.Field("rowParent", &PersonalServiceUI::_rowParent).Field("rowTemplate", &PersonalServiceUI::_rowTemplate);
  type.Field("emptyNote", &PersonalServiceUI::_emptyNote);
}
HG_REGISTER(PersonalServiceUI, Component)

void PersonalServiceUI::OnEnable() {
  if (const Handle<IPersonaleServiceManager> services = FindService<IPersonaleServiceManager>()) {
    services->ActivePersonalServiceChanged.Subscribe(this, &PersonalServiceUI::UpdateServices);
    // Changes made while this was disabled sent no word here, so the list is also drawn at once.
    UpdateServices();
  }
}

void PersonalServiceUI::OnDisable() {
  if (const Handle<IPersonaleServiceManager> services = FindService<IPersonaleServiceManager>()) {
    services->ActivePersonalServiceChanged.Unsubscribe(this);
  }
}

void PersonalServiceUI::UpdateServices() {
  if (!_hasPool) {
    _rows = Pool<ActivePersonalService>(_rowTemplate, _rowParent);
    _hasPool = true;
  }
  _rows.ReleaseAll();
  const IPersonaleServiceManager& services = *Service<IPersonaleServiceManager>();
  // A copy: a row that finds its service over changes the list.
  const std::vector<PersonalServiceSaveData> held = services.GetActivePersonalServices();
  for (const PersonalServiceSaveData& service : held) {
    const PersonalServiceTypeData* kind = services.GetPersonalServiceTypeData(service.Kind);
    const PersonalServiceData* offer = services.GetPersonalServiceData(service.Kind, service.Id);
    // A held service whose kind or offer is not in the catalogue gets no row, which is why the
    // empty note goes by the rows in use and not by the held list.
    if (kind && offer) {
      const Handle<ActivePersonalService> row = _rows.Get();
      row->Owner().SetAsLastSibling();
      row->Initialize(*kind, *offer);
    }
  }
  if (_emptyNote) {
    _emptyNote->SetActive(_rows.InUse().empty());
  }
}

void PersonalServiceUIField::Describe(Type<PersonalServiceUIField>& type) {
  using Self = PersonalServiceUIField;
  type.Field("iconImage", &Self::_iconImage).Field("fillImage", &Self::_fillImage).Field("button", &Self::_button);
}
HG_REGISTER(PersonalServiceUIField, Component)

void PersonalServiceUIField::Initialize(std::shared_ptr<Sprite> icon, DateTime startTime, DateTime endTime,
                                        std::function<void()> onOver, std::function<void()> onClick) {
  _iconImage->SetSprite(std::move(icon));
  _startTime = startTime;
  _endTime = endTime;
  OnOver = std::move(onOver);
  _onClick = std::move(onClick);
  // A field initialized again without being disabled in between would otherwise answer one click
  // twice.
  _button->Clicked.Unsubscribe(this);
  _button->Clicked.Subscribe(this, [this] {
    if (_onClick) {
      _onClick();
    }
  });
  _isRunning = true;
  // Draws the bar at once. For a service that is already over this calls onOver before Initialize
  // returns.
  OnFixedUpdate();
}

// The bar shows the share of the service's time still to come.
void PersonalServiceUIField::OnFixedUpdate() {
  if (!_isRunning) {
    return;
  }
  // The lower limit keeps the division below from dividing by zero when start and end coincide.
  // With four hours in all and one left, the bar is filled to 0.25.
  const double total = std::max((_endTime - _startTime).TotalSeconds(), 0.0001);
  const double remaining = std::max((_endTime - GameTime()).TotalSeconds(), 0.0);
  if (remaining <= 0) {
    // Cleared first, so that the end is reported once even though the callback hands this field
    // back to its pool. The field itself removes no service; it only tells its owner.
    _isRunning = false;
    if (const std::function<void()> over = OnOver) {
      over();
    }
    return;
  }
  _fillImage->SetFillAmount(static_cast<float>(std::clamp(remaining / total, 0.0, 1.0)));
}

void PersonalServiceUIField::OnDisable() {
  _button->Clicked.Unsubscribe(this);
  _isRunning = false;
}

void PersonelServiceOnPacksCanvas::Describe(Type<PersonelServiceOnPacksCanvas>& type) {
  using Self = PersonelServiceOnPacksCanvas;
  type.Field("fieldParent", &Self::_fieldParent).Field("fieldTemplate", &Self::_fieldTemplate);
  type.Field("baseField", &Self::_baseField);
  type.Method("PersonalServiceAppOpen", &Self::PersonalServiceAppOpen);
}
HG_REGISTER(PersonelServiceOnPacksCanvas, Component)

void PersonelServiceOnPacksCanvas::OnCreate() {
  _fields = Pool<PersonalServiceUIField>(_fieldTemplate, _fieldParent);
  _hasPool = true;
}

void PersonelServiceOnPacksCanvas::OnEnable() {
  if (const Handle<IPersonaleServiceManager> services = FindService<IPersonaleServiceManager>()) {
    services->ActivePersonalServiceChanged.Subscribe(this, &PersonelServiceOnPacksCanvas::OnChanged);
  }
  OnChanged();
}

void PersonelServiceOnPacksCanvas::OnDisable() {
  if (const Handle<IPersonaleServiceManager> services = FindService<IPersonaleServiceManager>()) {
    services->ActivePersonalServiceChanged.Unsubscribe(this);
  }
}

// The panel comes up once the first days are over.
void PersonelServiceOnPacksCanvas::OnFixedUpdate() {
  if (_isWaitingForPrologue && !GameClock()->IsPrologueTime()) {
    // OnChanged works out the waiting flag anew, so this runs once when the prologue ends and then
    // stays quiet.
    OnChanged();
  }
}

// Null when there is no player or when the player's phone is not a Phone; callers treat both as
// having none.
Phone* PersonelServiceOnPacksCanvas::GetPhone() const {
  const Handle<IPlayerController> player = PlayerSystem().GetPlayerController();
  return player ? dynamic_cast<Phone*>(player->GetPhone()) : nullptr;
}

void PersonelServiceOnPacksCanvas::OnChanged() {
  if (_hasPool) {
    _fields.ReleaseAll();
  }
  CreateServiceFields();
}

// Nothing shows before the first day's training; without a phone there is no app to lead to.
void PersonelServiceOnPacksCanvas::CreateServiceFields() {
  const Handle<IPersonaleServiceManager> services = FindService<IPersonaleServiceManager>();
  const bool hasPhone = GetPhone() != nullptr;
  _isWaitingForPrologue = GameClock()->IsPrologueTime();
  if (!services || !hasPhone || _isWaitingForPrologue) {
    _baseField->SetActive(false);
    return;
  }
  const std::vector<PersonalServiceSaveData> held = services->GetActivePersonalServices();
  // Set before any field is made, since Initialize can report an ended service at once and OnOver
  // counts down from this number.
  _activeCount = static_cast<int>(held.size());
  _baseField->SetActive(held.empty());
  for (const PersonalServiceSaveData& service : held) {
    const PersonalServiceData* offer = services->GetPersonalServiceData(service.Kind, service.Id);
    if (!offer) {
      continue;
    }
    const Handle<PersonalServiceUIField> field = _fields.Get();
    field->Owner().SetAsLastSibling();
    field->Initialize(
        offer->ActiveIcon ? offer->ActiveIcon : offer->Icon, service.StartTime, service.EndTime,
        [this, raw = field.Get()] {
          _fields.Release(Handle<PersonalServiceUIField>(raw));
          OnOver();
        },
        [this] { PersonalServiceAppOpen(); });
  }
}

void PersonelServiceOnPacksCanvas::OnOver() {
  // With two services, the first end leaves 1 and changes nothing; the second leaves 0 and brings
  // back the base field, provided there is a phone.
  if (--_activeCount < 1 && _baseField) {
    LogWarning("all its over");
    _baseField->SetActive(GetPhone() != nullptr);
  }
}

void PersonelServiceOnPacksCanvas::PersonalServiceAppOpen() {
  Phone* phone = GetPhone();
  // A phone already in use is left as it is, so a click does not pull the player out of another
  // app.
  if (!phone || phone->IsActive()) {
    return;
  }
  phone->Show();
  phone->OpenApp("personalServicesApp");
}

}  // namespace hg
