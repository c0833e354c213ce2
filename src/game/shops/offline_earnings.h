#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/date_time.h"
#include "game/core/services.h"
#include "game/ui/ui_element.h"

namespace hg {

class Button;
class Image;
class Sprite;
class Text;

// One band of time away and what it pays.
struct OfflineRewardEntry {
  static void Describe(Type<OfflineRewardEntry>& type);

  TimeSpan Min() const { return TimeSpan::FromHours(minHours); }
  TimeSpan Max() const { return TimeSpan::FromHours(maxHours); }

  float minHours = 0;
  float maxHours = 0;
  int reward = 0;
  std::shared_ptr<Sprite> moneySprite;
};

class OfflineEarningRewardData final : public Asset {
 public:
  static constexpr const char* kResourcePath = "OfflineEarningRewardData";
  static void Describe(Type<OfflineEarningRewardData>& type);

  // The band that holds the time away; a time beyond the last band pays that band, one below every band or in a gap
  // between bands pays nothing.
  std::optional<OfflineRewardEntry> GetReward(TimeSpan offlineDuration) const;

  std::vector<OfflineRewardEntry> rewardEntries;
};

// Offers the money for the time away when a career starts again: the first panel that greets the player.
class OfflineEarningPopUp final : public UIElement {
 public:
  using ClaimHandler = std::function<void(int)>;

  static void Describe(Type<OfflineEarningPopUp>& type);
  OfflineEarningPopUp();

  void Initialize() override;
  // Hides at once, so that the greeting goes on, while there is nothing to offer.
  void Show() override;

  void ClaimButtonSubscriber(ClaimHandler normal, ClaimHandler ad);
  void SetAmount(int amount);
  void SetMoneyImage(std::shared_ptr<Sprite> sprite);
  // The offer stands for this start, with its buttons ready.
  void Offer();
  void Withdraw() { _canShowable = false; }
  bool CanShowable() const { return _canShowable; }

  void NormalClaimButtonClick(int claimCount);
  void AdClaimButtonClick(int claimCount);

 private:
  void Claim(const ClaimHandler& handler, int claimCount);

  Handle<Text> _amountText;
  Handle<Button> _claimButtonNormal;
  Handle<Button> _claimButtonAD;
  Handle<Image> _moneyImage;
  bool _canShowable = false;
  ClaimHandler _normalClaimButtonClicker;
  ClaimHandler _adClaimButtonClicker;
};

class IOfflineEarningManager : public IManager {
 public:
  // Real time since the career last started; negative at its first start.
  virtual TimeSpan GetLoginDeltaTime() const = 0;
};

// Measures the real time between two starts of a career, and pays a band of it once.
class OfflineEarningManager final : public Object, public IOfflineEarningManager, public IInGameManager {
 public:
  static constexpr const char* kContainerId = "OfflineEarning";
  static constexpr const char* kDataId = "LastLoginTime";

  void Initialize() override;
  Task<> InitializeOnGameStartAsync() override;

  TimeSpan GetLoginDeltaTime() const override;

  void OnNormalClaimButtonClick(int multipler);
  void OnAdClaimButtonClick(int multipler);

 private:
  void RewardCheck();
  void UpdateLoginTime();
  DateTime GetLastLoginTime() const;
  void CollectMoney(int amount);

  Handle<OfflineEarningPopUp> _offlineEarningPopUp;
  std::shared_ptr<OfflineEarningRewardData> _rewardData;
  std::optional<OfflineRewardEntry> _reward;
};

}  // namespace hg
