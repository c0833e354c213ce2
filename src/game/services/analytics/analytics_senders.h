#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/world/setup/game_world.h"

namespace hg {

// Reports the end of a session whenever the game loses the focus. It stays across scenes.
class SessionEndInvoker final : public Component {
 public:
  static void Describe(Type<SessionEndInvoker>& type);

  void SendTestEvent();

 private:
  void OnCreate() override { KeepAcrossScenes(Owner()); }
  void OnFocusChanged(bool focused) override;
};

// Reports each visit to its world.
class AnalyticEventWorldSystemSender final : public Component, public IWorldSystemToGameWorld {
 public:
  static void Describe(Type<AnalyticEventWorldSystemSender>& type);

  void Init() override {}
  void ConstructSystem() override;
  void DeconstructSystem() override {}

 private:
  std::string _eventName;
};

// Starts the social network's service after the first world has been built, so that it does not slow the start.
class SocialSdkInitializer final : public Object {
 public:
  void Initialize();

 private:
  void WorldConstructed();
};

}  // namespace hg
