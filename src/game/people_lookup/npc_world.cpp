/*
 * Finds a townsperson of the loaded world by walking the world manager's current NPCs and
 * comparing one string property that the caller picks.
 */
#include "game/people_lookup/npc_world.h"

#include "game/core/services.h"

namespace hg {
namespace {

Handle<INpcController> FindNpcBy(const std::string& (INpcController::*property)() const, const std::string& wanted) {
  if (const auto world = FindService<INpcWorldManager>()) {
    for (const Handle<INpcController>& npc : world->CurrentNpcs()) {
      // Empty handles are skipped before the getter is called through its member pointer.
      if (npc && (npc.Get()->*property)() == wanted) {
        return npc;
      }
    }
  }
  return nullptr;
}

}  // namespace

Handle<INpcController> FindNpc(const std::string& npcId) {
  return FindNpcBy(&INpcController::NpcId, npcId);
}

Handle<INpcController> FindNpcAtStation(const std::string& stationId) {
  return FindNpcBy(&INpcController::StationId, stationId);
}

}  // namespace hg
