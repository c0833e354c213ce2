// Developer commands to look at and move the town's people.
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/console/console.h"
#include "engine/reflect/type.h"
#include "engine/scene/component.h"
#include "game/core/data/data_container.h"
#include "game/people/npc_brain.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_data.h"
#include "game/people/npc_library.h"
#include "game/people/npc_stations.h"

namespace hg {
namespace {

// The shared pointer ends with this function, so the reference lasts only while the people manager
// holds the record. Callers use it at once and do not keep it.
NPCData& Npc(const std::string& id) {
  const std::shared_ptr<NPCData> record = Service<IPeopleManager>()->GetNPC(id);
  if (!record) {
    // Has to end the call, since the line after the test dereferences the record.
    Fail("No NPC has the id \"{}\".", id);
  }
  return *record;
}

// Shows a record beside what its container holds, for a developer who puts this into a scene; no scene of the game
// carries it, and the console's npc commands do the same from anywhere.
class NPCDataTester final : public Component {
 public:
  static void Describe(Type<NPCDataTester>& type) {
    type.Field("NPCId", &NPCDataTester::_npcId).Field("SetupId", &NPCDataTester::_setupId);
    type.Field("StationId", &NPCDataTester::_stationId);
    type.Method("GetNPCData", &NPCDataTester::GetNPCData).Method("SetLocation", &NPCDataTester::SetLocation);
  }

  // Logs the live record first, then the saved one. An id without a record fails in Npc, while a
  // missing container is only logged.
  void GetNPCData() const {
    const NPCData& record = Npc(_npcId);
    LogInfo("{}: {}", _npcId, record.GetParameters());
    const auto saved = Service<IDataContainerManager>()->GetCustomContainer<NPCDataContainer>(_npcId);
    if (!saved) {
      LogInfo("{} has no saved record.", _npcId);
      return;
    }
    LogInfo("{} saved: score {}, {}, at {} {}", _npcId, saved->SocialScore, saved->HasMet ? "met" : "not met",
            saved->NpcLocationData.WorldId, saved->NpcLocationData.NPCStationId);
  }

  // The container is left as it was, to show the difference.
  void SetLocation() const {
    // Replaces the whole location, so a field not named here falls back to its default. Only the
    // live record changes, which is why the saved line logged next can still show the old place.
    Npc(_npcId).NpcLocationData = {.WorldId = _setupId, .NPCStationId = _stationId};
    GetNPCData();
  }

 private:
  std::string _npcId;
  std::string _setupId;
  std::string _stationId;
};
HG_REGISTER(NPCDataTester, Component)

}  // namespace

HG_CONSOLE_COMMANDS(People) {
  console.Command("npc.social", "the relationship with an NPC", [](const std::string& id) {
    // Reads the live record, so changes not yet saved show up here.
    const SocialData& social = Npc(id).SocialData;
    return fmt::format("{}: score {}, {}, {}", id, social.SocialScore, EnumName(social.CurrentSocialTitle),
                       social.HasMet ? "met" : "not met");
  });
  console.Command("npc.score", "changes the relationship with an NPC as a reward would",
                  [](const std::string& id, float change) {
                    NPCData& record = Npc(id);
                    record.SocialData.ChangeScore(change);
                    // Changing the score alone tells nobody. This call lets followers of the
                    // record know, among them an NPCController, which subscribes to DataUpdated in
                    // Construct.
                    record.InvokeDataUpdated();
                  });
  console.Command("npc.place", "puts an NPC at a station of this world",
                  [](const std::string& id, const std::string& station) {
                    // The id is handed on without the check that Npc makes, so this command does
                    // not give that function's error for an unknown one.
                    Service<IPeopleWorld>()->ForceSetNpcToStation(id, station);
                  });
  console.Command("npc.state", "sends an NPC of this world into a state that his present brain lists",
                  [](const std::string& id, const std::string& state) {
                    // Searches only the people standing in this world, so an NPC who has a record
                    // but is elsewhere ends in the failure below.
                    for (const Handle<INpcController>& npc : Service<IPeopleWorld>()->CurrentNpcs()) {
                      if (npc->NpcId() == id) {
                        // Goes through the brain and so keeps its rules: a state the present brain
                        // does not list is ignored without a message.
                        npc->GetSceneObject().GetComponent<NPCController>()->Brain().EnterState(state);
                        return;
                      }
                    }
                    Fail("No NPC \"{}\" stands in this world.", id);
                  });
  console.Command("npc.count", "the NPCs standing in this world",
                  [] { return std::to_string(Service<IPeopleWorld>()->CurrentNpcs().size()); });
}

}  // namespace hg
