/*
 * Shows a machine's difficulties as cards and starts the one the player picks. Initialize hands
 * the menu its minigame and has to come first; ShowSelectionUI then fills one pooled card per
 * difficulty, and a click on a card travels back to the menu, which frames it, shows the energy
 * cost and the start button and raises an event. Start checks the requirements and passes the
 * difficulty to the minigame or shows a toast. HideSelectionUI returns the cards and drops the
 * subscriptions. The information frame stands apart and is filled by its setters.
 */
#include "game/gym/difficulty_menu.h"

#include <algorithm>

#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/drills/training_panels.h"
#include "game/gym/minigame.h"
#include "game/gym/minigame_station.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"

namespace hg {

namespace {

// No stars hide the badge; otherwise it shows a star for each.
void ShowBadge(GameObject& badge, Text* stars, int count) {
  // A count of 3 gives three sprite tags in a row, while 0 or less turns the badge off and leaves
  // its text alone.
  badge.SetActive(count > 0);
  if (count > 0 && stars) {
    std::string row;
    for (int star = 0; star < count; ++star) {
      row += "<sprite=\"icon:star\">";
    }
    stars->SetText(row);
  }
}

}  // namespace

void SpriteByDifficulty::Describe(Type<SpriteByDifficulty>& type) {
  type.Field("difficultyName", &SpriteByDifficulty::DifficultyName).Field("color", &SpriteByDifficulty::Color);
}

void DifficultySelectionUX::Describe(Type<DifficultySelectionUX>& type) {
  using Self = DifficultySelectionUX;
  type.Field("buttonImage", &Self::_buttonImage).Field("spriteByDifficulties", &Self::_spriteByDifficulties);
  type.Field("button", &Self::_button).Field("difficultyNameText", &Self::_difficultyNameText);
  type.Field("scoreValueText", &Self::_scoreValueText).Field("requirementParent", &Self::_requirementParent);
  type.Field("separatorTemplate", &Self::_separatorTemplate).Field("frameImage", &Self::_frameImage);
  type.Field("badgeImage", &Self::_badgeImage).Field("badgeText", &Self::_badgeText);
  type.Field("badgeIdBase", &Self::_badgeIdBase).Field("rewardVisuals", &Self::_rewardVisuals);
  type.Method("Clicked", &Self::Clicked);
}
HG_REGISTER(DifficultySelectionUX, Component)

void DifficultySelectionUX::Initialize(DifficultySelectionMenuUX& menu,
                                       std::shared_ptr<const MinigameDifficulty> difficulty,
                                       const std::string& bestScore, int stars) {
  // Clearing first lets the same pooled card be initialized again: the old click subscription and
  // the old requirement objects are gone before new ones are added.
  Clear();
  _menu = &menu;
  _difficulty = std::move(difficulty);
  _difficultyNameText->SetText(ToUpper(_difficulty->DifficultyName.Text()));
  // All lines go dark first, then as many as the first tier has rewards come on. With two rewards
  // and three lines the third stays hidden; with four rewards the fourth is not shown.
  for (const Handle<RewardVisual>& line : _rewardVisuals) {
    line->Owner().SetActive(false);
  }
  if (!_difficulty->Rewards.empty()) {
    const auto& firstTier = _difficulty->Rewards.front().Rewards;
    for (size_t i = 0; i < std::min(firstTier.size(), _rewardVisuals.size()); ++i) {
      _rewardVisuals[i]->Owner().SetActive(true);
      _rewardVisuals[i]->Initialize(*firstTier[i]);
    }
  }
  _scoreValueText->SetText(bestScore);
  _button->Clicked.Subscribe(this, &DifficultySelectionUX::Clicked);
  // The colour is looked up by difficulty id, and an id without an entry leaves the button's
  // colour as it was.
  const auto look =
      std::ranges::find(_spriteByDifficulties, _difficulty->DifficultyId, &SpriteByDifficulty::DifficultyName);
  if (_buttonImage && look != _spriteByDifficulties.end()) {
    _buttonImage->SetColor(look->Color);
  }
  SetBadge(stars);
  const auto& rules = _difficulty->RequirementController.UnlockStrategies;
  for (size_t i = 0; i < rules.size(); ++i) {
    const Handle<GameObject> visual = rules[i]->GetVisual();
    if (!visual || !_requirementParent) {
      continue;
    }
    // Spawned objects are remembered because Clear has to give them back to the pool one by one.
    _spawnedObjects.push_back(ObjectPool::Spawn(visual.Get(), _requirementParent.Get()));
    // A separator goes in only when another rule follows, so three visuals get two separators.
    if (i + 1 < rules.size() && _separatorTemplate) {
      _spawnedObjects.push_back(ObjectPool::Spawn(_separatorTemplate.Get(), _requirementParent.Get()));
    }
  }
}

void DifficultySelectionUX::Clear() {
  if (_button) {
    _button->Clicked.Unsubscribe(this);
  }
  for (const Handle<GameObject>& spawned : _spawnedObjects) {
    if (spawned) {
      ObjectPool::Return(spawned.Get());
    }
  }
  _spawnedObjects.clear();
  ShowFrame(false);
}

void DifficultySelectionUX::SetBadge(int stars) {
  if (!_badgeImage) {
    LogWarning("badge image not found");
    return;
  }
  ShowBadge(*_badgeImage, _badgeText.Get(), stars);
}

void DifficultySelectionUX::ShowFrame(bool show) {
  if (_frameImage) {
    _frameImage->SetActive(show);
  }
}

void DifficultySelectionUX::Clicked() {
  if (_menu) {
    _menu->DifficultySelected(*this);
  }
}

void InfoFrameUX::Describe(Type<InfoFrameUX>& type) {
  using Self = InfoFrameUX;
  type.Field("title", &Self::_title).Field("bgImage", &Self::_bgImage).Field("iconImage", &Self::_iconImage);
  type.Field("badgeImage", &Self::_badgeImage).Field("badgeText", &Self::_badgeText);
  type.Field("scoreText", &Self::_scoreText).Field("costText", &Self::_costText);
  type.Field("badgeIdBase", &Self::_badgeIdBase).Field("requirementAreaParent", &Self::_requirementAreaParent);
  type.Field("separatorTemplate", &Self::_separatorTemplate);
}
HG_REGISTER(InfoFrameUX, Component)

void InfoFrameUX::SetTitle(const std::string& text) {
  if (_title) {
    _title->SetText(text);
  }
}

void InfoFrameUX::SetScore(const std::string& text) {
  if (_scoreText) {
    _scoreText->SetText(text);
  }
}

void InfoFrameUX::SetBgImage(std::shared_ptr<Sprite> sprite) {
  if (_bgImage) {
    _bgImage->SetSprite(std::move(sprite));
  }
}

void InfoFrameUX::SetIcon(std::shared_ptr<Sprite> sprite) {
  if (_iconImage) {
    _iconImage->SetSprite(std::move(sprite));
  }
}

void InfoFrameUX::SetBadge(int stars) {
  if (_badgeImage) {
    ShowBadge(*_badgeImage, _badgeText.Get(), stars);
  }
}

void InfoFrameUX::SetRequirements(const std::vector<Handle<GameObject>>& visuals) {
  if (!_requirementAreaParent) {
    return;
  }
  // The children are gathered in a list of their own, so destroying them cannot upset the walk
  // over it.
  const std::vector<Handle<GameObject>> old = _requirementAreaParent->Children();
  for (auto child = old.rbegin(); child != old.rend(); ++child) {
    Destroy(child->Get());
  }
  for (size_t i = 0; i < visuals.size(); ++i) {
    if (visuals[i]) {
      Instantiate(visuals[i].Get(), _requirementAreaParent.Get());
    }
    if (i + 1 < visuals.size() && _separatorTemplate) {
      Instantiate(_separatorTemplate.Get(), _requirementAreaParent.Get());
    }
  }
  RectOf(*_requirementAreaParent).RebuildLayout();
}

void InfoFrameUX::SetCostText(float cost) {
  if (!_costText) {
    LogWarning("The information frame has no cost text.");
    return;
  }
  // The sign is turned, so a cost of 12.5 reads -12.5, with at most two decimals and the decimal
  // mark of the current culture.
  _costText->SetText(FormatNumber(-cost, "0.##", Use<Localization>().GetCulture()));
}

void DifficultySelectionMenuUX::Describe(Type<DifficultySelectionMenuUX>& type) {
  using Self = DifficultySelectionMenuUX;
  type.Field("panel", &Self::_panel).Field("selectionParent", &Self::_selectionParent);
  type.Field("cardTemplate", &Self::_cardTemplate).Field("buttonsParent", &Self::_buttonsParent);
  type.Field("startButton", &Self::_startButton).Field("simulateButton", &Self::_simulateButton);
  type.Field("exitButton", &Self::_exitButton)
      .Field("costText", &Self::_costText)
      .Field("titleText", &Self::_titleText);
  type.Method("SettingsCanvas", &Self::SettingsCanvas);
}
HG_REGISTER(DifficultySelectionMenuUX, Component)

void DifficultySelectionMenuUX::Initialize(Minigame& minigame) {
  _minigame = &minigame;
  _selections.clear();
}

bool DifficultySelectionMenuUX::IsShown() const {
  return _panel && _panel->IsActiveSelf();
}

void DifficultySelectionMenuUX::ShowSelectionUI() {
  // The menu adds a card per difficulty without looking for old ones, so a hide belongs between
  // two shows.
  for (const std::shared_ptr<MinigameDifficulty>& difficulty : _minigame->Difficulties()) {
    const Handle<GameObject> card = ObjectPool::Spawn(_cardTemplate.Get(), _selectionParent.Get());
    const Handle<DifficultySelectionUX> selection = card->GetComponent<DifficultySelectionUX>();
    selection->Initialize(*this, difficulty, _minigame->GetHighestScore(difficulty->DifficultyId),
                          _minigame->GetStarCount(difficulty->DifficultyId));
    _selections.push_back(selection);
  }
  // The menu names its machine, so that a step onto a ring says which workout it opens.
  if (_titleText && !_minigame->MinigameTitle().IsEmpty()) {
    _titleText->SetText(Translate("UI/Gym/ChooseWorkoutOn", _minigame->MinigameTitle().Text()));
  }
  _panel->SetActive(true);
  _startButton->Clicked.Subscribe(this, &DifficultySelectionMenuUX::OnStartPressed);
  if (_simulateButton) {
    _simulateButton->Clicked.Subscribe(this, [] {});
  }
  // The start area stays hidden until a card is picked, as the cost is filled in by the pick.
  _buttonsParent->SetActive(false);
}

void DifficultySelectionMenuUX::HideSelectionUI() {
  // Clear comes before the return to the pool, so a card goes back without its click subscription,
  // requirement objects or frame.
  for (const Handle<DifficultySelectionUX>& card : _selections) {
    if (card) {
      card->Clear();
      ObjectPool::Return(&card->Owner());
    }
  }
  _selections.clear();
  _panel->SetActive(false);
  _startButton->Clicked.Unsubscribe(this);
  if (_simulateButton) {
    _simulateButton->Clicked.Unsubscribe(this);
  }
}

void DifficultySelectionMenuUX::DifficultySelected(DifficultySelectionUX& card) {
  // Cards are told apart by address, so the picked one gets the frame and the others lose theirs.
  for (const Handle<DifficultySelectionUX>& selection : _selections) {
    selection->ShowFrame(selection.Get() == &card);
  }
  _activeDifficultyUX = &card;
  _costText->SetText(fmt::format("{}", _minigame->Station()->EnergyRequirement()));
  _buttonsParent->SetActive(true);
  // Listeners hear of the pick last, when the frame, cost and buttons already show it.
  OnDifficultySelected.Raise(card.Difficulty());
}

void DifficultySelectionMenuUX::OnStartPressed() {
  const std::shared_ptr<const MinigameDifficulty> difficulty = CurrentSelectedDifficulty();
  if (!difficulty) {
    return;
  }
  // Requirements are tested at the press and not at the pick, so a locked difficulty can be
  // selected and looked at. A failed test without a description ends quietly.
  if (difficulty->CheckRequirements()) {
    _minigame->DifficultySelected(difficulty);
    return;
  }
  if (const std::string failed = difficulty->GetFailedDescription(); !failed.empty()) {
    ShowToast(failed);
  }
}

std::shared_ptr<const MinigameDifficulty> DifficultySelectionMenuUX::CurrentSelectedDifficulty() const {
  // Null until a card has been picked, which OnStartPressed relies on to ignore a press.
  return _activeDifficultyUX ? _activeDifficultyUX->Difficulty() : nullptr;
}

void DifficultySelectionMenuUX::SetExitButtonListener(std::function<void()> action) {
  if (!_exitButton) {
    return;
  }
  // The former subscription goes first, so a new listener replaces the old one instead of running
  // beside it. The subscribed lambda reads the stored action at the click, and an empty action
  // makes the button do nothing.
  _exitButton->Clicked.Unsubscribe(this);
  _exitAction = std::move(action);
  _exitButton->Clicked.Subscribe(this, [this] {
    if (_exitAction) {
      _exitAction();
    }
  });
}

void DifficultySelectionMenuUX::SettingsCanvas() {
  HideSelectionUI();
  UI().OpenUI(UIIDs::kMobileSettingsCanvas);
}

}  // namespace hg
