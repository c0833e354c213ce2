#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace hg {

class Image;
class Match;
class RectTransform;
class Sprite;
class Text;

// Picks one figure of the player's match. Content names the kinds; they are in the .cpp file.
class MatchPlayerStatDisplayReader {
 public:
  virtual ~MatchPlayerStatDisplayReader() = default;
  virtual float GetStatContext(const Match& match) const = 0;
};

// Shows a figure, and pops up each change of it.
class MatchPlayerStatDisplay final : public Component {
 public:
  static void Describe(Type<MatchPlayerStatDisplay>& type);
  MatchPlayerStatDisplay();

  void UpdateUI(const Match& match);

 private:
  std::string Format(float value) const;
  void PlayAnimation(float change);

  std::shared_ptr<MatchPlayerStatDisplayReader> _reader;
  Handle<Text> _statContentText;
  bool _isFloat = false;
  Handle<RectTransform> _popupParent;
  Handle<Text> _popupText;
  Handle<Image> _icon;
  float _animationDuration = 0.75f;
  std::shared_ptr<Sprite> _positiveIcon;
  std::shared_ptr<Sprite> _negativeIcon;
  Color _positiveColor;
  Color _negativeColor;
  Tween _popupTween;
  std::optional<float> _currentValue;
};

class MatchPlayerStatPanel final : public Component {
 public:
  static void Describe(Type<MatchPlayerStatPanel>& type);

  void UpdateUI(const Match& match);

 private:
  std::vector<Handle<MatchPlayerStatDisplay>> _playerStatDisplays;
};

}  // namespace hg
