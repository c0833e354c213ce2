/*
 * Holds the tap test and the tap sounds that the mini-games share, along with a component that
 * accepts cues and ignores them.
 */
#include "game/scenarios/minigames/scenario_minigame.h"

#include "engine/base/context.h"
#include "engine/input/input_devices.h"
#include "engine/reflect/type.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/input/inputs.h"

namespace hg {
namespace {

// Cues that a scene may wire to. They do nothing: MinigameSequenceHandler runs the mini-games.
class ScenarioMinigameController final : public Component {
 public:
  static void Describe(Type<ScenarioMinigameController>& type) {
    for (const char* cue : {"Initialize", "StartMinigameSequence", "ResetMinigameSequence"}) {
      // All three names lead to one empty method, so a scene's calls by name still find a target.
      type.Method(cue, &ScenarioMinigameController::Ignore);
    }
  }

 private:
  void Ignore() const {}
};
HG_REGISTER(ScenarioMinigameController, Component)

}  // namespace

HG_REGISTER(ScenarioMinigameBase, Component)

void ScenarioMinigameBase::PlayTapSound(bool good) {
  PlaySound(good ? "FootballScoredPoint" : "FootballFail");
}

bool ScenarioMinigameBase::WasTapped() {
  const PointerState pointer = Use<InputDevices>().Pointer();
  // A pointer press counts here only if it is a touch; other devices have to come through the
  // Interact_1 action.
  return GetInputs().Player.Interact_1.WasPressedThisFrame() || (pointer.isTouch && pointer.wasPressed);
}

}  // namespace hg
