/*
 * Adds a console command that loads a scenario by path and plays it on the practice pitch, loading
 * that setup first if no ScenarioPlayer is in the scenes. The player component stores the match
 * data it builds, so a replay starts the same scenario with the same two teams.
 */
#include "engine/assets/assets.h"
#include "engine/console/console.h"
#include "engine/scene/scenes.h"
#include "game/football/football_system.h"
#include "game/scenarios/scenario_manager.h"
#include "game/world/input/input_manager.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

// Tries a scenario out between two random teams, on the scenario manager of its own object.
class ScenarioPlayer final : public Component, public IScenarioReplayer {
 public:
  static void Describe(Type<ScenarioPlayer>& type) {
    type.Field("scenario", &ScenarioPlayer::scenario);
    type.Method("PlayScenario", &ScenarioPlayer::PlayScenario).Method("ClearScenario", &ScenarioPlayer::ClearScenario);
  }

  void PlayScenario() {
    ClearScenario();
    _input.Open(ActionMapGroups::kPlayerFootballGroup);
    const TeamTable& teams = *FootballDatabase().TeamTable;
    // The player's own team is used when there is one; a random team only fills its place.
    _matchData = {PlayerTeam() ? PlayerTeam() : teams.GetRandom(), teams.GetRandom(), scenario};
    ReplayScenario();
  }
  void ReplayScenario() override { GetComponent<FootballScenarioManager>()->Initialize(_matchData); }
  void ClearScenario() const { GetComponent<FootballScenarioManager>()->ClearScenario(); }

  std::shared_ptr<FootballScenarioData> scenario;

 private:
  MatchScenarioData _matchData;
  InputActivation _input;
};
HG_REGISTER(ScenarioPlayer, Component, IScenarioReplayer)

Task<> PlayOnPracticePitch(std::shared_ptr<FootballScenarioData> scenario) {
  if (!Use<Scenes>().FindComponent<ScenarioPlayer>()) {
    co_await Service<IWorldSetupManager>()->LoadSetup("PracticePitch", false);
  }
  // Searched again because loading the setup may have just brought the component in; the setup has
  // to contain one, since it is used unchecked.
  const Handle<ScenarioPlayer> player = Use<Scenes>().FindComponent<ScenarioPlayer>();
  player->scenario = std::move(scenario);
  player->PlayScenario();
}

}  // namespace

HG_CONSOLE_COMMANDS(Scenarios) {
  console.Command("scenario.play", "Goes to the practice pitch and plays a scenario, such as shots/penalty.",
                  [](const std::string& path) {
                    // The path goes behind "scenarios/", so shots/penalty loads
                    // scenarios/shots/penalty, and that happens before the task starts.
                    Run(CareerScope(), PlayOnPracticePitch(LoadRequired<FootballScenarioData>("scenarios/" + path)));
                  });
}

}  // namespace hg
