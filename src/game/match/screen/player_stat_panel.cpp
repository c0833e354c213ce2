#include "game/match/screen/player_stat_panel.h"

#include "engine/assets/assets.h"
#include "engine/base/context.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/football/match_rules/match_stats.h"

namespace hg {
namespace {

constexpr float kPopupTravel = 50;

}  // namespace

template <auto Figure>
class PlayerFigureReader : public MatchPlayerStatDisplayReader {
 public:
  float GetStatContext(const Match& match) const override {
    return static_cast<float>((*match.MatchStats.PlayerStats).*Figure);
  }
};

class ScorePlayerStatDisplayReader final : public PlayerFigureReader<&MatchPlayerStats::GoalsScored> {};
class ShootOnTargetPlayerStatDisplayReader final : public PlayerFigureReader<&MatchPlayerStats::ShootOnTarget> {};
class ShootOffTargetPlayerStatDisplayReader final : public PlayerFigureReader<&MatchPlayerStats::ShootOffTarget> {};
class MatchRatingDisplayReader final : public PlayerFigureReader<&MatchPlayerStats::Rating> {};

HG_REGISTER(MatchPlayerStatDisplayReader)
HG_REGISTER(ScorePlayerStatDisplayReader, MatchPlayerStatDisplayReader)
HG_REGISTER(ShootOnTargetPlayerStatDisplayReader, MatchPlayerStatDisplayReader)
HG_REGISTER(ShootOffTargetPlayerStatDisplayReader, MatchPlayerStatDisplayReader)
HG_REGISTER(MatchRatingDisplayReader, MatchPlayerStatDisplayReader)

void MatchPlayerStatDisplay::Describe(Type<MatchPlayerStatDisplay>& type) {
  using Self = MatchPlayerStatDisplay;
  type.Field("reader", &Self::_reader)
      .Field("statContentText", &Self::_statContentText)
      .Field("isFloat", &Self::_isFloat)
      .Field("popupParent", &Self::_popupParent)
      .Field("popupText", &Self::_popupText)
      .Field("icon", &Self::_icon)
      .Field("animationDuration", &Self::_animationDuration)
      .Field("positiveIcon", &Self::_positiveIcon)
      .Field("negativeIcon", &Self::_negativeIcon)
      .Field("positiveColor", &Self::_positiveColor)
      .Field("negativeColor", &Self::_negativeColor);
}
HG_REGISTER(MatchPlayerStatDisplay, Component)

MatchPlayerStatDisplay::MatchPlayerStatDisplay() : _reader(std::make_shared<ScorePlayerStatDisplayReader>()) {}

std::string MatchPlayerStatDisplay::Format(float value) const {
  return FormatNumber(value, _isFloat ? "F1" : "", Use<Localization>().GetCulture());
}

void MatchPlayerStatDisplay::UpdateUI(const Match& match) {
  const float value = _reader->GetStatContext(match);
  if (_currentValue && Approximately(value, *_currentValue)) {
    return;
  }
  if (_currentValue) {
    PlayAnimation(value - *_currentValue);
  }
  _currentValue = value;
  _statContentText->SetText(Format(value));
}

void MatchPlayerStatDisplay::PlayAnimation(float change) {
  _popupTween.Complete();
  const Color color = change < 0 ? _negativeColor : _positiveColor;
  _popupText->SetText(Format(change));
  _popupText->SetColor(color);
  _icon->SetSprite(change < 0 ? _negativeIcon : _positiveIcon);
  _icon->SetColor(color);
  _popupParent->Owner().SetActive(true);
  _popupTween = TweenAnchorPosY(_popupParent, Sign(change) * kPopupTravel, _animationDuration)
                    .SetEase(Ease::OutBack)
                    .OnComplete([this] {
                      _popupParent->Owner().SetActive(false);
                      _popupParent->SetAnchoredPosition({_popupParent->AnchoredPosition().x, 0});
                    });
}

void MatchPlayerStatPanel::Describe(Type<MatchPlayerStatPanel>& type) {
  type.Field("playerStatDisplays", &MatchPlayerStatPanel::_playerStatDisplays);
}
HG_REGISTER(MatchPlayerStatPanel, Component)

void MatchPlayerStatPanel::UpdateUI(const Match& match) {
  for (const Handle<MatchPlayerStatDisplay>& display : _playerStatDisplays) {
    display->UpdateUI(match);
  }
}

}  // namespace hg
