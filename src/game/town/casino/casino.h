#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/ui/ui_element.h"

namespace hg {

class Button;
class FsmRunner;
class Graph;
class Image;
class Text;

// The bar of how much of the day's loss limit is left: full at no loss and empty at a loss of 1000, where the
// casino stops taking stakes.
class CasinoCanvas final : public Component {
 public:
  static void Describe(Type<CasinoCanvas>& type);
  static constexpr float kSpendLimit = 1000;

  void UpdateFill();

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void WriteLimit();

  Handle<Image> _fillImage;
  Handle<Text> _spendLimitText;
  Tween _tween;
  bool _started = false;
};

enum class RouletteColour { Red, Black };
HG_ENUM(RouletteColour, Red, Black)

// Red or black at the roulette table. A spin runs the table's graph, which takes the stake and pays a win as
// gambling, so that the bank and the day's loss limit see both.
class CasinoTable final : public UIElement {
 public:
  static void Describe(Type<CasinoTable>& type);
  CasinoTable();

  void Show() override;
  void ChooseStake(int index);
  void ChooseRed() {
    _colour = RouletteColour::Red;
    ShowChoice();
  }
  void ChooseBlack() {
    _colour = RouletteColour::Black;
    ShowChoice();
  }
  void Spin();
  bool IsSpinning() const { return static_cast<bool>(_runner); }

 private:
  void ShowChoice();
  void OnSpun(FsmRunner& runner, bool succeeded);

  std::shared_ptr<Graph> _roulette;
  std::vector<int> _stakes{50, 100, 250};
  std::vector<Handle<Button>> _stakeButtons;
  Handle<Button> _redButton;
  Handle<Button> _blackButton;
  Handle<Button> _spinButton;
  Handle<Text> _resultText;
  Handle<GameObject> _wheel;
  Handle<CasinoCanvas> _limitBar;

  int _stake = 0;
  RouletteColour _colour = RouletteColour::Red;
  int _pocket = 0;
  bool _won = false;
  Handle<FsmRunner> _runner;
};

}  // namespace hg
