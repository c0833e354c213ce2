#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace hg {

// Something that the story can point the player at. What that looks like is up to the thing.
class IHighlightable {
 public:
  virtual ~IHighlightable() = default;

  virtual const std::string& Id() const = 0;
  virtual void Highlight() = 0;
  virtual void Unhighlight() = 0;
};

// Remembers which ids are highlighted, so that objects of a scene loaded later start in the right state.
class HighlightService {
 public:
  static void Register(IHighlightable* agent);
  static void Unregister(IHighlightable* agent);
  static void HighlightAgent(const std::string& id);
  static void UnhighlightAgent(const std::string& id);
  static void HighlightIfNeeded(IHighlightable& agent);
  static void Clear();

 private:
  static void Tell(const std::string& id, void (IHighlightable::*change)());
  static bool IsHighlighted(const std::string& id);

  std::vector<Handle<IHighlightable>> _agents;
  std::vector<std::string> _highlightedIds;
};

class HighlightableAgent : public Component, public IHighlightable {
 public:
  static void Describe(Type<HighlightableAgent>& type);

  const std::string& Id() const override { return _id; }
  void Highlight() override { _highlightEvent.Raise(); }
  void Unhighlight() override { _unhighlightEvent.Raise(); }
  // Only while it is not registered.
  void SetId(std::string id) { _id = std::move(id); }
  void HighlightIfNeeded() { HighlightService::HighlightIfNeeded(*this); }
  virtual void RegisterSelf();
  virtual void UnregisterSelf();

 private:
  void OnStart() override { RegisterSelf(); }
  void OnEnable() override { HighlightIfNeeded(); }
  void OnDestroy() override { UnregisterSelf(); }

  std::string _id;
  WiredEvent<> _highlightEvent;
  WiredEvent<> _unhighlightEvent;
  bool _isRegistered = false;
};

// An agent whose scene can keep it from lighting up.
class AuthorizeHighlightableAgent final : public HighlightableAgent {
 public:
  static void Describe(Type<AuthorizeHighlightableAgent>& type);

  void Highlight() override;
  void Unhighlight() override;
  // An id highlighted meanwhile shows only at the next highlight or enabling.
  void Authorize() { _isAuthorized = true; }
  void UnAuthorize();

 private:
  bool _isAuthorized = true;
  bool _isHighlighted = false;
};

// For trying highlights from the buttons of a test scene.
class HighlightServiceTester final : public Component {
 public:
  static void Describe(Type<HighlightServiceTester>& type);

  void Highlight() { HighlightService::HighlightAgent(_id); }
  void Unhighlight() { HighlightService::UnhighlightAgent(_id); }

 private:
  std::string _id;
};

}  // namespace hg
