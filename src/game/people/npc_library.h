#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/core/data/data_manager.h"
#include "game/core/services.h"
#include "game/people/npc_data.h"
#include "game/people_lookup/npc_world.h"

namespace hg {

class NPCController;
class NPCModelController;

// Bodies of strangers of one kind, matched against a station's category.
struct NPCCategory {
  static void Describe(Type<NPCCategory>& type);

  // A body not handed out yet in this population, while there is one; null for an empty category.
  Handle<NPCModelController> GetUniqueNPC(const std::set<int>& spawned) const;

  std::string Category;
  std::vector<Handle<NPCModelController>> Npcs;
};

// The strangers of one theme of world. With unique spawning on, each body is handed out once per population until
// its category runs out.
class NPCPool final : public Asset {
 public:
  static void Describe(Type<NPCPool>& type);

  void Initialize();
  Handle<NPCModelController> GetRandomNPCFromAnyCategory();
  Handle<NPCModelController> GetRandomNPCFromCategory(const std::string& category);

  std::string Theme;
  std::vector<NPCCategory> NpcCategories;
  bool PrioritizeUniqueSpawn = false;

 private:
  Handle<NPCModelController> GetRandomNPCWithoutFilter() const;
  bool IsUsedUp(const NPCCategory& category) const;
  void MarkNPCAsSpawned(const NPCCategory& category, const Handle<NPCModelController>& model);

  std::map<std::string, std::set<int>> _spawnedNPCIndices;
};

// The resource "NPC Data Library".
class NPCDataLibraryTemplate final : public Asset {
 public:
  static void Describe(Type<NPCDataLibraryTemplate>& type);

  std::vector<std::shared_ptr<NPCData>> NpcData;
  std::vector<std::shared_ptr<NPCPool>> NpcPools;
  Handle<NPCController> DefaultNpcPrefab;
  NPCActionList DefaultNpcActions;
};

// One career's townspeople, built from the library.
class NPCDataLibrary {
 public:
  explicit NPCDataLibrary(const NPCDataLibraryTemplate& source);

  // Reads every record's saved state and gives it the default actions. A repeated id or theme is an Error.
  void Initialize();

  std::vector<std::shared_ptr<NPCData>> Npcs;
  std::vector<std::shared_ptr<NPCPool>> NpcPools;
  Handle<NPCController> DefaultNpcPrefab;
  NPCActionList DefaultNpcActions;

  std::shared_ptr<NPCData> GetNPC(const std::string& id) const;
  std::shared_ptr<NPCPool> GetPool(const std::string& theme) const;

 private:
  std::map<std::string, std::shared_ptr<NPCData>> _npcDictionary;
  std::map<std::string, std::shared_ptr<NPCPool>> _poolDictionary;
};

// The lookups of the people layer; the lower folders use INPCManager.
class IPeopleManager : public INPCManager {
 public:
  // None of these may be asked outside a career.
  virtual const std::vector<std::shared_ptr<NPCData>>& GetAllNpcs() const = 0;
  virtual std::shared_ptr<NPCData> GetNPC(const std::string& id) const = 0;
  // Null when no pool has that theme, or the category is empty.
  virtual Handle<NPCModelController> GetBackroundNPC(const std::string& theme) = 0;
  virtual Handle<NPCModelController> GetBackroundNPC(const std::string& theme, const std::string& category) = 0;
  virtual std::vector<std::shared_ptr<NPCData>> GetNpcsWithTitle(SocialTitleType title) const = 0;
  virtual std::vector<std::shared_ptr<NPCData>> GetNpcsWithTag(const std::string& tag) const = 0;
  virtual std::vector<std::shared_ptr<NPCData>> GetMetNPCs() const = 0;
  virtual Handle<NPCController> GetDefaultNPCPrefab() const = 0;
  virtual void InitializeNPCPools() = 0;
};

class NPCManager final : public Object,
                         public IPeopleManager,
                         public IManager,
                         public IInGameManager,
                         public ISaveListener {
 public:
  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override;
  void ReadAhead() override;
  // Every record goes into its container before a save, so that the day-change save misses nobody in the scene.
  void OnBeforeSave(const std::string& id) override;
  void OnBeforeSaveAll() override;

  std::string GetNPCName(const std::string& nameKey) const override;
  std::optional<SocialStanding> GetSocialStanding(const std::string& npcId) const override;
  std::shared_ptr<Sprite> GetPortrait(const std::string& npcId) const override;
  Event<float>* SocialScoreChanged(const std::string& npcId) override;

  const std::vector<std::shared_ptr<NPCData>>& GetAllNpcs() const override;
  std::shared_ptr<NPCData> GetNPC(const std::string& id) const override;
  Handle<NPCModelController> GetBackroundNPC(const std::string& theme) override;
  Handle<NPCModelController> GetBackroundNPC(const std::string& theme, const std::string& category) override;
  std::vector<std::shared_ptr<NPCData>> GetNpcsWithTitle(SocialTitleType title) const override;
  std::vector<std::shared_ptr<NPCData>> GetNpcsWithTag(const std::string& tag) const override;
  std::vector<std::shared_ptr<NPCData>> GetMetNPCs() const override;
  Handle<NPCController> GetDefaultNPCPrefab() const override;
  void InitializeNPCPools() override;

  NPCDataLibrary* Library() const { return _library.get(); }

 private:
  NPCDataLibrary& CurrentLibrary() const;
  void WriteEveryRecord() const;

  std::unique_ptr<NPCDataLibrary> _library;
  // Read ahead, until the next start takes it.
  std::shared_ptr<NPCDataLibraryTemplate> _source;
};

}  // namespace hg
