/*
 * Shows the levels of one training family as cards and takes the player from a chosen card into
 * its drill. The family panel hands its data to the level panel, which spawns one pooled card per
 * level and listens to the cards' click and lock events. Each card keeps its locks as bits in one
 * integer, worked out again from the level's unlock rules on energy changes, clock ticks, quest
 * locks and selection. The cards and the panel hold raw pointers into the training data, which the
 * panel's shared pointer keeps alive. Applying data comes before showing, and hiding returns the
 * cards and reward lines to the pool.
 */
#include "game/drills/level_selection.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/runtime/cursor_service.h"
#include "game/drills/level_widgets.h"
#include "game/drills/training_panels.h"
#include "game/player/player_system.h"
#include "game/player/requirements/requirement_kinds.h"
#include "game/player/stats/stat_rewards.h"
#include "game/services/ads/ads.h"
#include "game/services/watch_to_earn/watch_to_earn.h"
#include "game/services/watch_to_earn/watch_to_earn_button.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/ui_manager.h"
#include "game/world/input/inputs.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

using enum TrainingLevelSelectionCardState;

constexpr char kTrainingAreaLocation[] = "UI/Map/TrainingArea";

// The scene name is taken by value so that the coroutine owns it. A reference could dangle while
// the load is awaited.
Task<> LoadDrill(std::string sceneName) {
  co_await Service<IWorldSetupManager>()->LoadSetup(sceneName, true);
}

}  // namespace

void TrainingLevelSelectionCard::Describe(Type<TrainingLevelSelectionCard>& type) {
  using Self = TrainingLevelSelectionCard;
  type.Field("levelTitle", &Self::_levelTitle).Field("highScoreText", &Self::_highScoreText);
  type.Field("cooldownText", &Self::_cooldownText).Field("costText", &Self::_costText);
  type.Field("selectedBackground", &Self::_selectedBackground).Field("unlockedBackground", &Self::_unlockedBackground);
  type.Field("lockedBackground", &Self::_lockedBackground).Field("cooldownBackground", &Self::_cooldownBackground);
  type.Field("requirementObject", &Self::_requirementObject).Field("highScoreObject", &Self::_highScoreObject);
  type.Field("requirementsParent", &Self::_requirementsParent);
  type.Field("requirementTemplate", &Self::_requirementTemplate).Field("separatorTemplate", &Self::_separatorTemplate);
  type.Field("rewardedAdButton", &Self::_rewardedAdButton).Field("cooldownAdObject", &Self::_cooldownAdObject);
  type.Field("cooldownTicketObject", &Self::_cooldownTicketObject);
  type.Field("cooldownDescriptionText", &Self::_cooldownDescriptionText).Field("button", &Self::_button);
}
HG_REGISTER(TrainingLevelSelectionCard, Component)

void TrainingLevelSelectionCard::Initialize(TrainingLevelData& levelData) {
  // The card does not own the level. Everything hooked up from here on is undone in `Clear`, so a
  // pooled card has to be cleared before it is initialized with another level.
  _levelData = &levelData;
  _button->Clicked.Subscribe(this, &TrainingLevelSelectionCard::OnClick);
  _rewardedAdButton->Clicked.Subscribe(this, &TrainingLevelSelectionCard::WatchCooldownResetAd);
  _levelTitle->SetText(levelData.Name.Text());
  ShowBestScore();
  // The cost is shown with its sign turned: an energy cost of 5 reads "-5.0". A level without a
  // cost gets an empty text.
  _costText->SetText(levelData.Cost ? fmt::format("{:.1f}", -levelData.EnergyCost()) : std::string());
  PlayerStat<EnergyStat>().OnValueChanged.Subscribe(this, [this](IStat&) { UpdateState(); });

  // The rest is one more unlock rule, added at run time to level data that outlives the card. The
  // card keeps its own pointer to the rule so that `UpdateState` can ask whether the rest alone is
  // what locks the level.
  auto cooldown = std::make_shared<CooldownUnlockStrategy>();
  cooldown->UnlockDate = TrainingCooldowns::UnlockDate(levelData);
  _cooldownRule = cooldown;
  levelData.UnlockRequirement.AddRequirement(_cooldownRule);

  const std::vector<RequirementController::Rule>& rules = levelData.UnlockRequirement.UnlockStrategies;
  for (size_t i = 0; i < rules.size(); ++i) {
    // Only rules that ask for a minimum stat get a chip. The cast gives null for the other kinds,
    // such as the cooldown rule, and they are passed over.
    const auto* stat = dynamic_cast<const FloatMinStatDependentUnlockStrategy*>(rules[i].get());
    if (!stat) {
      continue;
    }
    const Handle<TrainingLevelRequirement> chip = ObjectPool::Spawn(_requirementTemplate, _requirementsParent.Get());
    chip->SetRequirementText(fmt::format("{} {}", Translate("Stats/" + stat->StatType.Name()), stat->RequiredValue));
    // `_chips` holds every spawned object, separators included, for the return to the pool.
    // `_skillChips` pairs each chip with its rule so that it can be checked again later.
    _chips.emplace_back(&chip->Owner());
    _skillChips.emplace_back(chip, rules[i]);
    if (i + 1 < rules.size()) {
      _chips.push_back(ObjectPool::Spawn(_separatorTemplate.Get(), _requirementsParent.Get()));
    }
  }
  UpdateState();
  GameClock()->Subscribe(this, TimeChangeTypes::Minute, true);
  UpdateRemainingCooldownText();
  // Registering comes after `_levelData` is set, because `GetName` gives the level's scene only
  // while there is a level.
  RegisterSelf();
}

// The best score shows once there is one; before that the card shows what unlocks the level.
void TrainingLevelSelectionCard::ShowBestScore() {
  const float best = BestScoreOf(*_levelData);
  _highScoreText->SetText(FormatScore(best));
  // A level without any rules has nothing to unlock, so it shows its score even at 0. The score
  // and the requirements are never shown together.
  const bool showBest = best > 0 || _levelData->UnlockRequirement.UnlockStrategies.empty();
  _highScoreObject->SetActive(showBest);
  _requirementObject->SetActive(!showBest);
}

// Runs from the panel's `Hide` and again whenever the card is disabled, so it has to bear repeated
// calls: the second time `_levelData` is null and the level's part is skipped.
void TrainingLevelSelectionCard::Clear() {
  _button->Clicked.Unsubscribe(this);
  _rewardedAdButton->Clicked.Unsubscribe(this);
  if (_levelData) {
    PlayerStat<EnergyStat>().OnValueChanged.Unsubscribe(this);
    // The level data lives on after the card, so a cooldown rule left in it would still be there
    // for the next card of this level.
    _levelData->UnlockRequirement.ClearRuntimeStrategies();
    GameClock()->Unsubscribe(this);
    // Has to come before `_levelData` is set to null, since the card's name in the lock system is
    // read from it.
    UnregisterSelf();
  }
  _state = 0;
  _cooldownRule.reset();
  _skillChips.clear();
  // The list is emptied before the objects go back, so a nested or later call finds nothing to
  // return twice.
  for (const Handle<GameObject>& chip : std::exchange(_chips, {})) {
    ObjectPool::Return(chip.Get());
  }
  _levelData = nullptr;
}

void TrainingLevelSelectionCard::OnClick() {
  // The card selects itself here because the panel's click handler only deselects the other cards.
  SetSelected(true);
  OnClickEvent.Raise(*this);
}

void TrainingLevelSelectionCard::SetSelected(bool selected) {
  Owner().SetLocalScale(Vec3(selected ? 1.05f : 1));
  if (selected) {
    AddState(Selected);
  } else {
    RemoveState(Selected);
  }
  UpdateState();
}

// The quest's lock has its own bit, which `UpdateState` never touches, so it lasts through every
// refresh of the rules until it is lifted here.
void TrainingLevelSelectionCard::SetQuestLocked(bool locked) {
  _isQuestLocked = locked;
  if (locked) {
    AddState(QuestLocked);
  } else {
    RemoveState(QuestLocked);
  }
  UpdateState();
}

// Works out the two rule locks afresh. A missing skill with the rest over sets only
// `RequirementLocked` (4); a running rest sets both bits (4 + 8 = 12). `IsLocked` is the mask 14,
// so any of the bits 2, 4 and 8 locks the card, while `Selected` (1) does not.
void TrainingLevelSelectionCard::UpdateState() {
  if (!_levelData) {
    LogWarning("TrainingLevelSelectionCard: No level data or no requirement");
    return;
  }
  if (_levelData->UnlockRequirement.CheckRequirements()) {
    RemoveState(RequirementLocked);
    RemoveState(CooldownLocked);
  } else {
    AddState(RequirementLocked);
    if (_cooldownRule && !_cooldownRule->Check()) {
      AddState(CooldownLocked);
    } else {
      RemoveState(CooldownLocked);
    }
  }
  UpdateVisuals();
  // Raised on every refresh, whether or not a lock has changed. A listener must not call
  // `UpdateState` on the same card, or the two would call each other without end.
  OnLockStatusChanged.Raise();
}

void TrainingLevelSelectionCard::ShowRequirementsMet() const {
  // With no skill chips this stays true, and the caption says that the needs are reached.
  bool allMet = true;
  for (const auto& [chip, rule] : _skillChips) {
    const bool met = rule->Check();
    chip->SetMet(met);
    allMet = allMet && met;
  }
  // The search includes inactive objects because `ShowBestScore` may have hidden the requirements.
  if (const Handle<Text> caption = _requirementObject->GetComponentInChildren<Text>(Search::IncludeInactive)) {
    caption->SetText(Translate(allMet ? "Training/Reached" : "Training/Needs"));
  }
}

void TrainingLevelSelectionCard::UpdateVisuals() {
  ShowRequirementsMet();
  // Exactly one of the four backgrounds is on. A lock goes before the selection, so a card that is
  // both selected and resting (1 + 4 + 8 = 13) shows the cooldown background, and only its larger
  // scale tells that it is selected.
  const bool locked = Has(IsLocked);
  const bool resting = locked && Has(CooldownLocked);
  // The ad is offered only during a rest, on a level that allows it, and while its reward can
  // still be claimed.
  const bool offer = resting && _levelData->TrainingCooldownData.IsResettableWithAd &&
                     Service<IWatchToEarnManager>()->IsClaimable(_levelData->TrainingCooldownData.RewardedAdKey);
  _selectedBackground->SetActive(!locked && Has(Selected));
  _unlockedBackground->SetActive(!locked && !Has(Selected));
  _lockedBackground->SetActive(locked && !resting);
  _cooldownBackground->SetActive(resting);
  // The rest's row: its hourglass and the time left.
  if (GameObject* row = _cooldownText->Owner().Parent()) {
    row->SetActive(resting);
  }
  _rewardedAdButton->Owner().SetActive(offer);
  if (offer) {
    const bool ticket = Service<IAdManager>()->CanGiveRewardWithTicket();
    if (_cooldownAdObject && _cooldownTicketObject) {
      _cooldownTicketObject->SetActive(ticket);
      _cooldownAdObject->SetActive(!ticket);
    }
    _cooldownDescriptionText->SetText(Translate("UIMobilePort/Training/CooldownReset"));
  }
}

void TrainingLevelSelectionCard::UpdateTime(DateTime /*time*/) {
  // Once the rest is over the bit is cleared, and the later ticks do nothing.
  if (Has(CooldownLocked)) {
    UpdateRemainingCooldownText();
  }
}

void TrainingLevelSelectionCard::UpdateRemainingCooldownText() {
  // `OnEnable` also leads here, and that can happen before the card has been given a level.
  if (!_levelData) {
    return;
  }
  const TimeSpan remaining = TrainingCooldowns::UnlockDate(*_levelData) - GameTime();
  // A rest with no time left, zero included, refreshes the locks instead of the text. This is how
  // a card opens by itself on a clock tick. `UpdateState` does not call back into this method, so
  // there is no loop.
  if (remaining <= TimeSpan()) {
    UpdateState();
    return;
  }
  _cooldownText->SetText(CooldownText(remaining));
}

void TrainingLevelSelectionCard::UpdateLock() {
  if (!_levelData) {
    return;
  }
  // The rule holds a copy of the date from when it was made, so a new date needs a new rule. The
  // old one goes first; left in place, it would keep the level locked until its own date.
  _levelData->UnlockRequirement.ClearRuntimeStrategies();
  auto cooldown = std::make_shared<CooldownUnlockStrategy>();
  cooldown->UnlockDate = TrainingCooldowns::UnlockDate(*_levelData);
  _cooldownRule = cooldown;
  _levelData->UnlockRequirement.AddRequirement(_cooldownRule);
  ShowBestScore();
  UpdateState();
  UpdateRemainingCooldownText();
}

void TrainingLevelSelectionCard::WatchCooldownResetAd() {
  // The key is copied because the callback runs after this method may have returned.
  const std::string key = _levelData->TrainingCooldownData.RewardedAdKey;
  if (!Service<IWatchToEarnManager>()->IsClaimable(key)) {
    return;
  }
  Service<IAdManager>()->ShowRewarded(Bind(this, [this, key] {
    _requirementObject->SetActive(true);
    // The new date has to be stored before `UpdateLock` reads it. The claim comes before it too,
    // so that the refreshed card sees the reward as it stands afterwards.
    ResetCooldown();
    Service<IWatchToEarnManager>()->Claim(key);
    UpdateLock();
  }));
}

void TrainingLevelSelectionCard::ResetCooldown() {
  // An unlock date of now leaves no time remaining. Only the stored date changes here; the card's
  // rule keeps the old one until `UpdateLock` replaces it.
  TrainingCooldowns::SetUnlockDate(*_levelData, GameTime());
}

void TrainingLevelSelectionPanel::Describe(Type<TrainingLevelSelectionPanel>& type) {
  using Self = TrainingLevelSelectionPanel;
  type.Field("titleText", &Self::_titleText).Field("titleIcon", &Self::_titleIcon);
  type.Field("levelTitleText", &Self::_levelTitleText);
  type.Field("cardTemplate", &Self::_cardTemplate).Field("cardParent", &Self::_cardParent);
  type.Field("rewardParent", &Self::_rewardParent).Field("rewardLineTemplate", &Self::_rewardLineTemplate);
  type.Field("costText", &Self::_costText).Field("cooldownText", &Self::_cooldownText);
  type.Field("cooldownUnitText", &Self::_cooldownUnitText);
  type.Field("bronzeRequirementText", &Self::_bronzeRequirementText);
  type.Field("silverRequirementText", &Self::_silverRequirementText);
  type.Field("goldRequirementText", &Self::_goldRequirementText).Field("highScoreArrow", &Self::_highScoreArrow);
  type.Field("startButton", &Self::_startButton).Field("unlockedButtonColor", &Self::_unlockedButtonColor);
  type.Field("lockedButtonColor", &Self::_lockedButtonColor).Field("watchToEarnButton", &Self::_watchToEarnButton);
  type.Method("OnStartClicked", &Self::OnStartClicked);
}
HG_REGISTER(TrainingLevelSelectionPanel, UIElement, IWorldSystemToGameWorld)

TrainingLevelSelectionPanel::TrainingLevelSelectionPanel()
    : UIElement(UIIDs::kTrainingLevelSelectionPanel, UIType::Panel,
                {.inputGroup = ActionMapGroups::kUIPanelGroup, .hidesHud = true, .freesPointer = true}) {}

void TrainingLevelSelectionPanel::Initialize() {
  RegisterWithScene(true);
  // Unsubscribing first keeps a repeated initialization from starting the drill twice on one
  // press.
  _startButton->Clicked.Unsubscribe(this);
  _startButton->Clicked.Subscribe(this, &TrainingLevelSelectionPanel::OnStartClicked);
}

void TrainingLevelSelectionPanel::DeconstructSystem() {
  UI().RemoveUI(UIIDs::kTrainingLevelSelectionPanel);
  _startButton->Clicked.Unsubscribe(this);
}

void TrainingLevelSelectionPanel::ApplyData(std::shared_ptr<TrainingData> training) {
  // Holding the training keeps the levels alive that the cards and `_selectedLevel` point into.
  // `LevelDatas` must not grow or shrink while they are on show. Cards are appended and a card's
  // index is used as its level's index, so `_cards` has to be empty on entry, as `Hide` leaves it.
  _training = std::move(training);
  for (TrainingLevelData& level : _training->LevelDatas) {
    const Handle<TrainingLevelSelectionCard> card = ObjectPool::Spawn(_cardTemplate, _cardParent.Get());
    // A card from the pool may still have the 1.05 scale of its last selection, which `Clear` does
    // not reset.
    card->Owner().SetLocalScale(Vec3(1));
    card->Initialize(level);
    // Subscribing after `Initialize` keeps the lock events raised during the card's setup from
    // reaching the panel.
    card->OnClickEvent.Subscribe(this, &TrainingLevelSelectionPanel::OnCardClicked);
    card->OnLockStatusChanged.Subscribe(this, &TrainingLevelSelectionPanel::OnCardLockChanged);
    _cards.push_back(card);
  }
  // A family without levels selects nothing, and the event below needs a selected level to pass
  // on.
  if (_cards.empty()) {
    return;
  }
  for (size_t i = 0; i < _cards.size(); ++i) {
    // Each call raises the card's lock event, but after a `Hide` no level is selected yet, so
    // `OnCardLockChanged` ignores it. `ShowLevel` then colours the start button itself.
    _cards[i]->SetSelected(i == 0);
  }
  ShowLevel(0);
  OnLevelSelected.Raise(*_selectedLevel);
}

// Finds the card by the address of its level, not by its name or index.
TrainingLevelSelectionCard* TrainingLevelSelectionPanel::SelectedCard() const {
  for (const Handle<TrainingLevelSelectionCard>& card : _cards) {
    if (card && card->Level() == _selectedLevel) {
      return card.Get();
    }
  }
  return nullptr;
}

void TrainingLevelSelectionPanel::Show() {
  UIElement::Show();
  GetInputs().UI.Exit.Performed.Subscribe(this, &TrainingLevelSelectionPanel::Hide);
  OnVisible.Raise(true);
}

void TrainingLevelSelectionPanel::Hide() {
  // The exit input, the close on destruction and other callers can all end up here; only the first
  // call after a `Show` does the work.
  if (!IsVisible()) {
    return;
  }
  GetInputs().UI.Exit.Performed.Unsubscribe(this);
  UIElement::Hide();
  for (const Handle<TrainingLevelSelectionCard>& card : std::exchange(_cards, {})) {
    if (card) {
      card->OnClickEvent.Unsubscribe(this);
      card->OnLockStatusChanged.Unsubscribe(this);
      card->Clear();
      ObjectPool::Return(&card->Owner());
    }
  }
  ClearRewardLines();
  // The next `ApplyData` replaces `_training`, which may free the level this points to.
  _selectedLevel = nullptr;
  OnVisible.Raise(false);
}

void TrainingLevelSelectionPanel::OnDestroy() {
  // A panel destroyed while open still has to drop its exit input and give its cards back.
  if (IsVisible()) {
    Hide();
  }
}

void TrainingLevelSelectionPanel::UpdateCardLockState() {
  for (const Handle<TrainingLevelSelectionCard>& card : _cards) {
    if (card) {
      card->UpdateLock();
    }
  }
}

// The clicked card has already selected itself. With three cards and a click on the second, the
// first and third are deselected and level 1 is shown, counting from 0.
void TrainingLevelSelectionPanel::OnCardClicked(TrainingLevelSelectionCard& clicked) {
  for (size_t i = 0; i < _cards.size(); ++i) {
    if (_cards[i].Get() == &clicked) {
      ShowLevel(i);
    } else {
      _cards[i]->SetSelected(false);
    }
  }
  OnLevelSelected.Raise(*_selectedLevel);
}

// The event does not say which card raised it, so any card's refresh makes the panel look at the
// selected card again and report that one's state.
void TrainingLevelSelectionPanel::OnCardLockChanged() {
  if (TrainingLevelSelectionCard* card = SelectedCard()) {
    ColorStartButton();
    OnLockStatus.Raise(card->IsUnlocked());
  }
}

// Only the colour changes. The button stays clickable, so that a press on a locked level reaches
// `OnStartClicked` and tells the player why it is shut. No selected card counts as locked.
void TrainingLevelSelectionPanel::ColorStartButton() {
  const TrainingLevelSelectionCard* card = SelectedCard();
  const bool unlocked = card && card->IsUnlocked();
  if (const Handle<Image> image = _startButton->Owner().GetComponent<Image>()) {
    image->SetColor(unlocked ? _unlockedButtonColor : _lockedButtonColor);
  }
}

void TrainingLevelSelectionPanel::ClearRewardLines() {
  for (const Handle<GameObject>& line : std::exchange(_rewardLines, {})) {
    ObjectPool::Return(line.Get());
  }
}

void TrainingLevelSelectionPanel::ShowLevel(size_t index) {
  // The lines of the level shown before go back first, or they would pile up with each selection.
  ClearRewardLines();
  TrainingLevelData& level = _training->LevelDatas[index];
  _selectedLevel = &level;
  _titleText->SetText(_training->Name.Text());
  if (_titleIcon && _training->Icon) {
    _titleIcon->SetSprite(_training->Icon);
  }
  _levelTitleText->SetText(level.Name.Text());
  _costText->SetText(FormatScore(level.EnergyCost()));
  _cooldownText->SetText(FormatScore(level.TrainingCooldownData.CooldownAmount));
  _cooldownUnitText->SetText(Translate("Training/Unit/" + EnumName(level.TrainingCooldownData.CooldownTimeChangeType)) +
                             "(s)");
  ShowThresholds(level, *_bronzeRequirementText, *_silverRequirementText, *_goldRequirementText);
  for (const std::shared_ptr<IReward>& reward : level.GoldRewards) {
    if (!reward) {
      continue;
    }
    const Handle<TrainingRewardVisual> line = ObjectPool::Spawn(_rewardLineTemplate, _rewardParent.Get());
    line->Initialize(*reward);
    // Each new line goes in right behind the parent's first child, which stays on top. The lines
    // therefore stand in reverse: rewards A, B, C are shown as C, B, A.
    line->Owner().SetSiblingIndex(1);
    _rewardLines.emplace_back(&line->Owner());
  }
  if (GameObject* track = _highScoreArrow->Parent()) {
    RectTransform& arrow = RectOf(*_highScoreArrow);
    // The arrow's x is the best score's share of the track's width: a share of 0.5 on a track 400
    // wide gives 200. Its height is kept.
    arrow.SetAnchoredPosition(
        {level.SuccessPercentage(BestScoreOf(level)) * RectOf(*track).Size().x, arrow.AnchoredPosition().y});
  }
  ColorStartButton();
  if (_watchToEarnButton) {
    // The id is the family's name key, not the level's, so all levels of a family share one offer.
    _watchToEarnButton->SetId(_training->Name.key);
    _watchToEarnButton->Initialize();
  }
}

// All checks come before the first write, so a refused start changes neither the rest nor the
// location.
void TrainingLevelSelectionPanel::OnStartClicked() {
  TrainingLevelSelectionCard* card = SelectedCard();
  if (!_selectedLevel || !card) {
    return;
  }
  TrainingLevelData& level = *_selectedLevel;
  if (!card->IsUnlocked()) {
    ShowToast(level.UnlockRequirement.GetFailedDescription().value_or(Translate("Training/Locked")));
    return;
  }
  // The energy has to be more than the cost: with exactly 10 left, a level that costs 10 is
  // refused. The energy is only compared here, not taken.
  if (PlayerStat<EnergyStat>().BaseValue() <= level.EnergyCost()) {
    ShowToast(Translate("UIMobilePort/Training/DontHaveEnergy"));
    return;
  }
  // Checked before the rest is noted, so that a level that cannot be loaded does not go into its
  // cooldown.
  if (!Service<IWorldSetupManager>()->GetSetupData(level.SceneName)) {
    LogError("The drill {} names the scene {}, which has no world setup.", level.Name.key, level.SceneName);
    return;
  }
  OnTrainingStarted.Raise();
  // The rest is noted at the start of the drill, so it holds even if the drill is not finished.
  TrainingCooldowns::SetUnlockDate(level, level.CooldownEndFrom(GameTime()) + level.SkippedTime());
  PlayerStat<LocationStat>().SetBaseValue(kTrainingAreaLocation);
  // The load runs in the career's scope rather than the panel's, as the panel may go away while
  // the scene changes.
  hg::Run(CareerScope(), LoadDrill(level.SceneName));
}

void MobileTrainingSelectionPanel::Describe(Type<MobileTrainingSelectionPanel>& type) {
  using Self = MobileTrainingSelectionPanel;
  type.Field("shootingTrainingButton", &Self::_shootingTrainingButton);
  type.Field("positioningTrainingButton", &Self::_positioningTrainingButton);
  type.Field("dribblingTrainingButton", &Self::_dribblingTrainingButton);
  type.Field("techniqueButton", &Self::_techniqueButton);
  type.Method("OnClosePressed", &Self::OnClosePressed);
}
HG_REGISTER(MobileTrainingSelectionPanel, UIElement, IWorldSystemToGameWorld)

MobileTrainingSelectionPanel::MobileTrainingSelectionPanel()
    : UIElement(UIIDs::kMobileTrainingSelectionPanel, UIType::Panel,
                {.inputGroup = ActionMapGroups::kUIPanelGroup, .freesPointer = true}) {}

void MobileTrainingSelectionPanel::DeconstructSystem() {
  UI().RemoveUI(UIIDs::kMobileTrainingSelectionPanel);
}

void MobileTrainingSelectionPanel::ApplyData(std::shared_ptr<TrainingData> shooting,
                                             std::shared_ptr<TrainingData> positioning,
                                             std::shared_ptr<TrainingData> dribbling,
                                             std::shared_ptr<TrainingData> technique) {
  // Any family may be null; `Choose` then ignores its button.
  _shootingTrainingData = std::move(shooting);
  _positioningTrainingData = std::move(positioning);
  _dribblingTrainingData = std::move(dribbling);
  _techniqueData = std::move(technique);
}

void MobileTrainingSelectionPanel::Show() {
  SetButtonsInteractable(true);
  // The lambdas read the members at the moment of the press, so data applied after `Show` is used
  // too.
  _shootingTrainingButton->Clicked.Subscribe(this, [this] { Choose(_shootingTrainingData); });
  _positioningTrainingButton->Clicked.Subscribe(this, [this] { Choose(_positioningTrainingData); });
  _dribblingTrainingButton->Clicked.Subscribe(this, [this] { Choose(_dribblingTrainingData); });
  _techniqueButton->Clicked.Subscribe(this, [this] { Choose(_techniqueData); });
  UIElement::Show();
}

void MobileTrainingSelectionPanel::Hide() {
  for (const Handle<Button>& button :
       {_shootingTrainingButton, _positioningTrainingButton, _dribblingTrainingButton, _techniqueButton}) {
    button->Clicked.Unsubscribe(this);
  }
  UIElement::Hide();
  SetButtonsInteractable(true);
}

void MobileTrainingSelectionPanel::Choose(const std::shared_ptr<TrainingData>& family) {
  const Handle<TrainingLevelSelectionPanel> levels =
      UI().GetElement<TrainingLevelSelectionPanel>(UIIDs::kTrainingLevelSelectionPanel);
  if (!levels || !family) {
    return;
  }
  // The data has to be there before the panel is shown, as `ApplyData` is what creates the cards.
  levels->ApplyData(family);
  // With the buttons off, a second family cannot be chosen while the levels are open, which would
  // append its cards to those already there.
  SetButtonsInteractable(false);
  // This subscription serves for one closing. It removes itself as its last step; otherwise each
  // choice would leave another handler behind.
  levels->Hidden.Subscribe(this, [this, levels] {
    SetButtonsInteractable(true);
    levels->Hidden.Unsubscribe(this);
  });
  levels->Show();
}

void MobileTrainingSelectionPanel::SetButtonsInteractable(bool interactable) const {
  // Covers the same four buttons as `Show` and `Hide`; a new family's button has to be added in
  // all three.
  for (const Handle<Button>& button :
       {_shootingTrainingButton, _positioningTrainingButton, _dribblingTrainingButton, _techniqueButton}) {
    button->SetInteractable(interactable);
  }
}

}  // namespace hg
