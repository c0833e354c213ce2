/*
 * Draws the score, timer and trophies of a minigame, and the two indicators for the side to press.
 * SetValues turns score thresholds into ratios of the last one; SetScoreNumber puts a score on the
 * same 0..1 scale and SetStarFills spreads it over the trophies, so thresholds must be set before
 * scores. SetTimer writes the time left and can start a short pulse when it drops.
 */
#include "game/gym/workout_panels.h"

#include <cmath>

#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/gym/end_popup.h"
#include "game/ui/widgets/pop_up_text.h"

namespace hg {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseHalf = 0.3f;

}  // namespace

void MinigameStatsUX::Describe(Type<MinigameStatsUX>& type) {
  using Self = MinigameStatsUX;
  type.Field("scoreTitleText", &Self::_scoreTitleText).Field("scoreNumberText", &Self::_scoreNumberText);
  type.Field("timerTitleText", &Self::_timerTitleText).Field("timerNumberText", &Self::_timerNumberText);
  type.Field("animateWhenBelow", &Self::_animateWhenBelow).Field("trophyBgImage", &Self::_trophyBgImage);
  type.Field("trophyBgPassiveColor", &Self::_trophyBgPassiveColor);
  type.Field("trophyActiveColor", &Self::_trophyActiveColor).Field("trophyUXs", &Self::_trophyUXs);
}
HG_REGISTER(MinigameStatsUX, Component)

void MinigameStatsUX::OnDisable() {
  // Completes the pulse before killing it, so that the number is not left enlarged or tinted for
  // the next time the panel is shown.
  _timerPulse.Complete();
  _timerPulse.Kill();
}

void MinigameStatsUX::SetValues(const std::vector<float>& thresholds) {
  // The leading 0 gives the first trophy a range to fill over. Thresholds must rise: {10, 20, 50}
  // is stored as {0, 10, 20, 50} and gives the ratios 0, 0.2, 0.4 and 1.
  _thresholdValues = {0};
  _thresholdValues.insert(_thresholdValues.end(), thresholds.begin(), thresholds.end());
  SetRatios(_thresholdValues);
}

void MinigameStatsUX::SetRatios(const std::vector<float>& values) {
  _thresholdRatios.clear();
  const float last = values.empty() ? 0 : values.back();
  for (const float value : values) {
    // A last threshold of 0 puts every tier at the start: any score has reached them.
    _thresholdRatios.push_back(last == 0 ? 0 : value / last);
  }
}

void MinigameStatsUX::SetScoreNumber(float score, bool updateScore) {
  if (updateScore && _scoreNumberText) {
    // Rounds up, so a score of 4.2 reads 5.
    _scoreNumberText->SetText(std::to_string(static_cast<int>(std::ceil(score))));
  }
  const float last = _thresholdValues.empty() ? 0 : _thresholdValues.back();
  // A score of 15 with a last threshold of 50 gives 0.3, and scores above 50 stay at 1. Without a
  // positive last threshold there is no division and the ratio is 0 or 1.
  const float ratio = last <= 0 ? (score >= last ? 1 : 0) : std::clamp(score / last, 0.0f, 1.0f);
  if (_trophyBgImage) {
    _trophyBgImage->SetColor(ratio >= 1 ? _trophyActiveColor : _trophyBgPassiveColor);
  }
  SetStarFills(ratio);
}

void MinigameStatsUX::SetStarFills(float ratio) {
  for (size_t k = 0; k + 1 < _thresholdRatios.size(); ++k) {
    const float from = _thresholdRatios[k];
    const float to = _thresholdRatios[k + 1];
    // The first range that holds the ratio decides: trophies before it are full and those after it
    // empty. With ratios 0, 0.2, 0.4 and 1, a ratio of 0.3 falls in range 1 and gives fills of 1,
    // 0.5 and 0.
    if (from <= ratio && ratio <= to) {
      // Two equal thresholds make a range of no width; it counts as full, which avoids 0 / 0.
      const float local = to == from ? 1 : (ratio - from) / (to - from);
      for (size_t j = 0; j < _trophyUXs.size(); ++j) {
        _trophyUXs[j]->SetFill(j < k ? 1 : j == k ? local : 0);
      }
      return;
    }
  }
}

void MinigameStatsUX::Reset() {
  for (const Handle<TrophyUX>& trophy : _trophyUXs) {
    trophy->SetFill(0);
  }
}

void MinigameStatsUX::SetTimer(int remaining, bool animate) {
  if (!_timerNumberText) {
    return;
  }
  // Takes the colour once, before a pulse started here can tint the text.
  if (!std::exchange(_timerColorTaken, true)) {
    _timerColor = _timerNumberText->GetColor();
  }
  // Going from 4 to 3 can pulse, but a repeated 3 on the next update does not.
  if (animate && remaining < _previousTimer) {
    DecreaseRemainingCountAnim();
  }
  _previousTimer = remaining;
  _timerNumberText->SetText(std::to_string(remaining));
}

void MinigameStatsUX::DecreaseRemainingCountAnim() {
  _timerPulse.Complete();
  // The yoyo returns to the colour it starts from, so that must be the stored one and not a
  // half-red tint. Two loops of 0.3 s make a pulse of 0.6 s.
  _timerNumberText->SetColor(_timerColor);
  _timerPulse = Sequence(_timerNumberText)
                    .Append(TweenScale(_timerNumberText, kPulseScale, kPulseHalf))
                    .Join(TweenColor(_timerNumberText, Color{1, 0.2f, 0.2f, 1}, kPulseHalf))
                    .SetLoops(2, LoopType::Yoyo);
}

void MinigameStatsUX::SetScoreTitle(const std::string& text) {
  if (_scoreTitleText) {
    _scoreTitleText->SetText(text);
  }
}

void MinigameStatsUX::SetTimerTitle(const std::string& text) {
  if (_timerTitleText) {
    _timerTitleText->SetText(text);
  }
}

void MinigameStatsUX::SetScoreText(const std::string& text) {
  if (_scoreNumberText) {
    _scoreNumberText->SetText(text);
  }
}

void DirectionIndicatorUX::Describe(Type<DirectionIndicatorUX>& type) {
  type.Field("leftIndicator", &DirectionIndicatorUX::_leftIndicator)
      .Field("rightIndicator", &DirectionIndicatorUX::_rightIndicator);
}
HG_REGISTER(DirectionIndicatorUX, Component)

void DirectionIndicatorUX::ActivateIndicator(LeftOrRight direction) {
  const bool left = direction == LeftOrRight::Left;
  if (_leftIndicator) {
    left ? _leftIndicator->Activate() : _leftIndicator->Deactivate();
  }
  if (_rightIndicator) {
    left ? _rightIndicator->Deactivate() : _rightIndicator->Activate();
  }
}

}  // namespace hg
