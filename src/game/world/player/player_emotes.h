#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/world/player/player_interface.h"

namespace hg {

class InputAction;

// A bit of fun on one key, for while the player walks freely.
class PlayerEmote : public Component {
 public:
  void Initialize(PlayerController& player);
  // Enabling also makes it ready at once.
  void Enable();
  void Disable() { _enabled = false; }

 protected:
  PlayerController& Player() const { return *_playerController; }
  bool IsOn() const { return _enabled; }

  bool _isReady = false;

 private:
  virtual InputAction& Key() const = 0;
  virtual void Perform() = 0;

  void OnDisable() override { _listening.Reset(); }

  Handle<PlayerController> _playerController;
  Scope _listening;
  bool _enabled = false;
};

class PlayerEmoteController final : public Component {
 public:
  static void Describe(Type<PlayerEmoteController>& type);

  void Initialize(PlayerController& player);
  void EnableEmotes();
  void DisableEmotes();

 private:
  std::vector<Handle<PlayerEmote>> _emotes;
};

}  // namespace hg
