#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/reflect/enum.h"
#include "engine/render/sprite.h"
#include "engine/scene/pool.h"
#include "game/core/services.h"
#include "game/core/time/time_utilities.h"
#include "game/phone/shell/phone_app.h"

namespace hg {

class Button;
class EffectBase;
class Image;
class Text;

enum class PersonalServiceType { None, Manager, Trainer };
HG_ENUM(PersonalServiceType, None, Manager, Trainer)

enum class ServiceCurrency { Money, Diamond };
HG_ENUM(ServiceCurrency, Money, Diamond)

// A line of a service's card: what it is said to do for the player. It is shown only.
struct PersonalServiceStat {
  static void Describe(Type<PersonalServiceStat>& type);
  std::string LocalizedDescriptionKey;
  float addValue = 0;
};

// One offer: a manager or a trainer for a span of game time, for money or diamonds, and the raises he brings.
struct PersonalServiceData {
  static void Describe(Type<PersonalServiceData>& type);

  std::string Id;
  std::string Name;
  std::shared_ptr<Sprite> Icon;
  // Shown in the lists of held services; the icon when there is none.
  std::shared_ptr<Sprite> ActiveIcon;
  ServiceCurrency CurrencyType = ServiceCurrency::Money;
  float Price = 0;
  float Duration = 1;
  TimeChangeTypes TimeChangeType = TimeChangeTypes::Day;
  std::string TimeChangeTypeKey;
  std::vector<PersonalServiceStat> Stats;
  std::vector<std::shared_ptr<EffectBase>> Effects;  // Salary raises.
};

struct PersonalServiceTypeData {
  static void Describe(Type<PersonalServiceTypeData>& type);
  PersonalServiceType Kind = PersonalServiceType::None;
  // The colour behind a held service of this kind.
  Color ActiveBG = Color::White();
  std::vector<PersonalServiceData> PersonalServices;
};

// The people the player can hire, by kind.
class PersonalServices final : public Asset {
 public:
  static void Describe(Type<PersonalServices>& type);
  std::vector<PersonalServiceTypeData> Kinds;
};

// A service the player holds.
struct PersonalServiceSaveData {
  PersonalServiceType Kind = PersonalServiceType::None;
  std::string Id;
  DateTime StartTime;
  DateTime EndTime;
};

// The people the player hires: at most one of each kind, each raising his salary while he is held.
class IPersonaleServiceManager : public IManager {
 public:
  // Null for an offer that does not exist.
  virtual const PersonalServiceData* GetPersonalServiceData(PersonalServiceType kind, const std::string& id) const = 0;
  virtual const std::vector<PersonalServiceTypeData>& GetAllPersonalServiceData() const = 0;
  virtual bool IsPersonalServiceActive(PersonalServiceType kind, const std::string& id) const = 0;
  virtual bool HasAlreadyPersonalService(PersonalServiceType kind) const = 0;
  virtual bool CanBuyPersonalService(PersonalServiceType kind, const std::string& id) const = 0;
  // Replaces a held service of the same kind. False, with a toast, when he cannot pay.
  virtual bool TryBuyPersonalService(PersonalServiceType kind, const std::string& id) = 0;
  virtual void RemovePersonalService(PersonalServiceType kind, const std::string& id) = 0;
  // Null for a service that is not held.
  virtual const PersonalServiceSaveData* GetActive(PersonalServiceType kind) const = 0;
  // Null for a kind the catalogue does not have.
  virtual const PersonalServiceTypeData* GetPersonalServiceTypeData(PersonalServiceType kind) const = 0;
  virtual const std::vector<PersonalServiceSaveData>& GetActivePersonalServices() const = 0;

  Event<> ActivePersonalServiceChanged;
};

class PersonalServiceManager final : public Object, public IPersonaleServiceManager, public IInGameManager {
 public:
  static constexpr const char* kContainer = "PersonalServices";

  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override { _held.clear(); }

  const PersonalServiceData* GetPersonalServiceData(PersonalServiceType kind, const std::string& id) const override;
  const std::vector<PersonalServiceTypeData>& GetAllPersonalServiceData() const override;
  bool IsPersonalServiceActive(PersonalServiceType kind, const std::string& id) const override;
  bool HasAlreadyPersonalService(PersonalServiceType kind) const override;
  bool CanBuyPersonalService(PersonalServiceType kind, const std::string& id) const override;
  bool TryBuyPersonalService(PersonalServiceType kind, const std::string& id) override;
  void RemovePersonalService(PersonalServiceType kind, const std::string& id) override;
  const PersonalServiceSaveData* GetActive(PersonalServiceType kind) const override;
  const PersonalServiceTypeData* GetPersonalServiceTypeData(PersonalServiceType kind) const override;
  const std::vector<PersonalServiceSaveData>& GetActivePersonalServices() const override { return _held; }

 private:
  void Save() const;

  std::shared_ptr<PersonalServices> _catalogue;
  std::vector<PersonalServiceSaveData> _held;  // In the order bought.
};

// The saved text of the held services. A damaged text or end time is logged and skipped.
std::vector<PersonalServiceSaveData> ReadPersonalServices(const std::string& text, DateTime now);
std::string WritePersonalServices(const std::vector<PersonalServiceSaveData>& held);

// A card of the services app: the offer, its price, span and raises, and either its buy button or its countdown.
class PersonalServiceCard final : public Component {
 public:
  static void Describe(Type<PersonalServiceCard>& type);
  void Initialize(PersonalServiceType kind, const PersonalServiceData& offer, std::function<void()> update);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnBuy();
  void Buy();

  Handle<Text> _nameText;
  Handle<Image> _icon;
  Handle<Text> _priceText;
  Handle<Text> _durationText;
  Handle<Text> _remainingText;
  Handle<Text> _rewardsText;
  Handle<GameObject> _purchasePart;
  Handle<GameObject> _purchasedPart;
  Handle<Button> _buyButton;
  PersonalServiceType _kind = PersonalServiceType::None;
  std::string _id;
  bool _isHeld = false;
  DateTime _endTime;
  float _timer = 0;
  std::function<void()> _update;
};

// The services app: every offer of every kind, held ones counting down.
class PersonalServicesApp final : public BaseApp {
 public:
  static void Describe(Type<PersonalServicesApp>& type);
  void Initialize(std::shared_ptr<PhoneAppData> appData, Handle<PhoneAppIconButton> appButton, IPlayerController& owner,
                  ShowNotificationAction showNotification) override;
  void OnOpened() override { UpdateUI(); }
  void OnClosed() override {}
  void UpdateUI();

 private:
  std::map<PersonalServiceType, Handle<GameObject>> _layouts;
  Handle<PersonalServiceCard> _cardTemplate;
  std::map<PersonalServiceType, Pool<PersonalServiceCard>> _cards;
};

// A held service in the status list: who, and the time he has left. The row ends the service when it runs out.
class ActivePersonalService final : public Component {
 public:
  static void Describe(Type<ActivePersonalService>& type);
  void Initialize(const PersonalServiceTypeData& kind, const PersonalServiceData& offer);
  void StartShowing();

 private:
  void OnUpdate() override;
  void OnDisable() override { _isCounting = false; }
  void Tick();

  Handle<Image> _background;
  Handle<Image> _icon;
  Handle<Text> _nameText;
  Handle<Text> _timeText;
  PersonalServiceType _kind = PersonalServiceType::None;
  std::string _id;
  DateTime _endTime;
  float _timer = 0;
  bool _isCounting = false;
};

// Every service the player holds, one row each, kept current while shown.
class PersonalServiceUI final : public Component {
 public:
  static void Describe(Type<PersonalServiceUI>& type);
  void UpdateServices();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Handle<GameObject> _rowParent;
  Handle<ActivePersonalService> _rowTemplate;
  Handle<GameObject> _emptyNote;
  Pool<ActivePersonalService> _rows;
  bool _hasPool = false;
};

// A held service on the HUD: its icon over a bar that drains from its start to its end. Tapped, it opens the app.
class PersonalServiceUIField final : public Component {
 public:
  static void Describe(Type<PersonalServiceUIField>& type);
  void Initialize(std::shared_ptr<Sprite> icon, DateTime startTime, DateTime endTime, std::function<void()> onOver,
                  std::function<void()> onClick);

  // Raised once, as the time runs out.
  std::function<void()> OnOver;

 private:
  void OnFixedUpdate() override;
  void OnDisable() override;

  Handle<Image> _iconImage;
  Handle<Image> _fillImage;
  Handle<Button> _button;
  DateTime _startTime;
  DateTime _endTime;
  std::function<void()> _onClick;
  bool _isRunning = false;
};

// The HUD's panel of held services, with a field that leads to the services app while none is held.
class PersonelServiceOnPacksCanvas final : public Component {
 public:
  static void Describe(Type<PersonelServiceOnPacksCanvas>& type);
  void CreateServiceFields();
  void OnChanged();
  void OnOver();
  void PersonalServiceAppOpen();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFixedUpdate() override;
  Phone* GetPhone() const;

  Handle<GameObject> _fieldParent;
  Handle<PersonalServiceUIField> _fieldTemplate;
  Handle<GameObject> _baseField;
  Pool<PersonalServiceUIField> _fields;
  bool _hasPool = false;
  int _activeCount = 0;
  bool _isWaitingForPrologue = false;
};

}  // namespace hg
