/*
 * Declares the asset that lists the places and the manager that moves the player among them. The
 * manager shares ownership of the asset and points into its list, so the asset must stay loaded
 * and its list unchanged while a place is in use.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "game/core/services.h"
#include "game/world/setup/world_setup.h"

namespace hg {

class WorldSetupManagerData final : public Asset {
 public:
  static void Describe(Type<WorldSetupManagerData>& type);

  SetupData* FindSetup(std::string_view setupID);

 private:
  void RequireUniqueIds();

  std::vector<SetupData> _setupDatas;
};

class WorldSetupManager final : public Object, public IWorldSetupManager, public IManager, public IInGameManager {
 public:
  static constexpr std::string_view kWorldSetupDataPath = "World Setup Datas";

  void Initialize() override;
  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override;
  // Builds the place where the career read ahead was saved, so that its load after the rest only brings it to life.
  void ReadAhead() override;

  Task<bool> LoadSetup(std::string setupID, bool save) override;
  Task<bool> LoadSetupImmediate(std::string setupID, bool save) override;
  SetupData* GetSetupData(std::string_view setupID) const override;
  std::string CurrMainWorldId() const override;
  void ConstructAdditiveSetup(const std::string& setupName) override;
  void DeconstructAdditiveSetup(const std::string& setupName) override;
  Task<> OnWorldSceneLoad(Handle<IGameWorld> world) override;
  Task<> ReloadCurrentSetup(bool save) override;
  Task<> UnloadAdditiveSetup(std::string worldName) override;
  void LeaveWorld() override;

 private:
  struct DataWorldPair {
    SetupData* setupData = nullptr;
    // Null from the request until the scene's world reports itself.
    Handle<IGameWorld> world;
  };

  Task<bool> Load(std::string setupID, bool save, bool checksRequirement);
  Task<> UnloadMain();
  DataWorldPair* FindAdditive(const std::string& name);

  // Held for the whole of Load, so that requests take turns. It is released once the scene has
  // loaded, not when the world is constructed.
  Gate _loadSetupSemaphore;
  std::vector<DataWorldPair> _additiveSetups;
  std::shared_ptr<WorldSetupManagerData> _data;
  DataWorldPair _mainSetup;
  std::shared_ptr<WorldSetupSaveData> _saveData;
  // Not the same as _mainSetup being set: after a failed load the place is still named there, but
  // this is false.
  bool _isMainSceneLoaded = false;
  bool _shouldSave = false;
  int _careersLeft = 0;  // Tells a waiting request that its career is over.
};

}  // namespace hg
