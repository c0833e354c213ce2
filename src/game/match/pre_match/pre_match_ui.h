#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "game/match/pre_match/boosts.h"

namespace hg {

class Button;
class Image;
class Match;
class IPlayerHUD;
class PreMatchShoeSelectionUI;
class TeamScoreUI;
class Text;

// One boost, with the buttons that buy and return its steps.
class PreMatchObject final : public Component {
 public:
  static void Describe(Type<PreMatchObject>& type);

  // A player who starts on the bench is told that what needs him on the pitch may come before he is on.
  void Initialize(std::shared_ptr<PreMatchBase> preMatchData, bool startsOnBench);

 private:
  void Refresh();

  Handle<Image> _iconImage;
  Handle<Text> _nameText;
  Handle<Text> _valueText;
  Handle<Text> _descriptionText;
  Handle<Text> _priceText;
  Handle<Text> _countText;
  Handle<Button> _decreaseButton;
  Handle<Button> _increaseButton;
  Handle<GameObject> _countObject;
  std::shared_ptr<PreMatchBase> _preMatchData;
};

// The screen before kick-off: the fixture, the boosts and the boots.
class PreMatchUI final : public Component {
 public:
  static void Describe(Type<PreMatchUI>& type);

  // Boost i goes into slot i, as far as there are slots.
  void Show(const Match& match, PreMatchList preMatchDatas, std::function<void()> onClosed);
  void Hide();
  void HideShoeSelection();

 protected:
  void OnCreate() override;

 private:
  void ShowWornShoes();

  Handle<GameObject> _parentObject;
  Handle<PreMatchObject> _preMatchObject;
  Handle<Button> _playButton;
  std::vector<Handle<GameObject>> _preMatchObjectParents;
  Handle<TeamScoreUI> _homeTeam;
  Handle<TeamScoreUI> _awayTeam;
  Handle<IPlayerHUD> _playerHUDCanvas;
  Handle<PreMatchShoeSelectionUI> _shoeSelectionUI;
  Handle<GameObject> _shoeItemParent;
  Handle<Image> _shoeImage;
  Handle<Button> _shoeChooseButton;
  // Says, above the boosts, that his match condition puts him on the bench.
  Handle<GameObject> _benchNote;
  Handle<Text> _benchNoteText;
  std::function<void()> _onClosed;
  PreMatchList _preMatchDatas;
};

}  // namespace hg
