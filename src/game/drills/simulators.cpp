/*
 * Lets the player skip a drill and still be paid for it. The level panel's choice reaches the
 * button's UI, which shows the price and raises OnSimulate when pressed; the controller then takes
 * gems or a rewarded ad through Simulation::PayFor. Once that is settled, game time is moved on, a
 * score near the best is drawn, and the end panel both pays and lists the rewards. The level's
 * rest, the signals and the cards' locks follow in that order.
 */
#include "game/drills/simulators.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/quest_signals.h"
#include "game/core/signals.h"
#include "game/core/time/calendar.h"
#include "game/core/time/game_clock.h"
#include "game/drill_records/training_signals.h"
#include "game/drills/level_selection.h"
#include "game/drills/training_manager.h"
#include "game/player/player_system.h"
#include "game/services/ads/ads.h"
#include "game/services/remote_config/remote_config.h"
#include "game/services/watch_to_earn/watch_to_earn.h"
#include "game/ui/popups/floating_text_canvas.h"

namespace hg {
namespace {

// Read anew at each call: once for the label and again when he pays.
int TrainingSimulatorCost() {
  return RemoteConfig<ManuelSimulateConfig>().TrainingSimulatorCost;
}

}  // namespace

bool DefaultTimeSkipper::Skip() {
  const DateTime now = GameTime();
  // The whole span from now to its end is tested before the clock is touched, so a refusal leaves
  // the time as it was.
  if (Service<ICalendarManager>()->CheckReserved(now, now + _skipData.ToTimeSpan()).IsReserved) {
    return false;
  }
  // The arguments run from the smallest unit up, the reverse of SkipData's order: 1 day, 2 hours
  // and 30 minutes is passed as 30, 2, 1.
  GameClock()->PassTime(_skipData.Minutes, _skipData.Hours, _skipData.Days, 0, 0);
  return true;
}

// Gems go first. At a price of 5, a player with 7 gems isn't offered the free run even if the ad
// is claimable, while one with 3 is.
bool Simulation::IsFree(int gems) {
  return !PlayerExchange().HasDiamond(static_cast<float>(gems)) &&
         Service<IWatchToEarnManager>()->IsClaimable(WATCH_TO_EARN_KEY);
}

// Makes the same tests in the same order as IsFree, so the button's label and the payment agree as
// long as the balance and the offer haven't changed in between.
void Simulation::PayFor(int gems, std::function<void()> simulate, const Object& owner) {
  if (PlayerExchange().HasDiamond(static_cast<float>(gems))) {
    PlayerExchange().SpendDiamond(static_cast<float>(gems));
    simulate();
  } else if (Service<IWatchToEarnManager>()->IsClaimable(WATCH_TO_EARN_KEY)) {
    // The callback may run after this method has returned, so it takes `simulate` with it and is
    // bound to the owner.
    Service<IAdManager>()->ShowRewarded(Bind(&owner, [simulate = std::move(simulate)] {
      // The offer is claimed in the callback, so merely opening the ad doesn't use it up.
      Service<IWatchToEarnManager>()->Claim(WATCH_TO_EARN_KEY);
      simulate();
    }));
  } else {
    ShowToast(Translate("UIMobilePort/Shoppimg/NotEnoughGem"));
  }
}

float Simulation::DrawScore(float best, float offset) {
  // With a best of 40 and an offset of 10 the draw lies between 30 and 41, and the fraction is cut
  // off: 37.8 becomes 37.
  return std::trunc(Rng().Range(best - offset, best + 1));
}

void TrainingEndPanel::Describe(Type<TrainingEndPanel>& type) {
  using Self = TrainingEndPanel;
  type.Field("rewards", &Self::_parts).Field("mainTitleText", &Self::_mainTitleText);
  type.Field("subTitleText", &Self::_subTitleText).Field("scoreText", &Self::_scoreText);
  type.Field("bronzeRequirementText", &Self::_bronzeRequirementText);
  type.Field("silverRequirementText", &Self::_silverRequirementText);
  type.Field("goldRequirementText", &Self::_goldRequirementText);
  type.Field("returnToPracticeSelectionButton", &Self::_returnToPracticeSelectionButton);
  type.Field("rewardedButton", &Self::_rewardedButton);
  type.Method("Hide", &Self::Hide);
}
HG_REGISTER(TrainingEndPanel, Component)

void TrainingEndPanel::Show(const TrainingLevelData& level, float score) {
  Owner().SetActive(true);
  _isShowing = true;
  _isRewardedWatched = false;
  // WatchRewarded switches this button off after the bonus, so each showing has to bring it back.
  _rewardedButton->Owner().SetActive(true);
  // Show can run again without a Hide in between. Unsubscribing first keeps one handler on each
  // button; otherwise a single press would start two ads.
  _rewardedButton->Clicked.Unsubscribe(this);
  _rewardedButton->Clicked.Subscribe(this, &TrainingEndPanel::WatchRewarded);
  _returnToPracticeSelectionButton->Clicked.Unsubscribe(this);
  _returnToPracticeSelectionButton->Clicked.Subscribe(this, &TrainingEndPanel::Hide);
  _levelData = &level;
  _mainTitleText->SetText(level.Name.Text());
  _subTitleText->SetText(level.Name.Text());
  ShowThresholds(level, *_bronzeRequirementText, *_silverRequirementText, *_goldRequirementText);
  _scoreText->SetText(FormatScore(score));
  // The rewards are paid in this call, before they are listed.
  std::vector<std::shared_ptr<IReward>> rewards = CalculateRewards(score, level);
  if (level.Cost) {
    // Added for the listing only: CalculateRewards has already claimed the cost and leaves it out
    // of what it returns.
    rewards.push_back(level.Cost);
  }
  _listing.Show(_parts, rewards, level.SuccessPercentage(score), *this);
  // Asked after the listing has been given this run's rewards, since the answer depends on them.
  // With no bonus skill there is nothing for the ad to add.
  _rewardedButton->SetInteractable(_listing.HasBonusSkill());
}

// More than a calculation: it claims the medal's rewards and the level's cost, so a second call
// for the same run would pay and charge again.
std::vector<std::shared_ptr<IReward>> TrainingEndPanel::CalculateRewards(float score, const TrainingLevelData& level) {
  std::vector<std::shared_ptr<IReward>> rewards = level.RewardsOf(level.MedalFor(score));
  ClaimRewards(rewards);
  if (level.Cost) {
    level.Cost->ClaimReward();
  }
  return rewards;
}

void TrainingEndPanel::WatchRewarded() {
  // The bonus is given in the ad's callback, which also hides the button so that it can't be
  // earned twice in one showing.
  Service<IAdManager>()->ShowRewarded(Bind(this, [this] {
    _listing.GiveRewardedBonus();
    _rewardedButton->Owner().SetActive(false);
    _isRewardedWatched = true;
  }));
}

void TrainingEndPanel::Hide() {
  // The controller calls Hide whenever the selection panel disappears, whether or not a result is
  // open, so a closed panel has to be left alone.
  if (!_isShowing || !Owner().IsActiveSelf()) {
    return;
  }
  _listing.Clear();
  _isShowing = false;
  Owner().SetActive(false);
  _rewardedButton->Clicked.Unsubscribe(this);
  _returnToPracticeSelectionButton->Clicked.Unsubscribe(this);
}

void TrainingSimulatorUI::Describe(Type<TrainingSimulatorUI>& type) {
  using Self = TrainingSimulatorUI;
  type.Field("levelSelectionPanel", &Self::_levelSelectionPanel).Field("simulateButton", &Self::_simulateButton);
  type.Field("simulateButtonText", &Self::_simulateButtonText).Field("gemObject", &Self::_gemObject);
  type.Field("freeObject", &Self::_freeObject).Field("ticketObject", &Self::_ticketObject);
}
HG_REGISTER(TrainingSimulatorUI, Component)

void TrainingSimulatorUI::OnCreate() {
  _levelSelectionPanel->OnLevelSelected.Subscribe(this, &TrainingSimulatorUI::OnLevelSelected);
  _levelSelectionPanel->OnLockStatus.Subscribe(this, &TrainingSimulatorUI::OnLockStatus);
  _simulateButton->Clicked.Subscribe(this, &TrainingSimulatorUI::Pressed);
}

// The panel chooses its first level before it shows, so before this wakes up with it.
void TrainingSimulatorUI::OnEnable() {
  if (TrainingLevelData* level = _levelSelectionPanel->SelectedLevel()) {
    // Runs at each enabling, so the lock and the price are also refreshed when the button comes
    // back into view.
    OnLevelSelected(*level);
  }
}

void TrainingSimulatorUI::OnDestroy() {
  // The panel may be destroyed before this component.
  if (_levelSelectionPanel) {
    _levelSelectionPanel->OnLevelSelected.Unsubscribe(this);
    _levelSelectionPanel->OnLockStatus.Unsubscribe(this);
  }
}

void TrainingSimulatorUI::OnLockStatus(bool unlocked) {
  _locked = !unlocked;
  // Worked out again here because a best score may have changed since the level was selected. No
  // level, or a best below 1, counts as having none.
  _noHighScore = !_selectedLevel || BestScoreOf(*_selectedLevel) < 1;
  _simulateButton->SetInteractable(unlocked && !_noHighScore);
}

void TrainingSimulatorUI::OnLevelSelected(TrainingLevelData& level) {
  // Must be set before OnLockStatus is called below, which reads it.
  _selectedLevel = &level;
  _noHighScore = BestScoreOf(level) < 1;
  const TrainingLevelSelectionCard* card = _levelSelectionPanel->SelectedCard();
  // A level without a selected card counts as locked.
  _locked = !card || !card->IsUnlocked();
  // An unlocked level without a best score passes false here, so _locked ends up true and Pressed
  // refuses it as well.
  OnLockStatus(!_noHighScore && !_locked);
  ShowPrice();
}

void TrainingSimulatorUI::ShowPrice() const {
  const int cost = TrainingSimulatorCost();
  const bool free = Simulation::IsFree(cost);
  // Tickets are asked about only when the run is free. Exactly one of the three objects below is
  // therefore shown: gems, free or ticket.
  const bool ticket = free && Service<IAdManager>()->CanGiveRewardWithTicket();
  _gemObject->SetActive(!free);
  _freeObject->SetActive(free && !ticket);
  _ticketObject->SetActive(ticket);
  _simulateButtonText->SetText(free ? Translate(ticket ? "Training/SimulateTicket" : "Training/SimulateFree")
                                    : Translate("Training/Simulate", cost));
}

void TrainingSimulatorUI::Pressed() {
  // Tested apart from the button's own state, so OnSimulate is never raised without a level.
  if (!_locked && _selectedLevel) {
    OnSimulate.Raise(*_selectedLevel);
  }
}

void TrainingSimulatorController::Describe(Type<TrainingSimulatorController>& type) {
  using Self = TrainingSimulatorController;
  type.Field("trainingLevelSelectionPanel", &Self::_trainingLevelSelectionPanel).Field("endPanel", &Self::_endPanel);
  type.Field("simulatorUI", &Self::_simulatorUI).Field("minScoreOffset", &Self::_minScoreOffset);
}
HG_REGISTER(TrainingSimulatorController, Component)

void TrainingSimulatorController::OnCreate() {
  _timeSkipper = std::make_unique<DefaultTimeSkipper>();
  _simulatorUI->OnSimulate.Subscribe(this, &TrainingSimulatorController::OnSimulate);
  // The result belongs to the selection panel's screen and goes away with it.
  _trainingLevelSelectionPanel->OnVisible.Subscribe(this, [this](bool visible) {
    if (!visible) {
      _endPanel->Hide();
    }
  });
}

void TrainingSimulatorController::OnDestroy() {
  if (_trainingLevelSelectionPanel) {
    _trainingLevelSelectionPanel->OnVisible.Unsubscribe(this);
  }
}

void TrainingSimulatorController::OnSimulate(TrainingLevelData& level) {
  // Kept as a pointer, since the ad's callback may run later; the level data has to live until
  // then.
  const TrainingLevelData* simulated = &level;
  Simulation::PayFor(TrainingSimulatorCost(), Bind(this, [this, simulated] { Simulate(*simulated); }), *this);
}

// Like a run that was played: its time, its medal, its rest and its signals; but no best score.
void TrainingSimulatorController::Simulate(const TrainingLevelData& level) {
  // FromSpan keeps days, hours and minutes, so seconds in the level's span are dropped.
  _timeSkipper->SetTime(SkipData::FromSpan(level.SkippedTime()));
  _timeSkipper->Skip();
  const float score = Simulation::DrawScore(BestScoreOf(level), _minScoreOffset);
  // Pays as well as shows: the medal's rewards and the cost are claimed inside.
  _endPanel->Show(level, score);
  // The clock is read again after the skip, so the rest begins when the simulated run ends: two
  // hours skipped from 10:00 make it count from 12:00.
  TrainingCooldowns::SetUnlockDate(level, level.CooldownEndFrom(GameTime()));
  Signals().Raise(TrainingEnded{});
  // The first signal is the level's own, the second is common to all simulated drills.
  SendQuestSignal("Training", level.QuestCompleteSignalId);
  SendQuestSignal("Training", "CompleteTraining");
  // Comes after the unlock date is set, so that the cards are refreshed with the new rest in
  // place.
  _trainingLevelSelectionPanel->UpdateCardLockState();
}

}  // namespace hg
