/*
 * Shows the result of a gym exercise: a score bar with trophies, the rewards and a button that
 * grants a bonus after an ad. The trophy thresholds have to be set before the score, because the
 * bar turns a score into a fill ratio through positions worked out from them. The score is then
 * set at once or counted up by a coroutine that drives bar and number together. SetStatChanges
 * fills the reward lines and remembers the stat names for the bonus. Hide stops the count and may
 * show an interstitial, depending on the flags that SetStatChanges and the bonus left behind.
 */
#include "game/gym/end_popup.h"

#include <algorithm>
#include <cmath>

#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/input/input_devices.h"
#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/drills/training_panels.h"
#include "game/player/player_system.h"
#include "game/services/ads/ad_break.h"
#include "game/services/ads/ads.h"
#include "game/services/analytics/analytics.h"

namespace hg {
namespace {

// A reward's stat type as a class name: "Agility" and "AgilityStat" alike give "AgilityStat".
std::string StatClassName(std::string type) {
  if (!type.ends_with("Stat")) {
    type += "Stat";
  }
  return type;
}

// The four stats that the rewarded bonus raises.
Handle<FloatStat> GymStat(const std::string& type) {
  constexpr const char* kGymStats[] = {"AgilityStat", "FitnessStat", "StaminaStat", "PowerStat"};
  // Any other name gives an empty handle, which GrantBonus passes over.
  if (std::ranges::find(kGymStats, type) == std::end(kGymStats)) {
    return {};
  }
  return PlayerStatController().GetStatByName(type).As<FloatStat>();
}

// Maps a value linearly from one range to another without clamping: 15 in 10 to 20 becomes 0.5 in
// 0 to 1. An empty source range gives the upper target instead of a division by zero.
float MapOnto(float value, float from0, float from1, float to0, float to1) {
  return from1 == from0 ? to1 : to0 + (value - from0) / (from1 - from0) * (to1 - to0);
}

}  // namespace

void TrophyUX::Describe(Type<TrophyUX>& type) {
  type.Field("trophyText", &TrophyUX::_trophyText).Field("indentImage", &TrophyUX::_indentImage);
  type.Field("fillImage", &TrophyUX::_fillImage).Field("successImage", &TrophyUX::_successImage);
  type.Field("particle", &TrophyUX::_particle);
}
HG_REGISTER(TrophyUX, Component)

void TrophyUX::SetFill(float amount) {
  if (amount >= 1) {
    // The effect plays on the step to full and not again on later calls with a full value; a drop
    // below 1 arms it anew.
    if (!std::exchange(_filled, true)) {
      PlayParticle();
    }
  } else {
    _filled = false;
  }
  _fill = amount;
  if (_fillImage) {
    _fillImage->SetFillAmount(amount);
  }
  if (_successImage) {
    _successImage->SetActive(amount >= 1);
  }
  if (_indentImage) {
    _indentImage->SetActive(amount >= 1);
  }
}

void TrophyUX::PlayParticle() {
  if (_particle) {
    _particle->SetActive(false);
    _particle->SetActive(true);
  }
}

void TrophyUX::OnUpdate() {
  if (Use<InputDevices>().WasPressed(Key::K)) {
    PlayParticle();
  }
}

void TrophyUX::SetTrophyText(const std::string& text) {
  if (_trophyText) {
    _trophyText->SetText(text);
  }
}

void EndScoreBarUX::Describe(Type<EndScoreBarUX>& type) {
  type.Field("barMask", &EndScoreBarUX::_barMask).Field("slider", &EndScoreBarUX::_slider);
  type.Field("trophyUXs", &EndScoreBarUX::_trophyUXs).Field("barIndents", &EndScoreBarUX::_barIndents);
  type.Field("marginRatio", &EndScoreBarUX::_marginRatio);
}
HG_REGISTER(EndScoreBarUX, Component)

void EndScoreBarUX::SetValues(const std::vector<float>& thresholds) {
  _thresholdValues.clear();
  if (!thresholds.empty()) {
    const float first = thresholds.front();
    const float last = thresholds.back();
    // The outer two entries are margins, not trophies. Thresholds 10, 20 and 30 with a margin
    // ratio of 0.1 are stored as 8, 10, 20, 30 and 32. The input has to be in ascending order,
    // since its ends are taken as the smallest and largest.
    const float margin = (last - first) * _marginRatio;
    _thresholdValues.push_back(first - margin);
    _thresholdValues.insert(_thresholdValues.end(), thresholds.begin(), thresholds.end());
    _thresholdValues.push_back(last + margin);
  }
  SetRatios(_thresholdValues);
  HandleTrophies();
  HandleBarIndents();
}

void EndScoreBarUX::SetRatios(const std::vector<float>& values) {
  _thresholdRatios.clear();
  if (values.empty()) {
    return;
  }
  const float first = values.front();
  const float last = values.back();
  for (const float value : values) {
    // One distinct threshold puts every entry in the middle of the bar.
    const float share = last == first ? 0.5f : (value - first) / (last - first);
    // The values 8, 10, 20, 30 and 32 with a margin ratio of 0.1 land at 0.1, 0.167, 0.5, 0.833
    // and 0.9, which leaves a tenth of the bar free at both ends.
    _thresholdRatios.push_back(_marginRatio + share * (1 - 2 * _marginRatio));
  }
}

float EndScoreBarUX::GetRatioForScore(float score) const {
  if (_thresholdValues.empty()) {
    return 0;
  }
  // A single threshold has no margin, so its three entries are equal and the bar is either empty
  // or full.
  if (_thresholdValues.front() == _thresholdValues.back()) {
    return score >= _thresholdValues.front() ? 1 : 0;
  }
  if (score < _thresholdValues.front()) {
    return 0;
  }
  for (size_t i = 0; i + 1 < _thresholdValues.size(); ++i) {
    if (_thresholdValues[i] <= score && score <= _thresholdValues[i + 1]) {
      // Within a stretch the score moves linearly: 15 lies halfway between 10 and 20 and so
      // halfway between 0.167 and 0.5, at 0.333. Above the last entry the loop finds nothing and
      // the bar is full.
      return MapOnto(score, _thresholdValues[i], _thresholdValues[i + 1], _thresholdRatios[i], _thresholdRatios[i + 1]);
    }
  }
  return 1;
}

void EndScoreBarUX::SetCurrentScore(float score) {
  _ratio = GetRatioForScore(score);
  SetRatio(_ratio);
}

void EndScoreBarUX::SetRatio(float ratio) {
  if (_barMask) {
    _barMask->SetFillAmount(ratio);
  }
  if (_slider) {
    _slider->SetValueWithoutNotify(ratio);
  }
  SetStarFills(ratio);
}

void EndScoreBarUX::SetStarFills(float ratio) {
  // Past the last threshold's margin every trophy is won.
  if (!_thresholdRatios.empty() && ratio >= _thresholdRatios.back()) {
    for (const Handle<TrophyUX>& trophy : _trophyUXs) {
      trophy->SetFill(1);
    }
    return;
  }
  if (_thresholdRatios.empty() || ratio <= _thresholdRatios.front()) {
    for (const Handle<TrophyUX>& trophy : _trophyUXs) {
      trophy->SetFill(ratio >= 1 && !_thresholdRatios.empty() ? 1 : 0);
    }
    return;
  }
  for (size_t i = 0; i + 1 < _thresholdRatios.size(); ++i) {
    if (_thresholdRatios[i] <= ratio && ratio <= _thresholdRatios[i + 1]) {
      // Trophy k fills on the stretch that ends at its own threshold. With thresholds at 0.167,
      // 0.5 and 0.833, a ratio of 0.333 is halfway through stretch 1, so trophy 0 is full, trophy
      // 1 half and trophy 2 empty.
      const float local = MapOnto(ratio, _thresholdRatios[i], _thresholdRatios[i + 1], 0, 1);
      for (size_t k = 0; k < _trophyUXs.size(); ++k) {
        _trophyUXs[k]->SetFill(k < i ? 1 : k == i ? local : 0);
      }
      return;
    }
  }
}

int EndScoreBarUX::ShownTrophies() const {
  // The two margin entries are taken off. The size is made signed before that, so with no
  // thresholds the result is -2 and the loops using it do not run.
  return std::min(static_cast<int>(_thresholdValues.size()) - 2, static_cast<int>(_trophyUXs.size()));
}

void EndScoreBarUX::HandleTrophies() {
  for (const Handle<TrophyUX>& trophy : _trophyUXs) {
    trophy->Toggle(false);
  }
  for (int k = 0; k < ShownTrophies(); ++k) {
    TrophyUX& trophy = *_trophyUXs[k];
    trophy.Toggle(true);
    // Rounded up, so the label is a whole score that really reaches the threshold: 12.3 shows 13.
    trophy.SetTrophyText(std::to_string(static_cast<int>(std::ceil(_thresholdValues[k + 1]))));
    RectTransform& rect = RectOf(trophy.Owner());
    const float width = RectOf(*trophy.Owner().Parent()).Width();
    // The position counts from the parent's middle: on a width of 400, a ratio of 0.75 gives 100
    // and 0.5 gives 0.
    rect.SetAnchoredPosition({width * _thresholdRatios[k + 1] - width / 2, rect.AnchoredPosition().y});
  }
}

void EndScoreBarUX::HandleBarIndents() {
  for (const Handle<GameObject>& notch : _barIndents) {
    notch->SetActive(false);
  }
  for (int k = 0; k < std::min(ShownTrophies(), static_cast<int>(_barIndents.size())); ++k) {
    _barIndents[k]->SetActive(true);
    RectTransform& rect = RectOf(*_barIndents[k]);
    const float width = RectOf(*_barIndents[k]->Parent()).Width();
    rect.SetAnchoredPosition({width * _thresholdRatios[k + 1] - width / 2, rect.AnchoredPosition().y});
  }
}

void DifficultyTextData::Describe(Type<DifficultyTextData>& type) {
  type.Field("difficultyName", &DifficultyTextData::DifficultyName)
      .Field("displayName", &DifficultyTextData::DisplayName)
      .Field("textColor", &DifficultyTextData::TextColor)
      .Field("backgroundColor", &DifficultyTextData::BackgroundColor);
}

void EndPopUpUX::Describe(Type<EndPopUpUX>& type) {
  using Self = EndPopUpUX;
  type.Field("panel", &Self::_panel).Field("difficultyTextData", &Self::_difficultyTextData);
  type.Field("difficultyBackground", &Self::_difficultyBackground).Field("difficultyText", &Self::_difficultyText);
  type.Field("endScoreBarUX", &Self::_endScoreBarUX).Field("rewordFrameParent", &Self::_rewordFrameParent);
  type.Field("rewardLineTemplate", &Self::_rewardLineTemplate).Field("exitButton", &Self::_exitButton);
  type.Field("rewardedButton", &Self::_rewardedButton).Field("rewardedAdObject", &Self::_rewardedAdObject);
  type.Field("rewardedTicketObject", &Self::_rewardedTicketObject).Field("scoreText", &Self::_scoreText);
  type.Field("scoreAnimDuration", &Self::_scoreAnimDuration);
  type.Field("scoreIncreaseAnimCurve", &Self::_scoreIncreaseAnimCurve);
  type.Method("OnExitButtonClicked", &Self::OnExitButtonClicked);
  type.Method("OnRewardedButtonClicked", &Self::OnRewardedButtonClicked);
}
HG_REGISTER(EndPopUpUX, Component)

void EndPopUpUX::OnCreate() {
  // Ticket and ad sign exclude each other; without an ad service the ad sign is shown. The choice
  // is made once, at creation.
  const bool ticket = FindService<IAdManager>() && Service<IAdManager>()->CanGiveRewardWithTicket();
  if (_rewardedTicketObject) {
    _rewardedTicketObject->SetActive(ticket);
  }
  if (_rewardedAdObject) {
    _rewardedAdObject->SetActive(!ticket);
  }
}

bool EndPopUpUX::IsShown() const {
  return _panel && _panel->IsActiveSelf();
}

void EndPopUpUX::Show() {
  _panel->SetActive(true);
}

void EndPopUpUX::Hide() {
  // Read before the panel goes dark, because IsShown looks at the panel itself.
  const bool wasShown = IsShown();
  _panel->SetActive(false);
  // A count still running would keep writing to the hidden popup and report its end later.
  _countUp.Stop();
  if (const auto ads = FindService<IAdManager>()) {
    // An interstitial needs a visible popup with stat changes set and the bonus not taken. The
    // counter below goes up even when the popup was not shown.
    if (wasShown && _isShowed && !_isRewardedWatched && ads->CanShowMiniGameInterstitial()) {
      AdBreakService::ShowInterstitial();
    }
    ads->AddMiniGameCounter();
  }
  _isShowed = false;
}

void EndPopUpUX::SetDifficulty(const std::string& difficultyId) {
  const auto style = std::ranges::find(_difficultyTextData, difficultyId, &DifficultyTextData::DifficultyName);
  if (style == _difficultyTextData.end()) {
    return;
  }
  if (_difficultyText) {
    _difficultyText->SetColor(style->TextColor);
  }
  if (_difficultyBackground) {
    _difficultyBackground->SetColor(style->BackgroundColor);
  }
}

void EndPopUpUX::SetDisplayName(const std::string& text) {
  if (_difficultyText) {
    _difficultyText->SetText(text);
  }
}

void EndPopUpUX::SetTrophyValues(const std::vector<float>& thresholds) {
  _endScoreBarUX->SetValues(thresholds);
}

void EndPopUpUX::SetScore(float score, bool animate) {
  _countUp.Stop();
  if (animate) {
    // The finish callback comes from the count alone; a score set at once does not call it.
    _countUp = CountUp(score);
    return;
  }
  _endScoreBarUX->SetCurrentScore(score);
  _scoreText->SetText(std::to_string(static_cast<int>(std::floor(score))));
}

Task<> EndPopUpUX::CountUp(float score) {
  // The final ratio is worked out once and scaled by the curve, as is the number: halfway on a
  // linear curve, a score of 40 shows 20 and the bar half its final fill.
  const float ratio = _endScoreBarUX->GetRatioForScore(score);
  float elapsed = 0;
  while (elapsed < _scoreAnimDuration) {
    elapsed += Time::Delta();
    const float progress = _scoreIncreaseAnimCurve.Evaluate(std::clamp(elapsed / _scoreAnimDuration, 0.0f, 1.0f));
    _endScoreBarUX->SetRatio(ratio * progress);
    _scoreText->SetText(std::to_string(static_cast<int>(std::floor(score * progress))));
    co_await NextFrame();
  }
  // The end values are set apart from the loop, so a duration of 0 shows them at once.
  const float end = _scoreIncreaseAnimCurve.Evaluate(1);
  _endScoreBarUX->SetRatio(ratio * end);
  _scoreText->SetText(std::to_string(static_cast<int>(std::floor(score * end))));
  if (_displayFinished) {
    _displayFinished();
  }
}

void EndPopUpUX::SetStatChanges(const StatChanges& changes) {
  _isRewardedWatched = false;
  _isShowed = true;
  _rewardedButton->Owner().SetActive(true);
  _rewardTypes.clear();
  for (const std::string& type : changes.types) {
    // "Agility" and "AgilityStat" become one entry, so the bonus does not raise the same stat
    // twice.
    if (const std::string name = StatClassName(type); std::ranges::find(_rewardTypes, name) == _rewardTypes.end()) {
      _rewardTypes.push_back(name);
    }
  }
  ReturnLines();
  // The shortest list sets the count, so no list is read past its end.
  const size_t count = std::min({changes.titles.size(), changes.values.size(), changes.rewards.size()});
  for (size_t index = 0; index < count; ++index) {
    const Handle<GameObject> line = ObjectPool::Spawn(_rewardLineTemplate.Get(), _rewordFrameParent.Get());
    const Handle<RewardVisual> visual = line->GetComponent<RewardVisual>();
    visual->Initialize(*changes.rewards[index]);
    // Each line goes to the front, so the last reward ends up first among its siblings: 1, 2, 3 is
    // arranged as 3, 2, 1.
    line->SetSiblingIndex(0);
    _statRewards.push_back(visual);
  }
}

void EndPopUpUX::ClearStatChanges() {
  _isRewardedWatched = false;
  _isShowed = false;
  _rewardTypes.clear();
  ReturnLines();
  _rewardedButton->Owner().SetActive(false);
}

void EndPopUpUX::ReturnLines() {
  for (const Handle<RewardVisual>& line : _statRewards) {
    if (line) {
      ObjectPool::Return(&line->Owner());
    }
  }
  _statRewards.clear();
}

void EndPopUpUX::OnExitButtonClicked() {
  if (_exitButtonClicked) {
    _exitButtonClicked();
  }
}

void EndPopUpUX::OnPlayAgainButtonClicked() {
  if (_playAgainButtonClicked) {
    _playAgainButtonClicked();
  }
}

void EndPopUpUX::OnRewardedButtonClicked() {
  if (_isRewardedWatched) {
    return;
  }
  // The bonus waits for the callback, which is also where the watched flag is set; an ad that does
  // not call back leaves the button usable.
  Service<IAdManager>()->ShowRewarded(Bind(this, &EndPopUpUX::GrantBonus));
}

void EndPopUpUX::GrantBonus() {
  _isRewardedWatched = true;
  for (const std::string& type : _rewardTypes) {
    if (const Handle<FloatStat> stat = GymStat(type)) {
      stat->AddValue(kRewardCount);
    }
  }
  _rewardedButton->Owner().SetActive(false);
  for (const Handle<RewardVisual>& line : _statRewards) {
    if (line) {
      line->UpdateValue(kRewardCount);
    }
  }
  SendAnalytics(AnalyticEvents::RVComplete("RV_Gym+1"));
}

void EndPopUpUX::DisableButtons() {
  // The exit button alone is switched; the rewarded button keeps its state.
  _exitButton->SetInteractable(false);
}

void EndPopUpUX::EnableButtons() {
  _exitButton->SetInteractable(true);
}

}  // namespace hg
