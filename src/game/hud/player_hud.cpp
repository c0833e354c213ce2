/*
 * Shows the game time, the date and the player's stats, and follows the clock and the stat
 * controller to keep them current. The first Initialize fills the counters, and later stat changes
 * run through the same ShowStats with animation. A screen can borrow the wallet: ShowWallet then
 * writes to that screen's counters until they are given back, which WalletLender does as its
 * object is enabled and disabled. Showing and hiding share one fade tween, so a new fade first
 * kills the one before it. FadesWithHud copies the resulting alpha to canvases beside the HUD.
 */
#include "game/hud/player_hud.h"

#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/helpers/text_format.h"
#include "game/hud/stat_counter.h"
#include "game/player/player_system.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"

namespace hg {
namespace {

constexpr float kFadeSeconds = 0.45f;
constexpr int kFirstDayHour = 7;
constexpr int kLastDayHour = 18;

using Wording = std::string (*)(float value);

std::string Whole(float value) {
  return std::to_string(RoundToInt(value));
}
std::string Exact(float value) {
  return ToText(value);
}
std::string Tenths(float value) {
  return FormatNumber(value, "0.#");
}

std::string Compact(float value) {
  return NumberExtensions::Format(value);
}

// Initialize passes the stat's name along with its value, OnStatUpdated the value alone, so a
// counter gets its name only from a fill. A null counter is skipped.
template <class Stat>
void ShowStat(PlayerHUDFloatStatText* counter, Wording wording, bool animated) {
  const Stat& stat = PlayerStat<Stat>();
  const float value = stat.ModifiedValue();
  if (counter && animated) {
    counter->OnStatUpdated(wording(value), value);
  } else if (counter) {
    counter->Initialize(stat.NameString(), wording(value), value);
  }
}

// The fold adds the modified values and divides by the number of stats: 60, 70 and 75 give 205 / 3
// = 68.33, rounded to 68. At least one stat is needed, since a fold over + does not compile for an
// empty pack.
template <class... Stats>
float RoundedMean() {
  return Round((PlayerStat<Stats>().ModifiedValue() + ...) / sizeof...(Stats));
}

}  // namespace

void PlayerHUDCanvas::Describe(Type<PlayerHUDCanvas>& type) {
  using Hud = PlayerHUDCanvas;
  type.Field("content", &Hud::_content).Field("calendarText", &Hud::_calendarText).Field("timeText", &Hud::_timeText);
  type.Field("dayNightIcon", &Hud::_dayNightIcon);
  type.Field("daySprite", &Hud::_daySprite).Field("nightSprite", &Hud::_nightSprite);
  type.Field("energy", &Hud::_energy).Field("hunger", &Hud::_hunger).Field("mood", &Hud::_mood);
  type.Field("toilet", &Hud::_toilet).Field("fame", &Hud::_fame).Field("matchCondition", &Hud::_matchCondition);
  type.Field("money", &Hud::_money).Field("diamond", &Hud::_diamond).Field("ticket", &Hud::_ticket);
  type.Field("sideBar", &Hud::_sideBar);
  type.Field("mobileParent", &Hud::_mobileParent);
  type.Method("CloseSettingsButton", &Hud::CloseSettingsButton);
  type.Method("Initialize", &Hud::Initialize);
}
HG_REGISTER(PlayerHUDCanvas, UIElement, IPlayerHUD)

PlayerHUDCanvas::PlayerHUDCanvas() : UIElement(UIIDs::kPlayerHUD, UIType::Popup) {}

void PlayerHUDCanvas::Initialize() {
  // Reads the old flag and sets it in one step, so that a repeated call neither subscribes twice
  // nor fills the counters again.
  if (std::exchange(_isInitialized, true)) {
    return;
  }
  GameClock()->Subscribe(this, TimeChangeTypes::Minute, /*listenAbove=*/true);
  PlayerStatController().OnStatsUpdated.Subscribe(this, [this] { ShowStats(Update::Animate); });
  ShowClock();
  ShowStats(Update::Fill);
  // Comes last, so that the clock and the counters already hold their values when the HUD is
  // registered.
  RegisterWithScene();
}

void PlayerHUDCanvas::Show() {
  // A fade-out still under way would go on lowering the alpha and switch the content off at its
  // end, so it has to stop before the content is shown.
  _fade.Kill();
  _content->Owner().SetActive(true);
  _content->SetAlpha(0);
  // The content catches the pointer only when the fade is complete. The callback holds its own
  // copy of the handle and does not refer to the HUD.
  _fade = TweenFade(_content, 1, kFadeSeconds).OnComplete([content = _content] { content->SetCatchesPointer(true); });
  UIElement::Show();
}

void PlayerHUDCanvas::Hide() {
  _content->SetCatchesPointer(false);
  _content->Owner().SetActive(false);
  UIElement::Hide();
}

void PlayerHUDCanvas::HideCanvasGroupWithoutInput() {
  _content->SetCatchesPointer(false);
  // Listeners hear of the hiding as the fade starts, while the content can still be seen.
  Hidden.Raise(*this);
  _fade.Kill();
  // The fade-out starts from full strength even when it cuts a fade-in short.
  _content->SetAlpha(1);
  _fade = TweenFade(_content, 0, kFadeSeconds).OnComplete([content = _content] { content->Owner().SetActive(false); });
}

float PlayerHUDCanvas::ContentAlpha() const {
  // While the content fades, its alpha is passed on as it is, say 0.3. When the fade-out ends and
  // switches the content off, the result jumps from about 0 to 1, so that whatever follows this
  // value is seen again while the HUD is away.
  return IsVisible() && _content->Owner().IsActiveSelf() ? _content->Alpha() : 1;
}

void PlayerHUDCanvas::UpdateTime(DateTime /*time*/) {
  ShowClock();
}

void PlayerHUDCanvas::ShowClock() {
  const DateTime now = GameTime();
  const Culture& culture = Use<Localization>().GetCulture();
  _timeText->SetText(now.ToString("HH:mm", culture));
  _calendarText->SetText(now.ToString("dd MMM yyyy", culture));
  // Both bounds are inclusive and only the hour counts: the day sprite shows from 07:00 to 18:59,
  // the night sprite from 19:00 to 06:59.
  _dayNightIcon->SetSprite(now.Hour() >= kFirstDayHour && now.Hour() <= kLastDayHour ? _daySprite : _nightSprite);
}

void PlayerHUDCanvas::ShowStats(Update update) {
  const bool animated = update == Update::Animate;
  ShowStat<EnergyStat>(_energy, Whole, animated);
  ShowStat<HungerStat>(_hunger, Whole, animated);
  ShowStat<MoodStat>(_mood, Whole, animated);
  ShowStat<ToiletStat>(_toilet, Whole, animated);
  ShowStat<FameStat>(_fame, Whole, animated);
  ShowStat<MatchConditionStat>(_matchCondition, animated ? Tenths : Whole, animated);
  ShowWallet(update);
  ShowStat<TicketStat>(_ticket, Compact, animated);
}

// Each of the two counters falls back to the HUD's own when none is borrowed. During a loan the
// HUD's own counter gets no updates and keeps its old number.
void PlayerHUDCanvas::ShowWallet(Update update) {
  ShowStat<DiamondStat>(_borrowedDiamond ? _borrowedDiamond : _diamond, Exact, update == Update::Animate);
  ShowStat<MoneyStat>(_borrowedMoney ? _borrowedMoney : _money, Compact, update == Update::Animate);
}

void PlayerHUDCanvas::SetMoneyDiamondForShop(PlayerHUDFloatStatText* money, PlayerHUDFloatStatText* diamond) {
  _borrowedMoney = money;
  _borrowedDiamond = diamond;
  // The counters that now carry the wallet may show an old number or none, so they are filled at
  // once and not animated. Two nulls end a loan, and the HUD's own counters catch up here.
  ShowWallet(Update::Fill);
}

void PlayerHUDCanvas::SetMoneyDiamondForPlayerHud(PlayerHUDFloatStatText* money, PlayerHUDFloatStatText* /*diamond*/) {
  // Only the latest borrower can end the loan. If one screen borrows and then a second does, the
  // first one's return no longer matches and the second keeps the updates.
  if (money == _borrowedMoney) {
    SetMoneyDiamondForShop(nullptr, nullptr);
  }
}

void PlayerHUDCanvas::LendWallet(GameObject& money, GameObject& diamond) {
  SetMoneyDiamondForShop(money.GetComponent<PlayerHUDFloatStatText>().Get(),
                         diamond.GetComponent<PlayerHUDFloatStatText>().Get());
}

void PlayerHUDCanvas::TakeBackWallet(GameObject& money) {
  SetMoneyDiamondForPlayerHud(money.GetComponent<PlayerHUDFloatStatText>().Get(), nullptr);
}

void PlayerHUDCanvas::MovementObjectsActivate(bool active) {
  _sideBar->SetActive(active);
}

void PlayerHUDCanvas::CloseSettingsButton(bool closed) {
  _mobileParent->SetActive(!closed);
}

// No screen shows these two levels yet.
float PlayerHUDCanvas::CalculateFootballLevel() {
  return RoundedMean<ShootingStat, PositioningStat, TechniqueStat, DribblingStat>();
}

float PlayerHUDCanvas::CalculateFitnessLevel() {
  return RoundedMean<FitnessStat, PowerStat, StaminaStat>();
}

HG_REGISTER(FadesWithHud, Component)

void FadesWithHud::OnLateUpdate() {
  // The HUD belongs to a place's player, so that each place has its own.
  if (!_hud && UI().IsElementPresent(UIIDs::kPlayerHUD)) {
    // The search repeats each late update until a HUD is present, so this component may come to
    // life before it. The search starts again once the handle is empty.
    _hud = UI().GetElement<PlayerHUDCanvas>(UIIDs::kPlayerHUD);
  }
  if (!_group) {
    _group = Owner().GetOrAddComponent<CanvasGroup>();
  }
  // Written every late update, so an alpha that other code sets on this group does not last.
  _group->SetAlpha(_hud ? _hud->ContentAlpha() : 1);
}

void WalletLender::Describe(Type<WalletLender>& type) {
  type.Field("money", &WalletLender::_money).Field("diamond", &WalletLender::_diamond);
}
HG_REGISTER(WalletLender, Component)

namespace {

// Gives null when there is no UI manager or it has no HUD, and both callbacks below then do
// nothing.
Handle<PlayerHUDCanvas> FindHud() {
  const Handle<IUIManager> ui = FindService<IUIManager>();
  return ui && ui->IsElementPresent(UIIDs::kPlayerHUD) ? ui->GetElement<PlayerHUDCanvas>(UIIDs::kPlayerHUD) : nullptr;
}

}  // namespace

void WalletLender::OnEnable() {
  if (const Handle<PlayerHUDCanvas> hud = FindHud(); hud && _money && _diamond) {
    hud->LendWallet(*_money, *_diamond);
  }
}

void WalletLender::OnDisable() {
  // The money counter alone identifies the loan, so the diamond is not needed to give the wallet
  // back.
  if (const Handle<PlayerHUDCanvas> hud = FindHud(); hud && _money) {
    hud->TakeBackWallet(*_money);
  }
}

}  // namespace hg
