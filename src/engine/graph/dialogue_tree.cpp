/*
 * Walks a list of nodes and reports through events what is to be shown. GoTo picks the next index
 * and marks it as due; Advance loops while a node is due, and Play either moves on through GoTo or
 * leaves the node waiting for a callback or a later tick. _index, _nodeIsDue and _visit carry the
 * position between calls, so a step from node to node has to go through GoTo, which updates all
 * three.
 */
#include "engine/graph/dialogue_tree.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/context.h"
#include "engine/base/random.h"

namespace hg {
namespace {

constexpr std::string_view kEnd = "end";
// Nodes that never wait could otherwise loop for ever within one frame.
constexpr int kMostNodesAtOnce = 1000;

// Deals each group of lines like a deck of cards, so that none comes again before all have been heard.
struct LineDecks {
  // Takes the last term of a shuffled deck: a, c, b gives b, then c, then a, and the fourth call
  // shuffles a new deck. A prefix that no term begins with is returned as it is.
  std::string Draw(const std::string& prefix) {
    std::vector<std::string>& deck = decks[prefix];
    if (deck.empty()) {
      deck = Use<Localization>().TermsStartingWith(prefix);
      Rng().Shuffle(deck);
    }
    std::string term = deck.empty() ? prefix : deck.back();
    std::erase(deck, term);
    return term;
  }

  std::map<std::string, std::vector<std::string>> decks;
};

}  // namespace

void DialogueChoice::Describe(Type<DialogueChoice>& type) {
  type.Field("say", &DialogueChoice::say).Shorthand();
  type.Field("when", &DialogueChoice::when).Field("next", &DialogueChoice::next);
}

void DialogueNode::Describe(Type<DialogueNode>& type) {
  type.Field("id", &DialogueNode::id).Field("say", &DialogueNode::say).Shorthand();
  type.Field("sayOneOf", &DialogueNode::sayOneOf).Field("actor", &DialogueNode::actor);
  type.Field("choices", &DialogueNode::choices).Field("do", &DialogueNode::action);
  type.Field("if", &DialogueNode::condition).Field("next", &DialogueNode::next).Field("else", &DialogueNode::otherwise);
}

void DialogueTree::Describe(Type<DialogueTree>& type) {
  type.Field("nodes", &DialogueTree::_nodes);
  type.BeforeRead([](DialogueTree&, Value& written) { CheckReferences(written); });
}
HG_REGISTER(DialogueTree, Graph)

void DialogueTree::CheckReferences(const Value& written) {
  const Value::List& nodes = written.At("nodes").Items();
  // "end" is in the set from the start, so nodes may lead to it but none may take it as its id.
  // All ids are gathered before references are checked, since a node may name a later one.
  std::set<std::string> ids = {std::string(kEnd)};
  for (const Value& node : nodes) {
    if (const Value* id = node.Find("id"); id && !ids.insert(id->AsText()).second) {
      id->Fail(fmt::format("the id \"{}\" is taken", id->AsText()));
    }
  }
  const auto requireNode = [&ids](const Value* id) {
    if (id && !ids.contains(id->AsText())) {
      id->Fail(fmt::format("there is no node \"{}\"", id->AsText()));
    }
  };
  for (const Value& node : nodes) {
    requireNode(node.Find("next"));
    requireNode(node.Find("else"));
    for (const Value& choice : node.Find("choices") ? node.At("choices").Items() : Value::List()) {
      requireNode(choice.Find("next"));
    }
    const Value* prefix = node.Find("sayOneOf");
    if (prefix && Use<Localization>().TermsStartingWith(prefix->AsText()).empty()) {
      prefix->Fail(Use<Localization>().NoTermFault(fmt::format("no term begins with \"{}\"", prefix->AsText())));
    }
  }
}

std::size_t DialogueTree::IndexOf(std::string_view id) const {
  // An unknown id gives _nodes.size(), which Advance takes as the end. This is how "end" works, as
  // no node bears that id.
  return static_cast<std::size_t>(std::ranges::find(_nodes, id, &DialogueNode::id) - _nodes.begin());
}

std::string DialogueTree::FirstLine() const {
  const auto line = std::ranges::find_if(_nodes, [](const DialogueNode& node) { return !node.say.IsEmpty(); });
  return line == _nodes.end() ? std::string() : line->say.Text();
}

bool DialogueTree::SetStartNode(std::string_view id) {
  // Nodes without an id hold an empty one, so an empty id would otherwise match the first of them.
  if (id.empty() || IndexOf(id) == _nodes.size()) {
    return false;
  }
  _startIndex = IndexOf(id);
  return true;
}

void DialogueTree::OnStart() {
  // Set before Started is raised: a listener may pause and resume the dialogue, which plays the
  // node at once, and the Advance below then finds nothing due.
  _index = _startIndex;
  _nodeIsDue = true;
  Use<DialogueEvents>().Started.Raise(*this);
  Advance();
}

void DialogueTree::OnTick() {
  // A node is still due here when Advance stopped at its bound. Otherwise only actions need ticks;
  // lines and choices wait for their callbacks.
  if (_nodeIsDue) {
    Advance();
  } else if (_index < _nodes.size() && _nodes[_index].action) {
    RunAction(_nodes[_index]);
  }
}

void DialogueTree::OnPause() {
  if (_index < _nodes.size() && _nodes[_index].action) {
    _nodes[_index].action->Pause();
  }
  Use<DialogueEvents>().Paused.Raise(*this);
}

void DialogueTree::OnStop() {
  _visit.Reset();
  if (_index < _nodes.size() && _nodes[_index].action) {
    _nodes[_index].action->Interrupt();
  }
  Use<DialogueEvents>().Finished.Raise(*this);
}

void DialogueTree::GoTo(const std::string& id) {
  _visit.Reset();
  // With five nodes, an empty id at index 4 gives 5, which ends the dialogue.
  _index = id.empty() ? _index + 1 : IndexOf(id);
  _nodeIsDue = true;
  Advance();
}

void DialogueTree::Advance() {
  // A GoTo from inside Play, or from a listener that answers at once, returns here with only the
  // index changed. The outer loop then plays that node, so the stack does not grow.
  if (_advancing) {
    return;
  }
  const std::shared_ptr<Graph> keepAlive = shared_from_this();
  _advancing = true;
  const ScopeExit done([this] { _advancing = false; });
  for (int played = 0; played < kMostNodesAtOnce && _nodeIsDue && IsRunning() && !IsPaused(); ++played) {
    _nodeIsDue = false;
    if (_index >= _nodes.size()) {
      Stop(true);
    } else {
      Play(_nodes[_index]);
    }
  }
}

void DialogueTree::Play(const DialogueNode& node) {
  // The order decides which part of a node counts: one with both choices and a line only offers
  // the choices.
  if (node.condition) {
    GoTo(node.condition->CheckOnce(*this) ? node.next : node.otherwise);
  } else if (node.action) {
    RunAction(node);
  } else if (!node.choices.empty()) {
    Offer(node);
  } else if (!node.say.IsEmpty() || !node.sayOneOf.empty()) {
    Say(node);
  } else {
    GoTo(node.next);
  }
}

void DialogueTree::Say(const DialogueNode& node) {
  const std::string text = node.sayOneOf.empty() ? node.say.Text() : Translate(Use<LineDecks>().Draw(node.sayOneOf));
  Use<DialogueEvents>().SubtitleRequested.Raise({Speaker(node), Resolved(text), Continuation(node.next)});
}

void DialogueTree::Offer(const DialogueNode& node) {
  ChoiceRequest request = {.actor = Speaker(node)};
  std::vector<std::function<void()>> continuations;
  for (const DialogueChoice& choice : node.choices) {
    if (!choice.when || choice.when->CheckOnce(*this)) {
      request.options.push_back({Resolved(choice.say.Text()), static_cast<int>(continuations.size())});
    }
    // Hidden choices get a continuation too, so an option's index is its place in node.choices.
    // With the second of three hidden, the options carry 0 and 2, and 2 still picks the third.
    continuations.push_back(Continuation(choice.next.empty() ? node.next : choice.next));
  }
  if (request.options.empty()) {
    Stop(false);
    return;
  }
  request.SelectOption = [continuations](int index) {
    // A copy: the listener may drop the request, and this function with it, as the dialogue moves on.
    std::function(continuations.at(static_cast<std::size_t>(index)))();
  };
  Use<DialogueEvents>().ChoiceRequested.Raise(request);
}

void DialogueTree::RunAction(const DialogueNode& node) {
  // Success and failure lead to the same node. The action may itself have stopped the dialogue,
  // which must then not move on.
  if (node.action->Execute(*this) != TaskStatus::Running && IsRunning()) {
    GoTo(node.next);
  }
}

std::function<void()> DialogueTree::Continuation(std::string next) {
  // GoTo gets a copy because it resets _visit first, which may destroy this callback and its next.
  return Bind(&_visit, [this, next = std::move(next)] { GoTo(std::string(next)); });
}

std::string DialogueTree::Resolved(std::string text) const {
  // The tree's variables are filled in first, so they win over the agent's of the same name.
  text = variables.Substitute(std::move(text));
  const Handle<LocalVariables> local = Agent() ? Agent()->GetComponent<LocalVariables>() : Handle<LocalVariables>();
  return local ? local->variables.Substitute(std::move(text)) : text;
}

Handle<IDialogueActor> DialogueTree::Speaker(const DialogueNode& node) const {
  const auto named = variables.Get<Handle<IDialogueActor>>(node.actor);
  return named ? named : _actor;
}

}  // namespace hg
