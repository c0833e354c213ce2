#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/object.h"

// What the rest of the game asks about the townspeople. Outside a world with a generator there are none.
namespace hg {

class GameObject;
class Sprite;

class INpcController {
 public:
  virtual ~INpcController() = default;

  virtual const std::string& NpcId() const = 0;
  // The station he stands at.
  virtual const std::string& StationId() const = 0;
  virtual GameObject& GetSceneObject() const = 0;
  // The object that his animations play on.
  virtual GameObject* GetModel() const = 0;
  virtual void SwitchToActionState() = 0;
  // How well he gets on with the player.
  virtual float SocialScore() const { return 0; }
};

// Something the player can do with an NPC.
class INPCAction {
 public:
  virtual ~INPCAction() = default;

  // Why it cannot be done now, in the player's language; none when it can.
  virtual std::optional<std::string> FailedRequirementDescription() const = 0;
};

// The player's standing with one NPC.
struct SocialStanding {
  float score = 0;
  std::vector<std::string> tags;
};

class INPCManager {
 public:
  virtual ~INPCManager() = default;

  // The key itself when it names nobody.
  virtual std::string GetNPCName(const std::string& nameKey) const = 0;
  // None for an unknown id.
  virtual std::optional<SocialStanding> GetSocialStanding(const std::string& npcId) const = 0;
  // Raised with the new score as the player's standing with the NPC changes; null for an unknown id.
  virtual Event<float>* SocialScoreChanged(const std::string& npcId) = 0;
  // His portrait; null for an unknown id or one without.
  virtual std::shared_ptr<Sprite> GetPortrait(const std::string& npcId) const = 0;
};

class INpcWorldManager {
 public:
  virtual ~INpcWorldManager() = default;

  // Those placed in the world that is loaded.
  virtual std::vector<Handle<INpcController>> CurrentNpcs() const = 0;
  // While a world with townspeople is built.
  virtual bool GeneratorPresent() const = 0;
  // These do nothing without such a world, or for an unknown NPC or station. None changes a saved location.
  virtual void ForceSetNpcToStation(const std::string& npcId, const std::string& stationId) = 0;
  virtual void RemoveNpcFromStation(const std::string& stationId) = 0;
  virtual void RemoveNpcFromWorld(const std::string& npcId) = 0;
  virtual void InitializeNPCPools() = 0;
};

class INPCDateManager {
 public:
  virtual ~INPCDateManager() = default;

  // Both are empty while there is no date.
  virtual std::string GetDatedNpcID() const = 0;
  virtual std::string GetDateStationID() const = 0;
  virtual bool IsDateActive() const = 0;
  // With the id of the NPC whose date ended.
  virtual Event<std::string>& DateEnded() = 0;
};

// The first NPC of the loaded world that matches; null when there is none.
Handle<INpcController> FindNpc(const std::string& npcId);
Handle<INpcController> FindNpcAtStation(const std::string& stationId);

}  // namespace hg
