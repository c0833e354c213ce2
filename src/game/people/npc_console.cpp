// Developer commands to look at and move the town's people.
#include <fmt/format.h>

#include "engine/console/console.h"
#include "game/people/npc_library.h"
#include "game/people/npc_stations.h"

namespace hg {
namespace {

NPCData& Npc(const std::string& id) {
  const std::shared_ptr<NPCData> record = Service<IPeopleManager>()->GetNPC(id);
  if (!record) {
    Fail("No NPC has the id \"{}\".", id);
  }
  return *record;
}

}  // namespace

HG_CONSOLE_COMMANDS(People) {
  console.Command("npc.social", "the relationship with an NPC", [](const std::string& id) {
    const SocialData& social = Npc(id).SocialData;
    return fmt::format("{}: score {}, {}, {}", id, social.SocialScore, EnumName(social.CurrentSocialTitle),
                       social.HasMet ? "met" : "not met");
  });
  console.Command("npc.score", "changes the relationship with an NPC as a reward would",
                  [](const std::string& id, float change) {
                    NPCData& record = Npc(id);
                    record.SocialData.ChangeScore(change);
                    record.InvokeDataUpdated();
                  });
  console.Command("npc.place", "puts an NPC at a station of this world",
                  [](const std::string& id, const std::string& station) {
                    Service<IPeopleWorld>()->ForceSetNpcToStation(id, station);
                  });
  console.Command("npc.count", "the NPCs standing in this world",
                  [] { return std::to_string(Service<IPeopleWorld>()->CurrentNpcs().size()); });
}

}  // namespace hg
