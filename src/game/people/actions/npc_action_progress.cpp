/*
 * Shows how a running NPC action is getting on and, once it is over, what it did to the standing.
 * Follow takes a snapshot at the start, OnUpdate redraws the time and the bar while the action
 * runs, and ShowResult compares the score with the snapshot before the panel hides itself. A new
 * Follow restarts the cycle, even while an earlier result is still up.
 */
#include "game/people/actions/npc_action_progress.h"

#include <cmath>

#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/people/actions/npc_actions.h"
#include "game/people/npc_data.h"

namespace hg {
namespace {

// How long the standing reached stays up once the action is over, in unscaled seconds.
constexpr double kResultSeconds = 3;

float ScoreOf(const BaseNPCAction& action) {
  return action.Npc().SocialData.SocialScore;
}

// "Giving a gift", or the wheel's own name of an action that has no words of its own.
std::string Doing(const BaseNPCAction& action) {
  // An action named "Gift" looks for "UI/Radial/Doing/Gift" first and falls back to
  // "UI/Radial/Gift".
  const std::string term = "UI/Radial/Doing/" + action.ActionName();
  return Use<Localization>().HasTerm(term) ? Translate(term) : Translate("UI/Radial/" + action.ActionName());
}

}  // namespace

void NpcActionProgress::Describe(Type<NpcActionProgress>& type) {
  type.Field("title", &NpcActionProgress::_title).Field("detail", &NpcActionProgress::_detail);
  type.Field("bar", &NpcActionProgress::_bar).Field("fill", &NpcActionProgress::_fill);
}
HG_REGISTER(NpcActionProgress, UIElement)

NpcActionProgress::NpcActionProgress() : UIElement(kId, UIType::Panel) {}

void NpcActionProgress::Follow(BaseNPCAction& action) {
  _action = &action;
  _finished = false;
  _standingBefore = ScoreOf(action);
  _gain = action.StandingItBrings();
  // An action without a time limit gives 0, which hides the bar and keeps ShowRunning from
  // dividing by it.
  _totalSeconds = action.SecondsLeft().value_or(0);
  _title->SetText(Doing(action));
  _bar->SetActive(_totalSeconds > 0);
  ShowRunning();
}

void NpcActionProgress::ShowRunning() {
  const std::optional<float> left = _action->SecondsLeft();
  const std::string standing = _gain > 0 ? Translate("UI/Radial/Progress/Brings", static_cast<int>(_gain))
                                         : Translate("UI/Radial/Progress/NothingToday");
  // Rounded up, so 2.1 seconds show as 3 and 0 appears only when no time is left.
  _detail->SetText(left ? Translate("UI/Radial/Progress/WithTime", standing, static_cast<int>(std::ceil(*left)))
                        : standing);
  if (left && _totalSeconds > 0) {
    // With 3 of 12 seconds left the bar is filled to 0.75.
    _fill->SetFillAmount(1 - *left / _totalSeconds);
  }
}

void NpcActionProgress::ShowResult() {
  _finished = true;
  _hideAt = Time::UnscaledNow() + kResultSeconds;
  _bar->SetActive(false);
  if (!_action) {
    Hide();
    return;
  }
  const float now = ScoreOf(*_action);
  // Rounded before the test: a rise from 40 to 41.7 reads as 2 gained, while one of 0.4 shows the
  // plain standing.
  const auto gained = static_cast<int>(std::round(now - _standingBefore));
  _detail->SetText(gained > 0 ? Translate("UI/Radial/Progress/Gained", static_cast<int>(now), gained)
                              : Translate("UI/Radial/Progress/Standing", static_cast<int>(now)));
}

void NpcActionProgress::OnUpdate() {
  if (_finished) {
    if (Time::UnscaledNow() >= _hideAt) {
      Hide();
    }
    return;
  }
  if (!_action || !_action->IsRunning()) {
    ShowResult();
    return;
  }
  ShowRunning();
}

}  // namespace hg
