#include "engine/reflect/type.h"
#include "engine/render/renderer.h"
#include "engine/scene/object_pool.h"
#include "game/football/football_system.h"
#include "game/football/player_model_manager.h"

namespace hg {
namespace {

// Gives the body that the player looks down on the skin and the kit that he has in matches.
class PlayerOutfit final : public Component {
 private:
  void OnStart() override {
    if (PlayerTeam()) {
      Run(Dress());
    }
  }

  Task<> Dress() {
    const Handle<GameObject> pattern = FootballSystem().PlayerModelManager().GetPlayerFootballerModel();
    pattern->SetActive(false);
    pattern->SetParent(Owner().Parent());
    // The kit is complete once the club's crest has loaded.
    const Handle<Renderer> kit = pattern->FindDescendant("uni")->GetComponent<Renderer>();
    co_await WaitUntil([kit] { return kit->Properties().GetTexture("_TeamLogo") != nullptr; });
    for (const Handle<Renderer>& part : Owner().GetComponentsInChildren<Renderer>()) {
      if (const Handle<GameObject> twin = pattern->FindDescendant(part->Owner().Name())) {
        part->SetPropertyBlock(twin->GetComponent<Renderer>()->Properties());
      }
    }
    ObjectPool::Return(pattern);
  }
};
HG_REGISTER(PlayerOutfit, Component)

}  // namespace
}  // namespace hg
