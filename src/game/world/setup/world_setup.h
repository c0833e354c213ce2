#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/task.h"
#include "game/core/data/records.h"
#include "game/player/requirements/requirement.h"
#include "game/world/setup/setup_ui_mask.h"

namespace hg {

class IGameWorld;

// Raised when the scene of a place could not be loaded; the place the player was in is gone by then.
struct PlaceLoadFailed {
  std::string setupId;
};

// A place the player can be in: a scene and the rules that hold there.
struct SetupData {
  static void Describe(Type<SetupData>& type);

  std::string setupID;  // Also the name of the scene's world.
  bool canStartHere = false;
  bool canSaveHere = false;
  std::string sceneName;
  bool isAdditive = false;
  bool canTimeSkip = false;
  SetupUIMask setupUIMask;
  RequirementController UnlockRequirement;
  RequirementController VisibilityRequirement;
};

// Where the career resumes.
class WorldSetupSaveData final : public BaseAbstractData {
 public:
  static void Describe(Type<WorldSetupSaveData>& type);
  std::string RootID() const override { return RootIDs::kInGameGeneralData; }

  std::string CurrentSetup;
};

class IWorldSetup {
 public:
  virtual ~IWorldSetup() = default;

  // Goes to a place, if its unlock requirement passes; with `save`, the career is saved on arrival where that is
  // allowed. Ends when the scene has loaded, which is before its world is constructed. A refusal is only logged:
  // the result is then false.
  virtual Task<bool> LoadSetup(std::string setupID, bool save) = 0;
  // The same without the requirement.
  virtual Task<bool> LoadSetupImmediate(std::string setupID, bool save) = 0;
  // Null for an unknown id.
  virtual SetupData* GetSetupData(std::string_view setupID) const = 0;
};

// The only way the game changes place.
class IWorldSetupManager : public IWorldSetup {
 public:
  // Empty before the first place is loaded.
  virtual std::string CurrMainWorldId() const = 0;
  virtual void ConstructAdditiveSetup(const std::string& setupName) = 0;
  virtual void DeconstructAdditiveSetup(const std::string& setupName) = 0;
  // A scene's world reports itself here once it has initialised.
  virtual Task<> OnWorldSceneLoad(Handle<IGameWorld> world) = 0;
  virtual Task<> ReloadCurrentSetup(bool save) = 0;
  virtual Task<> UnloadAdditiveSetup(std::string worldName) = 0;
  // Deconstructs the worlds within the call, while the career's managers still work. Their scenes stay until the
  // next load.
  virtual void LeaveWorld() = 0;

  SetupData* FindSetup(std::string_view setupID) const { return GetSetupData(setupID); }

  // With the id of every requested setup, before the request waits its turn.
  Event<const std::string&> OnSceneLoadTriggered;
};

}  // namespace hg
