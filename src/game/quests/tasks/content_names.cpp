/*
 * Looks up constant names in the content that defines them and fails the read of a task when one
 * is not found. The checks share one path: IsNamed decides whether there is a name to look up, the
 * matching library or catalogue is searched, and FieldOf picks the place that the error points to.
 * Nothing is kept here between calls.
 */
#include "game/quests/tasks/content_names.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "game/core/quest_signals.h"
#include "game/economy/items/item_data.h"
#include "game/people/npc_data.h"
#include "game/people/npc_library.h"
#include "game/ui/ui_registry.h"
#include "game/world/setup/world_setup_manager.h"

namespace hg::QuestNames {
namespace {

constexpr char kSignalLibraries[] = "Quest System";

// An empty constant counts as not named, so a field left blank passes the checks.
bool IsNamed(const Param<std::string>& name) {
  return name.variable.empty() && !name.value.empty();
}

}  // namespace

// A value that is no map is the shorthand and stands for the field itself. A map without the field
// gives back the whole task, so that an error still has a place.
ValueRef FieldOf(ValueRef written, std::string_view field) {
  if (!written.IsMap()) {
    return written;
  }
  const std::optional<ValueRef> member = written.Find(field);
  return member ? *member : written;
}

void RequireNpc(ValueRef written, std::string_view field, const Param<std::string>& id) {
  if (!IsNamed(id)) {
    return;
  }
  const auto library = LoadRequired<NPCDataLibraryTemplate>("NPC Data Library");
  // Empty slots in the library are skipped, and the id must match exactly.
  const auto isIt = [&id](const std::shared_ptr<NPCData>& npc) { return npc && npc->Id == id.value; };
  if (std::ranges::none_of(library->NpcData, isIt)) {
    FieldOf(written, field).Fail(fmt::format("there is no townsperson \"{}\" in the NPC library", id.value));
  }
}

void RequireItem(ValueRef written, std::string_view field, const Param<std::string>& name) {
  if (IsNamed(name) && !ItemCatalogue().Exists(name.value)) {
    FieldOf(written, field).Fail(fmt::format("there is no item \"{}\" in the catalogue", name.value));
  }
}

void RequireWorldSetup(ValueRef written, std::string_view field, const Param<std::string>& id) {
  // The name is tested first, so that the setup data is not loaded for a name that needs no check.
  if (IsNamed(id) &&
      !LoadRequired<WorldSetupManagerData>(WorldSetupManager::kWorldSetupDataPath)->FindSetup(id.value)) {
    FieldOf(written, field).Fail(fmt::format("there is no world setup \"{}\"", id.value));
  }
}

void RequireScreen(ValueRef written, std::string_view field, const Param<std::string>& id) {
  if (IsNamed(id) && !LoadRequired<UIStorageSO>(UIStorageSO::kPath)->Holds(id.value)) {
    FieldOf(written, field).Fail(fmt::format("there is no screen \"{}\" in the UI storage", id.value));
  }
}

void RequireSignal(ValueRef written, std::string_view signalField, const Param<std::string>& groupId,
                   const Param<std::string>& signalId) {
  if (!IsNamed(groupId) || !IsNamed(signalId)) {
    return;
  }
  // Every signal library of the folder counts, so that a story or a test may list its own signals beside the game's.
  const auto knows = [&](const std::shared_ptr<SignalLibraryData>& library) {
    // Group and signal must be found together in one library; a group in one and the signal in
    // another do not add up to a match.
    return library->FindSignal(groupId.value, signalId.value).has_value();
  };
  if (std::ranges::none_of(LoadAll<SignalLibraryData>(kSignalLibraries), knows)) {
    // The signal's field is blamed even when the group is the misspelt one, which is why the
    // message names both.
    FieldOf(written, signalField)
        .Fail(fmt::format("there is no signal \"{}\" in the group \"{}\" of the signal libraries", signalId.value,
                          groupId.value));
  }
}

}  // namespace hg::QuestNames
