/*
 * Keeps the highlighted ids and the registered agents in one HighlightService instance, which the
 * static methods reach through Use. A change of highlight updates the id list first and then tells
 * the agents with that id. An agent that registers later is brought in line from the same list, so
 * the order of loading and highlighting does not matter. The agents pass the news on as wired
 * events, and one kind can refuse to light up.
 */
#include "game/world/highlight/highlight.h"

#include "engine/base/context.h"
#include "engine/reflect/type.h"

namespace hg {

void HighlightService::Register(IHighlightable* agent) {
  Use<HighlightService>()._agents.emplace_back(agent);
  // One of the two events is raised in either case, so an agent that was never highlighted still
  // gets an explicit unhighlight to start from.
  if (IsHighlighted(agent->Id())) {
    agent->Highlight();
  } else {
    agent->Unhighlight();
  }
}

void HighlightService::Unregister(IHighlightable* agent) {
  // Handles that have become null are swept out along with the agent.
  std::erase_if(Use<HighlightService>()._agents, [agent](const auto& other) { return !other || other.Get() == agent; });
}

void HighlightService::HighlightAgent(const std::string& id) {
  // An id is stored once however often it is highlighted, so a single UnhighlightAgent undoes it.
  // The agents are told again even when the id was already there.
  if (!IsHighlighted(id)) {
    Use<HighlightService>()._highlightedIds.push_back(id);
  }
  Tell(id, &IHighlightable::Highlight);
}

void HighlightService::UnhighlightAgent(const std::string& id) {
  std::erase(Use<HighlightService>()._highlightedIds, id);
  Tell(id, &IHighlightable::Unhighlight);
}

void HighlightService::HighlightIfNeeded(IHighlightable& agent) {
  if (IsHighlighted(agent.Id())) {
    agent.Highlight();
  }
}

void HighlightService::Clear() {
  // Drops the ids and the agents together, and tells no agent about it.
  Use<HighlightService>() = {};
}

void HighlightService::Tell(const std::string& id, void (IHighlightable::*change)()) {
  // Loops over a copy, because the events raised here may register or unregister agents, and
  // changing the vector would invalidate the loop.
  for (const Handle<IHighlightable>& agent : std::vector(Use<HighlightService>()._agents)) {
    if (agent && agent->Id() == id) {
      (agent.Get()->*change)();
    }
  }
}

bool HighlightService::IsHighlighted(const std::string& id) {
  return std::ranges::count(Use<HighlightService>()._highlightedIds, id) > 0;
}

HG_REGISTER(IHighlightable)

void HighlightableAgent::Describe(Type<HighlightableAgent>& type) {
  using Self = HighlightableAgent;
  type.Field("id", &Self::_id);
  type.Field("highlightEvent", &Self::_highlightEvent).Field("unhighlightEvent", &Self::_unhighlightEvent);
  type.Method("Highlight", &Self::Highlight).Method("Unhighlight", &Self::Unhighlight);
  type.Method("HighlightIfNeeded", &Self::HighlightIfNeeded);
  type.Method("RegisterSelf", &Self::RegisterSelf).Method("UnregisterSelf", &Self::UnregisterSelf);
}
HG_REGISTER(HighlightableAgent, Component, IHighlightable)

void HighlightableAgent::RegisterSelf() {
  // Repeated calls add the agent once; a second entry would have it told twice of each change.
  if (!std::exchange(_isRegistered, true)) {
    HighlightService::Register(this);
  }
}

void HighlightableAgent::UnregisterSelf() {
  if (std::exchange(_isRegistered, false)) {
    HighlightService::Unregister(this);
  }
}

void AuthorizeHighlightableAgent::Describe(Type<AuthorizeHighlightableAgent>& type) {
  using Self = AuthorizeHighlightableAgent;
  type.Field("isAuthorized", &Self::_isAuthorized);
  type.Method("Authorize", &Self::Authorize).Method("UnAuthorize", &Self::UnAuthorize);
}
HG_REGISTER(AuthorizeHighlightableAgent, HighlightableAgent)

void AuthorizeHighlightableAgent::Highlight() {
  // A refused highlight leaves `_isHighlighted` alone, so that UnAuthorize raises the unhighlight
  // event only for an agent that did light up.
  if (_isAuthorized) {
    HighlightableAgent::Highlight();
    _isHighlighted = true;
  }
}

void AuthorizeHighlightableAgent::Unhighlight() {
  HighlightableAgent::Unhighlight();
  _isHighlighted = false;
}

void AuthorizeHighlightableAgent::UnAuthorize() {
  _isAuthorized = false;
  if (_isHighlighted) {
    Unhighlight();
  }
}

void HighlightServiceTester::Describe(Type<HighlightServiceTester>& type) {
  using Self = HighlightServiceTester;
  type.Field("id", &Self::_id).Method("Highlight", &Self::Highlight).Method("Unhighlight", &Self::Unhighlight);
}
HG_REGISTER(HighlightServiceTester, Component)

}  // namespace hg
