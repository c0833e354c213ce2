/*
 * Drives the panels of a drill scene, from the start button through countdown, play and pause to
 * the rewards at the end. The canvas controller finds panels by id and keeps the list of those
 * shown, and the panels ask it for the next one. Pressing start shows the countdown, and its end
 * raises the signal that starts the drill. The end panel pays nothing for the medal itself: it
 * lists rewards already claimed, fills the medal bar and offers an ad bonus and two ways out.
 * Cursor and pause requests are made in a panel's own name, so the panel that made them has to
 * take them back.
 */
#include "game/drills/training_panels.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/helpers/sprite_library.h"
#include "game/core/quest_signals.h"
#include "game/core/runtime/cursor_service.h"
#include "game/core/signals.h"
#include "game/drill_records/training_signals.h"
#include "game/drills/level_selection.h"
#include "game/drills/training_manager.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_rewards.h"
#include "game/services/ads/ad_break.h"
#include "game/services/ads/ads.h"
#include "game/services/analytics/analytics.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/xp_level_up_popup.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/input/inputs.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

constexpr char kMapScene[] = "MapScene";
constexpr char kTrainingArea[] = "TrainingArea";

// The skills that the ad's bonus raises.
Handle<FloatStat> BonusSkill(const IReward& reward) {
  const std::string type = reward.StatTypeString();
  if (type != "Positioning" && type != "Dribbling" && type != "Shooting" && type != "Technique") {
    return nullptr;
  }
  // These two kinds of reward carry the stat they raise. A reward of another kind gets null, and
  // so no bonus, even when its type name passed the test above.
  const SerializableType* stat = nullptr;
  if (const auto* xp = dynamic_cast<const FloatStatXpReward*>(&reward)) {
    stat = &xp->Stat;
  } else if (const auto* change = dynamic_cast<const FloatStatBaseChangeReward*>(&reward)) {
    stat = &change->Stat;
  }
  return stat ? PlayerStatController().GetStat(*stat).As<FloatStat>() : nullptr;
}

// Outlives the drill's scene, so that the toast comes once the map is there.
Task<> LeaveClosedArea() {
  co_await Service<IWorldSetupManager>()->LoadSetup(kMapScene, true);
  ShowToast("Training area is currently closed.");
}

// "+5" becomes "+8" for 3; a text that is no whole number stays.
void RaiseWholeValue(Text& text, int count) {
  std::string_view value = text.GetText();
  // std::from_chars does not accept a leading plus, so it is cut off before parsing and written
  // back with the sum.
  if (value.starts_with('+')) {
    value.remove_prefix(1);
  }
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // The whole text has to be a number: "1.5" stops at the point and "5%" at the sign, so both stay
  // as they are. A number too big for an int reports an error and stays too.
  if (error == std::errc() && end == value.data() + value.size() && !value.empty()) {
    text.SetText(fmt::format("+{}", number + count));
  }
}

}  // namespace

void UIPanel::Describe(Type<UIPanel>& /*type*/) {}
HG_REGISTER(UIPanel, Component)

void TrainingCanvasController::Describe(Type<TrainingCanvasController>& type) {
  type.Field("panels", &TrainingCanvasController::_panels);
}
HG_REGISTER(TrainingCanvasController, Component, IWorldSystemToGameWorld)

void TrainingCanvasController::Init() {
  // Every panel gets its controller here, hidden ones included, so that each can be shown later by
  // its id.
  for (const Handle<UIPanel>& panel : _panels) {
    panel->Initialize(*this);
  }
}

Handle<UIPanel> TrainingCanvasController::Find(std::string_view id) const {
  for (const Handle<UIPanel>& panel : _panels) {
    if (panel && panel->GetID() == id) {
      return panel;
    }
  }
  return nullptr;
}

void TrainingCanvasController::ShowPanel(UIPanel& panel) {
  // Listed before Show runs, so IsShown already answers true from inside it. The object is
  // switched on last, after the panel has set itself up.
  _activePanels.emplace_back(&panel);
  panel.Show();
  panel.Owner().SetActive(true);
}

void TrainingCanvasController::HidePanel(UIPanel& panel) {
  panel.Hide();
  panel.Owner().SetActive(false);
  // Removes every entry of this panel, so one that was shown twice is off the list after a single
  // hide.
  std::erase_if(_activePanels, [&panel](const Handle<UIPanel>& active) { return active.Get() == &panel; });
}

void TrainingCanvasController::HideAllPanels() {
  // The list is emptied before the walk, so a panel whose Hide shows or hides another does not
  // change the vector under the loop. Panels destroyed in the meantime are skipped.
  for (const Handle<UIPanel>& panel : std::exchange(_activePanels, {})) {
    if (panel) {
      panel->Hide();
      panel->Owner().SetActive(false);
    }
  }
}

bool TrainingCanvasController::IsShown(std::string_view id) const {
  return std::ranges::any_of(_activePanels,
                             [id](const Handle<UIPanel>& panel) { return panel && panel->GetID() == id; });
}

void StartPanel::Describe(Type<StartPanel>& type) {
  type.Field("startButton", &StartPanel::_startButton).Field("tutorialObject", &StartPanel::_tutorialObject);
  type.Field("buttonAnimDelay", &StartPanel::_buttonAnimDelay);
}
HG_REGISTER(StartPanel, UIPanel)

void StartPanel::Initialize(TrainingCanvasController& controller) {
  UIPanel::Initialize(controller);
  _startButton->Clicked.Subscribe(this, &StartPanel::StartPressed);
  CursorService::FreeCursorRequest(this);
  CursorService::ShowCursorRequest(this);
  // Called directly and not through ShowPanel, so this call does not put the panel on the
  // controller's active list. Hiding it through the controller works all the same, as there is
  // just no entry to erase.
  Show();
}

void StartPanel::StartPressed() {
  CursorService::HideCursorRequest(this);
  CursorService::LockCursorRequest(this);
  Signals().Raise(TrainingStartPressed{});
  // The button stays in sight until the delay below is over, and a second press in that time would
  // raise the start signal and show the countdown again.
  _startButton->SetInteractable(false);
  if (_tutorialObject) {
    _tutorialObject->SetActive(false);
  }
  _controller->Show<CountdownPanel>(UIIDs::kTrainingCountdownPanel);
  PlaySound("UIClick");
  // Leaves the button time for its animation while the countdown is already up. The tween is kept
  // so that OnDestroy can stop it.
  _delayTween = DelayedCall(this, _buttonAnimDelay, [this] { _controller->HidePanel(*this); });
}

void StartPanel::OnDestroy() {
  _delayTween.Kill();
  CursorService::RemoveLockCursorRequest(this);
  CursorService::RemoveVisibilityCursorRequest(this);
}

void CountdownPanel::Describe(Type<CountdownPanel>& type) {
  type.Field("text", &CountdownPanel::_text).Field("countdownTime", &CountdownPanel::_countdownTime);
}
HG_REGISTER(CountdownPanel, UIPanel)

void CountdownPanel::Initialize(TrainingCanvasController& controller) {
  UIPanel::Initialize(controller);
  _timer.Reset(_countdownTime);
  _timer.OnTimerStop.Subscribe(this, &CountdownPanel::TimerStopped);
  _oneSecondCounter.Reset(1);
  // The counter starts itself again from its own stop event, which gives a sound each second until
  // TimerStopped or Hide cancels it.
  _oneSecondCounter.OnTimerStop.Subscribe(this, [this] {
    PlaySound("UIHover");
    _oneSecondCounter.Start();
  });
}

void CountdownPanel::Show() {
  // The countdown listens for pauses only while it is shown; Hide signs it off again.
  RegisterToPauseService();
  _timer.Start();
  _oneSecondCounter.Start();
  _text->SetText(fmt::format("{}", static_cast<int>(std::ceil(_timer.GetTime()))));
}

void CountdownPanel::Hide() {
  _timer.Cancel();
  _oneSecondCounter.Cancel();
  // Puts the full time back, so that the next Show counts from the start and not from what was
  // left.
  _timer.Reset(_countdownTime);
  UnregisterFromPauseService();
}

void CountdownPanel::OnUpdate() {
  if (_isPaused || !_timer.IsRunning()) {
    return;
  }
  // Ticks before the main timer, because the stop event of the main timer cancels this counter.
  _oneSecondCounter.Tick(Time::Delta());
  _timer.Tick(Time::Delta());
  // The tick may have ended the countdown and switched to the play panel, and then there is no
  // number left to write.
  if (_timer.IsRunning()) {
    // Rounded up, so that 2.4 seconds left read as 3 and the last second reads as 1 until it is
    // over. The lower bound keeps a late frame from showing a negative number.
    _text->SetText(fmt::format("{}", static_cast<int>(std::ceil(std::max(_timer.GetTime(), 0.0f)))));
  }
}

void CountdownPanel::TimerStopped() {
  _oneSecondCounter.Cancel();
  // TrainingManager waits for this signal to begin the drill. It goes out before the play panel is
  // asked for.
  Signals().Raise(TrainingStartCountdownEnded{});
  _controller->Switch<GamePlayPanel>(UIIDs::kTrainingGamePlayPanel);
  PlaySound("FootballStart");
}

void GamePlayPanel::Describe(Type<GamePlayPanel>& /*type*/) {}
HG_REGISTER(GamePlayPanel, UIPanel)

void PausePanel::Describe(Type<PausePanel>& type) {
  type.Field("closeButton", &PausePanel::_closeButton)
      .Field("mapButton", &PausePanel::_mapButton)
      .Field("pauseHint", &PausePanel::_pauseHint);
  type.Method("OnHidePressed", &PausePanel::OnHidePressed).Method("OnMapPressed", &PausePanel::OnMapPressed);
}
HG_REGISTER(PausePanel, UIPanel)

void PausePanel::Initialize(TrainingCanvasController& controller) {
  UIPanel::Initialize(controller);
  _closeButton->Clicked.Subscribe(this, &PausePanel::OnHidePressed);
  _mapButton->Clicked.Subscribe(this, &PausePanel::OnMapPressed);
  // Subscribed for the panel's whole life and not just while it is shown, since the key has to
  // open the panel when it is hidden. OnDestroy drops both.
  GetInputs().Shortcuts.Pause.Performed.Subscribe(this, &PausePanel::OnPauseKey);
  GetInputs().UI.Exit.Performed.Subscribe(this, &PausePanel::OnPauseKey);
}

// Esc opens it over a running drill and closes it again; the end panel has its own ways out.
void PausePanel::OnPauseKey() {
  // While shown, the panel closes. While hidden, it opens unless the end panel is up or something
  // else has already paused the game, and in those cases the key does nothing.
  if (_isActive) {
    OnHidePressed();
  } else if (!_controller->IsShown(UIIDs::kTrainingEndPanel) && !PauseService::IsPaused()) {
    _controller->Show<PausePanel>(UIIDs::kTrainingPausePanel);
  }
}

void PausePanel::Show() {
  _isActive = true;
  if (_pauseHint) {
    _pauseHint->SetActive(false);
  }
  // The pause is asked for in this panel's name, and Hide has to give it back under the same one.
  PauseService::Pause(this);
  CursorService::FreeCursorRequest(this);
  CursorService::ShowCursorRequest(this);
}

void PausePanel::Hide() {
  _isActive = false;
  if (_pauseHint) {
    _pauseHint->SetActive(true);
  }
  PauseService::Resume(this);
  CursorService::RemoveLockCursorRequest(this);
  CursorService::RemoveVisibilityCursorRequest(this);
}

void PausePanel::OnHidePressed() {
  _controller->HidePanel(*this);
}

void PausePanel::OnMapPressed() {
  Service<IWorldSetupManager>()->LoadSetupImmediate(kMapScene, true).Forget();
  // This way out does not go through HidePanel, so the pause requests are dropped here, those of
  // other owners included. Otherwise the map could open paused.
  PauseService::RemoveAllRequest();
}

void PausePanel::OnDestroy() {
  // A panel destroyed while open still holds its pause and cursor requests, and Hide gives them
  // back.
  if (_isActive) {
    Hide();
  }
  GetInputs().Shortcuts.Pause.Performed.Unsubscribe(this);
  GetInputs().UI.Exit.Performed.Unsubscribe(this);
}

void TrainingFadePanel::Describe(Type<TrainingFadePanel>& type) {
  type.Field("fadeImage", &TrainingFadePanel::_fadeImage).Field("fadeTime", &TrainingFadePanel::_fadeTime);
}
HG_REGISTER(TrainingFadePanel, UIPanel)

void TrainingFadePanel::FadeTo(float alpha, std::function<void()> onComplete) {
  // Stops a fade still under way, so that two tweens do not pull at the same image in different
  // directions.
  _fadeTween.Kill();
  _fadeTween =
      TweenFade(Handle<Graphic>(_fadeImage), alpha, _fadeTime).OnComplete([onComplete = std::move(onComplete)] {
        // A fade may be started without a callback, and calling an empty std::function would
        // throw.
        if (onComplete) {
          onComplete();
        }
      });
}

void TrainingRewardVisual::Describe(Type<TrainingRewardVisual>& type) {
  type.Field("background", &TrainingRewardVisual::_background).Field("valueText", &TrainingRewardVisual::_valueText);
  type.Field("nameText", &TrainingRewardVisual::_nameText);
}
HG_REGISTER(TrainingRewardVisual, Component)

void TrainingRewardVisual::Initialize(const IReward& reward) {
  _valueText->SetText(reward.ValueString());
  _nameText->SetText(reward.StatNameString());
  if (_background) {
    // The sprite's name is built from the stat's type, so a "Shooting" reward looks for
    // "training_Shooting". A new stat needs a sprite named the same way.
    _background->SetSprite(Service<ISpriteLibrary>()->GetSprite("training_" + reward.StatTypeString()));
  }
}

void TrainingRewardVisual::UpdateValue(int count) {
  // Changes the text on the line only. The skill itself is raised in
  // RewardListing::GiveRewardedBonus.
  RaiseWholeValue(*_valueText, count);
}

void RewardVisual::Describe(Type<RewardVisual>& type) {
  type.Field("background", &RewardVisual::_background).Field("valueText", &RewardVisual::_valueText);
  type.Field("nameText", &RewardVisual::_nameText).Field("workoutId", &RewardVisual::_workoutId);
}
HG_REGISTER(RewardVisual, Component)

void RewardVisual::Initialize(const IReward& reward) {
  Initialize(reward.StatNameString(), reward.ValueString(), reward.StatTypeString());
}

void RewardVisual::Initialize(const std::string& name, const std::string& value, const std::string& type) {
  LogInfo("Type : {}", type);
  _nameText->SetText(name);
  _valueText->SetText(value);
  if (_background) {
    // Here the first part of the sprite's name comes from content, so one class can serve several
    // sets of sprites.
    _background->SetSprite(Service<ISpriteLibrary>()->GetSprite(_workoutId + type));
  }
}

void RewardVisual::UpdateValue(int count) {
  // A text that does not parse as a number is left as it is.
  if (const auto value = ParseNumber(_valueText->GetText())) {
    _valueText->SetText("+" + ToText(*value + count));
  }
}

void RewardListing::Parts::Describe(Type<Parts>& type) {
  type.Field("lineTemplate", &Parts::lineTemplate).Field("lineParent", &Parts::lineParent);
  type.Field("costText", &Parts::costText).Field("scoreIndicator", &Parts::scoreIndicator);
  type.Field("scoreBarFill", &Parts::scoreBarFill).Field("levelUpPopup", &Parts::levelUpPopup);
}

void RewardListing::Show(const Parts& parts, const std::vector<std::shared_ptr<IReward>>& rewards, float share,
                         Object& owner) {
  // Sends the lines of an earlier showing back to the pool and stops its bar, so that the two do
  // not mix.
  Clear();
  const Handle<XpLevelUpPopup> popup = parts.levelUpPopup;
  const bool paysExperience = std::ranges::any_of(
      rewards, [](const auto& reward) { return dynamic_cast<const FloatStatXpReward*>(reward.get()) != nullptr; });
  // The popup is prepared once and before the loop, because the loop adds each experience reward
  // to it.
  if (paysExperience && popup) {
    popup->Initialize(MinigamePlace::Training);
  }
  bool leveledUp = false;
  for (const std::shared_ptr<IReward>& reward : rewards) {
    if (!reward) {
      continue;
    }
    if (const auto* experience = dynamic_cast<const FloatStatXpReward*>(reward.get()); experience && popup) {
      // The call stands to the left of ||, so it runs for every experience reward. The other way
      // round, the first level-up would keep the later rewards from being added to the popup.
      leveledUp = popup->AddXpEarnedStat(experience->Stat) || leveledUp;
    }
    // The manager appends the run's cost to the list. An entry of type "Energy" fills the cost
    // text, gets no line and is not kept for the bonus.
    if (reward->StatTypeString() == "Energy") {
      parts.costText->SetText(reward->ValueString());
      continue;
    }
    const Handle<TrainingRewardVisual> line = ObjectPool::Spawn(parts.lineTemplate, parts.lineParent.Get());
    line->Initialize(*reward);
    // Each new line goes in at the same place and pushes the earlier ones down, so A, B, C appear
    // as C, B, A, below whatever child comes first.
    line->Owner().SetSiblingIndex(1);
    _lines.push_back(line);
    _rewards.push_back(reward);
  }
  // Empties the bar at once, so that it does not show an old value until the tween's first step.
  SetBar(parts, 0);
  // The callback outlives this call, so it takes its own copy of `parts`. The level-up display
  // waits until the bar has filled, and runs only if some experience reward raised a level.
  _barTween = TweenBetween(&owner, 0.0f, share, EndPanel::kRevealSeconds, [this, parts](float value) {
                SetBar(parts, value);
              }).OnComplete([&owner, popup, leveledUp] {
    if (leveledUp && popup) {
      Run(owner, popup->StartLevelUpDisplayRoutine());
    }
  });
}

void RewardListing::SetBar(const Parts& parts, float value) const {
  // The indicator moves along its parent: on a track 300 wide, a value of 0.5 puts it at x = 150
  // and leaves y alone. Without an indicator or a parent this part is skipped.
  if (GameObject* track = parts.scoreIndicator ? parts.scoreIndicator->Owner().Parent() : nullptr) {
    const float width = RectOf(*track).Size().x;
    parts.scoreIndicator->SetAnchoredPosition({value * width, parts.scoreIndicator->AnchoredPosition().y});
  }
  if (parts.scoreBarFill) {
    parts.scoreBarFill->SetFillAmount(value);
  }
}

bool RewardListing::HasBonusSkill() const {
  for (const std::shared_ptr<IReward>& reward : _rewards) {
    // Dereferenced without a check, because Show has left empty rewards out of the list.
    if (BonusSkill(*reward)) {
      return true;
    }
  }
  return false;
}

void RewardListing::GiveRewardedBonus() {
  for (const std::shared_ptr<IReward>& reward : _rewards) {
    if (const Handle<FloatStat> skill = BonusSkill(*reward)) {
      // Added straight to the skill and not by claiming the reward again, so the player's
      // multiplier plays no part. Two rewards for the same skill raise it twice.
      skill->AddValue(EndPanel::REWARDED_REWARD_COUNT);
    }
  }
  for (const Handle<TrainingRewardVisual>& line : _lines) {
    if (line) {
      line->UpdateValue(EndPanel::REWARDED_REWARD_COUNT);
    }
  }
  SendAnalytics(AnalyticEvents::RVComplete("RV_Training+1"));
}

void RewardListing::Clear() {
  // Stopped first, since its steps write through this listing and its end may start the level-up
  // display.
  _barTween.Kill();
  for (const Handle<TrainingRewardVisual>& line : std::exchange(_lines, {})) {
    if (line) {
      // The line will be handed out again by the pool, so its scale is set back to 1 before it
      // returns.
      line->Owner().SetLocalScale(Vec3(1));
      ObjectPool::Return(&line->Owner());
    }
  }
  _rewards.clear();
}

void ShowThresholds(const TrainingLevelData& level, Text& bronze, Text& silver, Text& gold) {
  bronze.SetText(FormatScore(level.BronzeRequirement));
  silver.SetText(FormatScore(level.SilverRequirement));
  gold.SetText(FormatScore(level.GoldRequirement));
}

std::string FormatScore(float score) {
  // Whole scores drop their decimals: 12 prints as "12" and 12.5 as "12.50".
  if (score == std::floor(score)) {
    return fmt::format("{:.0f}", score);
  }
  return fmt::format("{:.2f}", score);
}

void EndPanel::Describe(Type<EndPanel>& type) {
  using Self = EndPanel;
  type.Field("rewards", &Self::_parts);
  type.Field("trainingImage", &Self::_trainingImage).Field("mainTitleText", &Self::_mainTitleText);
  type.Field("subTitleText", &Self::_subTitleText).Field("scoreText", &Self::_scoreText);
  type.Field("bronzeRequirementText", &Self::_bronzeRequirementText);
  type.Field("silverRequirementText", &Self::_silverRequirementText);
  type.Field("goldRequirementText", &Self::_goldRequirementText);
  type.Field("returnToPracticeSelectionButton", &Self::_returnToPracticeSelectionButton);
  type.Field("exitToMapButton", &Self::_exitToMapButton).Field("rewardedButton", &Self::_rewardedButton);
  type.Field("rewardedAdObject", &Self::_rewardedAdObject).Field("rewardedTicketObject", &Self::_rewardedTicketObject);
  type.Field("shootingTrainingData", &Self::_shootingTrainingData);
  type.Field("positioningTrainingData", &Self::_positioningTrainingData);
  type.Field("dribblingTrainingData", &Self::_dribblingTrainingData);
  type.Field("techniqueTrainingData", &Self::_techniqueTrainingData);
  type.Method("OnPracticeSelectionPressed", &Self::OnPracticeSelectionPressed)
      .Method("OnMapPressed", &Self::OnMapPressed);
}
HG_REGISTER(EndPanel, UIPanel)

void EndPanel::Initialize(TrainingCanvasController& controller) {
  UIPanel::Initialize(controller);
  _returnToPracticeSelectionButton->Clicked.Subscribe(this, &EndPanel::OnPracticeSelectionPressed);
  _exitToMapButton->Clicked.Subscribe(this, &EndPanel::OnMapPressed);
  // Looked up once and used without a check by Show and SetEarnedRewards, so the scene needs a
  // TrainingManager by the time this runs.
  _trainingManager = Use<Scenes>().FindComponent<TrainingManager>();
}

void EndPanel::Show() {
  _isActive = true;
  // Both flags count for one showing of the panel: a new run may offer the bonus and an
  // interstitial again.
  _isRewardedWatched = false;
  _isInterstitialWatched = false;
  _rewardedButton->Owner().SetActive(true);
  // Dropped before it is added, so that a Show without a Hide in between does not leave two
  // subscriptions, which would give the bonus twice for one press.
  _rewardedButton->Clicked.Unsubscribe(this);
  _rewardedButton->Clicked.Subscribe(this, &EndPanel::WatchRewarded);
  const bool ticket = Service<IAdManager>()->CanGiveRewardWithTicket();
  // Exactly one of the two marks is on, so the button tells whether a ticket or an ad pays for the
  // bonus. If either is missing from the content, both are left as they are.
  if (_rewardedTicketObject && _rewardedAdObject) {
    _rewardedTicketObject->SetActive(ticket);
    _rewardedAdObject->SetActive(!ticket);
  }
  const TrainingLevelData& level = _trainingManager->LevelData();
  _mainTitleText->SetText(_trainingManager->Family().Name.Text());
  _subTitleText->SetText(level.Name.Text());
  ShowThresholds(level, *_bronzeRequirementText, *_silverRequirementText, *_goldRequirementText);
  _scoreText->SetText(FormatScore(_trainingManager->Rewards().Score()));
  if (_trainingImage && _trainingManager->Family().Icon) {
    _trainingImage->SetSprite(_trainingManager->Family().Icon);
  }
  SendQuestSignal("Training", "CompleteTraining");
  SendQuestSignal("Training", "CompleteTrainingTo", level.Name.key);
  HoldKeysWhileRevealing();
}

// A key still pressed for the drill as the panel comes up must not press its buttons: for the time the bar takes to
// show the score they take no focus, and then the first Enter or south button only shows where the focus is.
void EndPanel::HoldKeysWhileRevealing() {
  const std::array<Handle<Button>, 3> buttons{_returnToPracticeSelectionButton, _exitToMapButton, _rewardedButton};
  UiInput& ui = Use<UiInput>();
  for (const Handle<Button>& button : buttons) {
    button->SetNavigable(false);
    // Taking a button out of navigation is not relied on to drop a focus it already holds, so that
    // focus is cleared by hand.
    if (button->IsSelected()) {
      ui.Focus(nullptr);
    }
  }
  ui.HideFocus();
  // The delayed call of an earlier showing could otherwise open the buttons before this reveal is
  // over.
  _revealTween.Kill();
  // The handles are copied into the callback and checked again there, because a button may be gone
  // by the time the delay ends.
  _revealTween = DelayedCall(this, kRevealSeconds, [buttons] {
    for (const Handle<Button>& button : buttons) {
      if (button) {
        button->SetNavigable(true);
      }
    }
    Use<UiInput>().HideFocus();
  });
}

void EndPanel::Hide() {
  _isActive = false;
  // Keeps the delayed call from giving the buttons back their focus on a panel that is already
  // closed.
  _revealTween.Kill();
  _listing.Clear();
  _rewardedButton->Clicked.Unsubscribe(this);
}

void EndPanel::SetEarnedRewards(const std::vector<std::shared_ptr<IReward>>& rewards) {
  _listing.Show(_parts, rewards, _trainingManager->Rewards().GetSuccessPercentage(), *this);
  // Without a skill to raise, the button stays in sight but cannot be pressed. It has to follow
  // the line above, which fills the list that is asked here.
  _rewardedButton->SetInteractable(_listing.HasBonusSkill());
}

void EndPanel::WatchRewarded() {
  // The same test as for the button's state, made again so that nobody watches an ad that would
  // raise nothing.
  if (!_listing.HasBonusSkill()) {
    return;
  }
  // The bonus comes from the callback and not from the press. The button then goes, so one showing
  // of the panel gives one bonus.
  Service<IAdManager>()->ShowRewarded(Bind(this, [this] {
    _listing.GiveRewardedBonus();
    _rewardedButton->Owner().SetActive(false);
    _isRewardedWatched = true;
  }));
}

void EndPanel::OnPracticeSelectionPressed() {
  // Counted on every press and before the question below, whether or not an ad follows.
  Service<IAdManager>()->AddTrainigCounter();
  // A player who has watched the rewarded ad is spared this one, and going back and pressing again
  // does not bring a second one in the same showing.
  if (!_isRewardedWatched && !_isInterstitialWatched && Service<IAdManager>()->CanShowTrainigInterstitial()) {
    _isInterstitialWatched = true;
    AdBreakService::ShowInterstitial();
  }
  const SetupData* area = Service<IWorldSetupManager>()->GetSetupData(kTrainingArea);
  // An area without setup data is treated like a closed one, and both cases leave for the map
  // below.
  if (area && area->UnlockRequirement.CheckRequirements()) {
    const Handle<MobileTrainingSelectionPanel> selection =
        UI().GetElement<MobileTrainingSelectionPanel>(UIIDs::kMobileTrainingSelectionPanel);
    selection->ApplyData(_shootingTrainingData, _positioningTrainingData, _dribblingTrainingData,
                         _techniqueTrainingData);
    selection->Show();
    return;
  }
  // The panel stays up while the map loads, so these two buttons are cut off first. Another press
  // would start a second departure or an ad in the middle of the load.
  _returnToPracticeSelectionButton->Clicked.Unsubscribe(this);
  _rewardedButton->Clicked.Unsubscribe(this);
  hg::Run(CareerScope(), LeaveClosedArea());
}

void EndPanel::OnMapPressed() {
  // This panel asks for no pause of its own, so unlike the pause panel it has no requests to drop
  // when it leaves.
  Service<IWorldSetupManager>()->LoadSetup(kMapScene, true).Forget();
}

}  // namespace hg
