/*
 * Pays money for the real time between two starts of a career. At game start the manager measures
 * the time since the stored login, picks the matching reward band, prepares the popup with it and
 * then stores the new login time. The popup shows only while an offer stands; a claim spends the
 * offer and calls back into the manager, which pays at once or after a rewarded ad.
 */
#include "game/shops/offline_earnings.h"

#include "engine/assets/assets.h"
#include "engine/base/time.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/data/data_container.h"
#include "game/player/player_system.h"
#include "game/services/ads/ads.h"
#include "game/ui/panel_sequence.h"
#include "game/ui/ui_manager.h"

namespace hg {

void OfflineRewardEntry::Describe(Type<OfflineRewardEntry>& type) {
  type.Field("minHours", &OfflineRewardEntry::minHours).Field("maxHours", &OfflineRewardEntry::maxHours);
  type.Field("reward", &OfflineRewardEntry::reward).Field("moneySprite", &OfflineRewardEntry::moneySprite);
}

void OfflineEarningRewardData::Describe(Type<OfflineEarningRewardData>& type) {
  type.Field("rewardEntries", &OfflineEarningRewardData::rewardEntries);
}
HG_REGISTER(OfflineEarningRewardData, Asset)

std::optional<OfflineRewardEntry> OfflineEarningRewardData::GetReward(TimeSpan offlineDuration) const {
  for (const OfflineRewardEntry& entry : rewardEntries) {
    // The lower bound belongs to the band and the upper one does not: with bands of 1 to 4 and 4
    // to 8 hours, exactly 4 hours falls in the second. Where bands overlap, the earlier entry
    // wins.
    if (entry.Min() <= offlineDuration && offlineDuration < entry.Max()) {
      return entry;
    }
  }
  // Relies on the longest band standing last in the list. With bands of 1 to 4 and 4 to 8 hours,
  // 12 hours away pays the second.
  if (!rewardEntries.empty() && offlineDuration >= rewardEntries.back().Max()) {
    return rewardEntries.back();
  }
  return std::nullopt;
}

OfflineEarningPopUp::OfflineEarningPopUp()
    : UIElement(UIIDs::kOfflineEarningPopUp, UIType::Popup, {.freesPointer = true}) {}

void OfflineEarningPopUp::Describe(Type<OfflineEarningPopUp>& type) {
  using Self = OfflineEarningPopUp;
  type.Field("amountText", &Self::_amountText).Field("claimButtonNormal", &Self::_claimButtonNormal);
  type.Field("claimButtonAD", &Self::_claimButtonAD).Field("moneyImage", &Self::_moneyImage);
  type.Method("NormalClaimButtonClick", &Self::NormalClaimButtonClick);
  type.Method("AdClaimButtonClick", &Self::AdClaimButtonClick);
}
HG_REGISTER(OfflineEarningPopUp, UIElement)

void OfflineEarningPopUp::Initialize() {
  Service<IPanelSequentialViewer>()->AddElement(PanelSequentialViewerKeys::kFirstViewer, *this, 0);
}

void OfflineEarningPopUp::Show() {
  if (!_canShowable) {
    // Hidden already: Hidden tells the greeting to go on.
    Hidden.Raise(*this);
    return;
  }
  UIElement::Show();
}

// Replaces the earlier handlers, so a further start does not make one claim pay twice.
void OfflineEarningPopUp::ClaimButtonSubscriber(ClaimHandler normal, ClaimHandler ad) {
  _normalClaimButtonClicker = std::move(normal);
  _adClaimButtonClicker = std::move(ad);
}

void OfflineEarningPopUp::SetAmount(int amount) {
  if (_amountText) {
    _amountText->SetText(std::to_string(amount));
  }
}

void OfflineEarningPopUp::SetMoneyImage(std::shared_ptr<Sprite> sprite) {
  if (_moneyImage) {
    _moneyImage->SetSprite(std::move(sprite));
  }
}

// Enables the buttons again, because the claim of an earlier start left them disabled.
void OfflineEarningPopUp::Offer() {
  _claimButtonNormal->SetInteractable(true);
  _claimButtonAD->SetInteractable(true);
  _canShowable = true;
}

void OfflineEarningPopUp::NormalClaimButtonClick(int claimCount) {
  Claim(_normalClaimButtonClicker, claimCount);
}

void OfflineEarningPopUp::AdClaimButtonClick(int claimCount) {
  Claim(_adClaimButtonClicker, claimCount);
}

// Both buttons end here and share one flag, so claiming through either uses up the offer for the
// other. The flag is cleared before the handler runs, so a click arriving meanwhile does nothing.
void OfflineEarningPopUp::Claim(const ClaimHandler& handler, int claimCount) {
  if (!_canShowable) {
    return;
  }
  // One claim for each time away: the popup does not come back with a later greeting.
  _canShowable = false;
  if (handler) {
    handler(claimCount);
  }
  _claimButtonNormal->SetInteractable(false);
  _claimButtonAD->SetInteractable(false);
  Hide();
}

void OfflineEarningManager::Initialize() {
  _rewardData = Load<OfflineEarningRewardData>(OfflineEarningRewardData::kResourcePath);
  _offlineEarningPopUp = UI().GetElement<OfflineEarningPopUp>(UIIDs::kOfflineEarningPopUp);
}

Task<> OfflineEarningManager::InitializeOnGameStartAsync() {
  // The check must come first: it reads the stored login time that UpdateLoginTime overwrites, and
  // in the other order the time away would be close to zero.
  RewardCheck();
  UpdateLoginTime();
  return {};
}

void OfflineEarningManager::UpdateLoginTime() {
  Service<IDataContainerManager>()->SetData(kContainerId, kDataId, Time::UtcNow());
}

// With nothing stored, the far-future default makes the time away negative, which lies below a
// band starting at 0 hours, so a first start gets no offer.
DateTime OfflineEarningManager::GetLastLoginTime() const {
  return Service<IDataContainerManager>()->GetDateTimeData(kContainerId, kDataId, DateTime::MaxValue());
}

TimeSpan OfflineEarningManager::GetLoginDeltaTime() const {
  return Time::UtcNow() - GetLastLoginTime();
}

void OfflineEarningManager::RewardCheck() {
  if (!_offlineEarningPopUp) {
    return;
  }
  // Clears an offer left unclaimed from an earlier start, so the early return below cannot leave
  // it standing.
  _offlineEarningPopUp->Withdraw();
  _reward = _rewardData ? _rewardData->GetReward(GetLoginDeltaTime()) : std::nullopt;
  // A band that pays zero or less is treated like no band at all.
  if (!_reward || _reward->reward <= 0) {
    return;
  }
  _offlineEarningPopUp->ClaimButtonSubscriber(Bind(this, &OfflineEarningManager::OnNormalClaimButtonClick),
                                              Bind(this, &OfflineEarningManager::OnAdClaimButtonClick));
  _offlineEarningPopUp->SetAmount(_reward->reward);
  _offlineEarningPopUp->SetMoneyImage(_reward->moneySprite);
  // Comes last, once the handlers, amount and picture are in place.
  _offlineEarningPopUp->Offer();
}

void OfflineEarningManager::OnNormalClaimButtonClick(int multipler) {
  if (_reward) {
    // The multiplier is the claim count handed over by the popup: 2 with a reward of 50 pays 100.
    CollectMoney(multipler * _reward->reward);
  }
}

void OfflineEarningManager::OnAdClaimButtonClick(int multipler) {
  if (!_reward) {
    return;
  }
  // Worked out before the ad starts, so the callback pays what was offered even if _reward has
  // changed by then.
  const int amount = multipler * _reward->reward;
  Service<IAdManager>()->ShowRewarded(Bind(this, [this, amount] { CollectMoney(amount); }));
}

void OfflineEarningManager::CollectMoney(int amount) {
  // Straight to the money, with no bank entry and no money event.
  PlayerSystem().ExchangeManager().EarnMoney(static_cast<float>(amount));
  LogInfo("Offline earnings: {} paid", amount);
  // Claim hides the popup too, so a callback that arrives after the ad may find it already hidden.
  if (_offlineEarningPopUp && _offlineEarningPopUp->IsVisible()) {
    _offlineEarningPopUp->Hide();
  }
}

}  // namespace hg
