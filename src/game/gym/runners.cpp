#include "game/gym/runners.h"

#include <cmath>

#include "engine/reflect/type.h"
#include "game/core/time/game_clock.h"
#include "game/gym/minigame_station.h"
#include "game/ui/widgets/combo_counter.h"
#include "game/world/input/input_manager.h"

namespace hg {
namespace {

constexpr const char* kInputMap = "Minigame";

}  // namespace

void MinigameRunnerBase::Describe(Type<MinigameRunnerBase>& type) {
  using Self = MinigameRunnerBase;
  type.Field("minigamePlayer", &Self::_minigamePlayer).Field("minigameStatsUX", &Self::_minigameStatsUX);
  type.Field("comboUX", &Self::_comboUX).Field("miniGameTutorial", &Self::_miniGameTutorial);
}
HG_REGISTER(MinigameRunnerBase, Component, IMinigameRunner)

void MinigameRunnerBase::Resume() {
  _minigamePlayer->Resume();
}

void MinigameRunnerBase::Pause() {
  _minigamePlayer->Pause();
}

InputAction* MinigameRunnerBase::TakeAction(const char* name) {
  return Service<IInputManager>()->GetActionFromMaps(kInputMap, name);
}

void MinigameRunnerBase::HandleCombo(int combo) {
  int index = -1;
  const MinigameComboIncrement step = _minigame->GetComboIncrement(combo, index);
  if (index != _currentComboIndex) {
    _currentComboIndex = index;
    _comboUX->SetScale(step.WritingScale);
  }
  _comboUX->SetComboNumber(static_cast<float>(combo));
}

void MinigameRunnerBase::ToggleStatUI(bool on) {
  if (!_minigameStatsUX) {
    return;
  }
  if (on && _difficulty) {
    _thresholds.clear();
    for (const MinigameReward& tier : _difficulty->Rewards) {
      _thresholds.push_back(tier.MinPointValueRequired);
    }
    _minigameStatsUX->Reset();
    _minigameStatsUX->SetValues(_thresholds);
  }
  _minigameStatsUX->Toggle(on);
}

void MinigameRunnerBase::ShowRemaining(float seconds) {
  if (_minigameStatsUX) {
    _minigameStatsUX->SetTimerNumber(static_cast<int>(std::ceil(std::round(seconds * 1000) / 1000)));
  }
}

bool MinigameRunnerBase::InPrologue() {
  return GameClock()->IsPrologueTime();
}

}  // namespace hg
