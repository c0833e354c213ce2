/*
 * Runs a red-or-black roulette table and the bar of the day's loss limit. Spin checks the limit
 * and the money, draws the pocket, settles the win and hands stake, result and prize to the
 * table's graph, while the wheel turns to the drawn pocket. When the graph finishes, OnSpun writes
 * the result, unlocks the button and refreshes the bar. The bar also follows the finance manager's
 * money event by itself while it is enabled.
 */
#include "game/town/casino/casino.h"

#include <cmath>

#include "engine/base/context.h"
#include "engine/base/random.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/runtime/fsm_runner.h"
#include "game/economy/finance/finance.h"
#include "game/ui/popups/floating_text_canvas.h"

namespace hg {
namespace {

// A wheel of 37 pockets: zero is green, and of the rest these are red.
constexpr int kPockets = 37;
// Eighteen numbers, which leaves eighteen black ones, so either bet wins on 18 of the 37 pockets.
constexpr int kRed[] = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};

// Zero gives false, just as a black number does, so callers have to test for zero themselves.
bool IsRed(int pocket) {
  return std::ranges::find(kRed, pocket) != std::end(kRed);
}

// The numbers clockwise round the wheel's picture from its top: zero, then red and black in turn.
constexpr int kWheel[kPockets] = {0, 32, 15, 19, 4, 21, 2,  25, 17, 34, 6,  27, 13, 36, 11, 30, 8, 23, 10,
                                  5, 24, 16, 33, 1, 20, 14, 31, 9,  22, 18, 29, 7,  28, 12, 35, 3, 26};

// How far the wheel turns, at least four times round, to stop with the pocket's middle under the pointer at its top.
float TurnToPocket(float angle, int pocket) {
  const auto slot = std::ranges::find(kWheel, pocket) - std::begin(kWheel);
  // Half a slot is added to reach the middle: 32 is in slot 1, so it stops at 1.5 * 360 / 37,
  // about 14.6 degrees.
  const float stop = (static_cast<float>(slot) + 0.5f) * 360.0f / kPockets;
  const float rest = std::fmod(stop - angle, 360.0f);
  // The remainder from fmod keeps the sign of its first operand, so a negative rest gets one more
  // turn. From 100 degrees to 14.6 the rest is -85.4, which becomes 274.6, and the wheel turns
  // 1714.6 in all.
  return 1440 + (rest < 0 ? rest + 360 : rest);
}

// A chosen button shows its ring.
void Mark(const Button& button, bool chosen) {
  if (const Handle<GameObject> ring = button.Owner().Find("Chosen")) {
    ring->SetActive(chosen);
  }
}

}  // namespace

void CasinoCanvas::Describe(Type<CasinoCanvas>& type) {
  type.Field("fillImage", &CasinoCanvas::_fillImage).Field("spendLimitText", &CasinoCanvas::_spendLimitText);
}
HG_REGISTER(CasinoCanvas, Component)

void CasinoCanvas::OnStart() {
  // OnEnable skips its work until this is set, so the first subscription comes from OnStart and
  // later ones, after a disable, from OnEnable.
  _started = true;
  Service<IFinanceManager>()->OnMoneyChangedAfterLog.Subscribe(this, &CasinoCanvas::UpdateFill);
  Use<Localization>().LanguageChanged.Subscribe(this, &CasinoCanvas::WriteLimit);
  WriteLimit();
  UpdateFill();
}

void CasinoCanvas::OnEnable() {
  if (_started) {
    Service<IFinanceManager>()->OnMoneyChangedAfterLog.Subscribe(this, &CasinoCanvas::UpdateFill);
    UpdateFill();
  }
}

void CasinoCanvas::OnDisable() {
  if (const Handle<IFinanceManager> finance = FindService<IFinanceManager>()) {
    finance->OnMoneyChangedAfterLog.Unsubscribe(this);
  }
}

void CasinoCanvas::OnDestroy() {
  _tween.Kill();
}

void CasinoCanvas::WriteLimit() {
  _spendLimitText->SetText(fmt::format("{}: {}", Translate("UI/Casino/LossLimit"), static_cast<int>(kSpendLimit)));
}

void CasinoCanvas::UpdateFill() {
  const float net = Service<IFinanceManager>()->GetCasinoSpendAmount();
  // The old tween goes first, or two of them would write the fill amount at once.
  _tween.Kill();
  KillTweens(_fillImage);
  // A net result of -250 gives 0.75 and -1000 gives 0; winnings of 200 would give 1.2, which the
  // clamp cuts to a full bar.
  const float share = std::clamp((net + kSpendLimit) / kSpendLimit, 0.0f, 1.0f);
  _tween = TweenProperty(_fillImage, &Image::FillAmount, &Image::SetFillAmount, share, 1).SetEase(Ease::InOutQuad);
}

void CasinoTable::Describe(Type<CasinoTable>& type) {
  type.Field("roulette", &CasinoTable::_roulette).Field("stakes", &CasinoTable::_stakes);
  type.Field("stakeButtons", &CasinoTable::_stakeButtons).Field("redButton", &CasinoTable::_redButton);
  type.Field("blackButton", &CasinoTable::_blackButton).Field("spinButton", &CasinoTable::_spinButton);
  type.Field("resultText", &CasinoTable::_resultText).Field("wheel", &CasinoTable::_wheel);
  type.Field("limitBar", &CasinoTable::_limitBar);
  type.Method("ChooseStake", &CasinoTable::ChooseStake).Method("ChooseRed", &CasinoTable::ChooseRed);
  type.Method("ChooseBlack", &CasinoTable::ChooseBlack).Method("Spin", &CasinoTable::Spin);
}
HG_REGISTER(CasinoTable, UIElement)

CasinoTable::CasinoTable()
    : UIElement("CasinoTable", UIType::Panel,
                {.holdsPlayer = true,
                 .inputGroup = ActionMapGroups::kUIPanelGroup,
                 .hidesHud = true,
                 .stopsClock = true,
                 .freesPointer = true}) {}

void CasinoTable::Show() {
  UIElement::Show();
  _resultText->SetText(Translate("UI/Casino/PlaceABet"));
  ChooseStake(0);
}

void CasinoTable::ChooseStake(int index) {
  if (index < 0 || index >= std::ssize(_stakes)) {
    return;
  }
  _stake = _stakes[index];
  for (int i = 0; i < std::ssize(_stakeButtons); ++i) {
    Mark(*_stakeButtons[i], i == index);
  }
  ShowChoice();
}

void CasinoTable::ShowChoice() {
  Mark(*_redButton, _colour == RouletteColour::Red);
  Mark(*_blackButton, _colour == RouletteColour::Black);
}

void CasinoTable::Spin() {
  // The runner doubles as the sign of a running spin, so a second press is ignored until OnSpun
  // clears it.
  if (_runner) {
    return;
  }
  const Handle<IFinanceManager> finance = Service<IFinanceManager>();
  if (!finance->CanSpendMoneyInCasino()) {
    ShowToast(Translate("UI/Casino/LimitReached"));
    return;
  }
  if (!finance->HasMoney(static_cast<float>(_stake))) {
    ShowToast(Translate("Requirements/NotEnoughMoney"));
    return;
  }
  _pocket = Rng().Range(0, kPockets - 1);
  // Zero needs its own test: IsRed gives false for it, which would match a bet on black. The win
  // is settled here, before the graph and the wheel start.
  _won = _pocket != 0 && IsRed(_pocket) == (_colour == RouletteColour::Red);
  _runner = Service<FsmRunnerManager>()->CreateRunner(_roulette);
  _runner->SetBlackboardVariable(Variable::Of("stake", static_cast<float>(_stake)));
  _runner->SetBlackboardVariable(Variable::Of("won", _won));
  // Twice the stake, because the stake itself is taken too: 50 comes back as 100, a gain of 50.
  _runner->SetBlackboardVariable(Variable::Of("prize", static_cast<float>(2 * _stake)));
  // Subscribed before StartFsm, so a graph that ends at once is still heard.
  _runner->Finished.Subscribe(this, &CasinoTable::OnSpun);
  _spinButton->SetInteractable(false);
  _resultText->SetText(Translate("UI/Casino/Spinning"));
  // The wheel only illustrates the draw; without one the spin runs the same.
  if (_wheel) {
    const Vec3 angles = _wheel->LocalEuler();
    TweenLocalRotate(_wheel, angles + Vec3(0, 0, TurnToPocket(angles.z, _pocket)), 2, Turn::Beyond360)
        .SetEase(Ease::OutQuad);
  }
  _runner->StartFsm();
}

void CasinoTable::OnSpun(FsmRunner& /*runner*/, bool /*succeeded*/) {
  _runner = nullptr;
  _spinButton->SetInteractable(true);
  const std::string colour =
      _pocket == 0 ? Translate("UI/Casino/Green") : Translate(IsRed(_pocket) ? "UI/Casino/Red" : "UI/Casino/Black");
  _resultText->SetText(Translate(_won ? "UI/Casino/Won" : "UI/Casino/Lost", std::to_string(_pocket), colour,
                                 std::to_string(_won ? 2 * _stake : _stake)));
  if (_limitBar) {
    _limitBar->UpdateFill();
  }
}

}  // namespace hg
