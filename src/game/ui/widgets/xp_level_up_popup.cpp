/*
 * Plays back level-ups that the experience handlers have already counted, and fills in the reward
 * frame beside them. Initialize sets the place and the level word, AddXpEarnedStat lists the
 * skills with levels pending, and StartLevelUpDisplayRoutine shows them in turn through
 * DisplayStat and FillBar. Showing a level also takes it off its handler's count, so the display
 * changes the state it reads. A cancellation source exists only while a display runs, and the
 * cancel methods work through it.
 */
#include "game/ui/widgets/xp_level_up_popup.h"

#include <charconv>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/helpers/sprite_library.h"
#include "game/core/services.h"
#include "game/player/player_system.h"
#include "game/player/stats/experience.h"
#include "game/player/stats/stat_controller.h"
#include "game/ui/widgets/combo_counter.h"

namespace hg {
namespace {

// Also waited after the last skill, so that its finished bar stays up a moment before the panel
// hides.
constexpr float kPauseBetweenStats = 0.5f;

// "StrengthStat" becomes "Strength"; a name without the ending comes back as it is. The result
// completes the picture's name in DisplayStat.
std::string WithoutStatSuffix(std::string name) {
  if (name.ends_with("Stat")) {
    name.resize(name.size() - 4);
  }
  return name;
}

}  // namespace

void RewordFrameUX::Describe(Type<RewordFrameUX>& type) {
  type.Field("rewordName", &RewordFrameUX::_rewordName)
      .Field("rewordAmount", &RewordFrameUX::_rewordAmount)
      .Field("comboUX", &RewordFrameUX::_comboUX);
}
HG_REGISTER(RewordFrameUX, Component)

void RewordFrameUX::SetUpFrame(const std::shared_ptr<Sprite>& icon, const std::string& name,
                               const std::string& amount) {
  SetImage(icon);
  if (_rewordName) {
    _rewordName->SetText(name);
  }
  if (_rewordAmount) {
    _rewordAmount->SetText(amount);
  }
}

void RewordFrameUX::SetComboBonus(float bonus) {
  if (!_comboUX) {
    return;
  }
  if (bonus > 0) {
    _comboUX->Show();
  } else {
    _comboUX->Hide();
  }
  _comboUX->SetComboNumber(bonus);
}

void RewordFrameUX::UpdateAmountWithRewarded(int count) {
  if (!_rewordAmount) {
    return;
  }
  // The plus has to go because from_chars does not accept one. The text is kept in a local string,
  // since the parsed range points into it.
  const std::string number(Trim(ReplaceAll(_rewordAmount->GetText(), "+", "")));
  float value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // The whole text must be a number: "2 XP" parses as 2 but stops before the end, so it is left
  // alone.
  if (number.empty() || error != std::errc() || end != number.data() + number.size()) {
    return;
  }
  _rewordAmount->SetText(fmt::format("+ {}", value + static_cast<float>(count)));
}

void XpLevelUpPopup::Describe(Type<XpLevelUpPopup>& type) {
  type.Field("panel", &XpLevelUpPopup::_panel)
      .Field("levelText", &XpLevelUpPopup::_levelText)
      .Field("xpText", &XpLevelUpPopup::_xpText)
      .Field("powerUpSlider", &XpLevelUpPopup::_powerUpSlider)
      .Field("rewordFrame", &XpLevelUpPopup::_rewordFrame)
      .Field("sliderAnimationEase", &XpLevelUpPopup::_sliderAnimationEase)
      .Field("sliderAnimationDuration", &XpLevelUpPopup::_sliderAnimationDuration);
}
HG_REGISTER(XpLevelUpPopup, Component)

bool XpLevelUpPopup::IsShown() const {
  // Goes by the alpha because SetVisible fades the panel and never deactivates it.
  return _panel && _panel->Alpha() > 0;
}

void XpLevelUpPopup::Initialize(MinigamePlace place) {
  _leveledUpStatList.clear();
  _minigamePlace = place;
  // Looked up once for all the level texts that follow, so Initialize has to run before the
  // display starts.
  _levelString = Translate("UI/Stats/Level");
}

bool XpLevelUpPopup::AddXpEarnedStat(const SerializableType& statType) {
  const Handle<IStat> stat = PlayerStatController().GetStat(statType);
  const Handle<IXpStat> skill = stat ? stat.As<IXpStat>() : Handle<IXpStat>();
  const Handle<LimitedFloatStat> limited = stat ? stat.As<LimitedFloatStat>() : Handle<LimitedFloatStat>();
  if (!skill || !limited) {
    Fail(
        "Either the minigame or training reward is assigned with the wrong type! That shouldn't happen. Check the "
        "reward data!");
  }
  // A skill that gained points but no level is not listed, and the caller learns from the result
  // whether there is anything to play.
  if (skill->XpProgressionHandler().LevelUpAmount() == 0) {
    return false;
  }
  _leveledUpStatList.push_back(limited);
  return true;
}

Task<> XpLevelUpPopup::StartLevelUpDisplayRoutine(CancellationToken token) {
  // Linked to the caller's token, so that either side can stop the display. IsDisplaying reports
  // whether this source exists, which is why both ways out of the routine reset it.
  _displayCancellation.emplace(std::vector<CancellationToken>{token});
  const CancellationToken own = _displayCancellation->Token();
  try {
    SetVisible(true);
    // A copy, because Initialize or AddXpEarnedStat may change the list while the loop is
    // suspended.
    const std::vector<Handle<LimitedFloatStat>> stats = _leveledUpStatList;
    for (const Handle<LimitedFloatStat>& stat : stats) {
      co_await DisplayStat(stat, own);
      co_await Delay(kPauseBetweenStats, own);
    }
    _leveledUpStatList.clear();
    SetVisible(false);
  } catch (const Cancelled&) {
    // The tween runs apart from this coroutine and would go on moving the bar if it were not
    // stopped here.
    _barTween.Kill();
    _leveledUpStatList.clear();
    SetVisible(false);
    LogError("Level up display was cancelled");
    _displayCancellation.reset();
    throw;
  }
  _displayCancellation.reset();
}

Task<> XpLevelUpPopup::DisplayStat(Handle<LimitedFloatStat> stat, CancellationToken token) {
  token.ThrowIfCancelled();
  const char* prefix = _minigamePlace == MinigamePlace::Gym ? kGymStatImagePrefix : kTrainingStatImagePrefix;
  const std::string icon = prefix + WithoutStatSuffix(TypeNameOf(*stat));
  if (_rewordFrame) {
    _rewordFrame->SetUpFrame(Service<ISpriteLibrary>()->GetSprite(icon), stat->NameString(), stat->ValueString());
  }
  const Handle<IXpStat> skill = stat.As<IXpStat>();
  if (!skill) {
    co_return;
  }
  StatXpProgressionHandler& handler = skill->XpProgressionHandler();
  const BaseStatProgressionConfig& config = handler.Config();
  // The base value already includes the gained levels, so the replay starts below it: at value 5
  // with 2 level-ups pending it starts at 3, and the loop counts up to 5.
  int level = static_cast<int>(stat->BaseValue()) - handler.LevelUpAmount();
  const int required = config.GetRequiredExpForLevelUp(level);
  _powerUpSlider->SetRange(0, static_cast<float>(required));
  WriteXp(required);
  // The first bar goes on from the points recorded before the gain; the later ones start empty.
  _powerUpSlider->SetValueWithoutNotify(static_cast<float>(handler.LastRecordedXp()));
  while (handler.LevelUpAmount() > 0) {
    WriteLevel(level);
    co_await FillBar(_powerUpSlider->MaxValue(), false, token);
    // Taken off only after the bar is full. If the fill is cancelled, this level stays pending,
    // while the ones already shown are not replayed.
    handler.DecreaseLevelUpAmount();
    ++level;
    _powerUpSlider->SetRange(0, static_cast<float>(config.GetRequiredExpForLevelUp(level)));
    _powerUpSlider->SetValueWithoutNotify(0);
  }
  if (skill->CurrentXpAmount() < 1) {
    co_return;
  }
  WriteLevel(level);
  WriteXp(skill->CurrentXpAmount());
  // Relative to the 0 that the loop left on the bar, so it ends at the current points.
  co_await FillBar(static_cast<float>(skill->CurrentXpAmount()), true, token);
}

Task<> XpLevelUpPopup::FillBar(float to, bool relative, CancellationToken token) {
  _barTween = TweenSliderValue(_powerUpSlider, to, _sliderAnimationDuration)
                  .SetRelative(relative)
                  .SetEase(_sliderAnimationEase)
                  .SetLink(this);
  // The wait holds its own copy, so it follows this fill even if _barTween is given another tween.
  const Tween fill = _barTween;
  // A tween starts in the frame's tween phase, so it is not active yet.
  co_await NextFrame(token);
  co_await WaitWhile([fill] { return fill.IsActive(); }, token);
}

// Only asks for the stop. Clearing the list and hiding the panel are left to the routine, when the
// cancellation reaches it.
void XpLevelUpPopup::CancelCurrentDisplay() {
  if (_displayCancellation && !_displayCancellation->IsCancelled()) {
    _displayCancellation->Cancel();
  }
}

// Goes further than CancelCurrentDisplay: the source is dropped and the bar stopped at once,
// without waiting for the routine. OnDestroy relies on this.
void XpLevelUpPopup::CancelUpgradeProcess() {
  CancelCurrentDisplay();
  _displayCancellation.reset();
  _barTween.Kill();
}

void XpLevelUpPopup::WriteLevel(int level) {
  if (_levelText) {
    _levelText->SetText(fmt::format("{} {}", _levelString, level));
  }
}

void XpLevelUpPopup::WriteXp(int xp) {
  if (_xpText) {
    _xpText->SetText(fmt::format("+{} XP", xp));
  }
}

void XpLevelUpPopup::SetVisible(bool visible) {
  // The panel stays active and is faded, so that its layout is never stale when it appears.
  if (_panel) {
    _panel->SetAlpha(visible ? 1 : 0);
    _panel->SetCatchesPointer(visible);
    _panel->SetInteractable(visible);
  }
}

}  // namespace hg
