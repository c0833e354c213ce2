#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/graph/tasks.h"
#include "engine/localization/localization.h"

namespace hg {

class DialogueTree;
class Sprite;

// Whoever speaks a line.
class IDialogueActor {
 public:
  virtual ~IDialogueActor() = default;
  virtual std::string ActorName() const = 0;
  virtual std::shared_ptr<Sprite> ActorPortrait() const = 0;
  virtual Color DialogueColor() const = 0;
  // Where speech is shown in the world.
  virtual Vec3 DialoguePosition() const = 0;
};

// A line to show. The dialogue waits until Continue is called, which may be at once.
struct SubtitleRequest {
  Handle<IDialogueActor> actor;
  std::string text;
  std::function<void()> Continue;
};

struct ChoiceOption {
  std::string text;
  int index = 0;
};

// A choice to offer. The dialogue waits until SelectOption is called with an option's index.
struct ChoiceRequest {
  Handle<IDialogueActor> actor;
  std::vector<ChoiceOption> options;
  std::function<void(int)> SelectOption;
};

// What every running dialogue tree reports: Use<DialogueEvents>().
struct DialogueEvents {
  Event<DialogueTree&> Started;
  Event<DialogueTree&> Paused;
  Event<DialogueTree&> Finished;
  Event<const SubtitleRequest&> SubtitleRequested;
  Event<const ChoiceRequest&> ChoiceRequested;
};

struct DialogueChoice {
  static void Describe(Type<DialogueChoice>& type);

  Term say;
  // Offered only while this holds.
  std::shared_ptr<ConditionTask> when;
  std::string next;
};

// One step of a dialogue: a line, a choice, an action or a condition.
struct DialogueNode {
  static void Describe(Type<DialogueNode>& type);

  // Names the node for `next`, and is the tag that a dialogue can be started from.
  std::string id;
  Term say;
  // One of the terms that begin with this, drawn at random.
  std::string sayOneOf;
  // The variable that holds the speaker; the actor who started the dialogue when empty.
  std::string actor;
  std::vector<DialogueChoice> choices;
  std::shared_ptr<ActionTask> action;
  std::shared_ptr<ConditionTask> condition;
  // A node's id, or "end". Left empty, it is the node that follows.
  std::string next;
  // Where a condition that does not hold leads.
  std::string otherwise;
};

// A conversation. "[name]" in a line stands for that variable of the tree, or else of the agent's LocalVariables.
class DialogueTree final : public Graph {
 public:
  static void Describe(Type<DialogueTree>& type);

  void SetActor(IDialogueActor* actor) { _actor = actor; }
  // False, changing nothing, when no node has that id.
  bool SetStartNode(std::string_view id);
  // The translation of the first node that says a fixed line; empty when there is none.
  std::string FirstLine() const;

 private:
  static void CheckReferences(const Value& written);

  void OnStart() override;
  void OnTick() override;
  void OnPause() override;
  void OnResume() override { Advance(); }
  void OnStop() override;

  void GoTo(const std::string& id);
  // Plays nodes until one has to wait. It is a loop, so a listener may continue from inside its event.
  void Advance();
  void Play(const DialogueNode& node);
  void Say(const DialogueNode& node);
  void Offer(const DialogueNode& node);
  void RunAction(const DialogueNode& node);
  // Makes a callback that does nothing once the dialogue has moved on from the present node.
  std::function<void()> Continuation(std::string next);
  std::string Resolved(std::string text) const;
  Handle<IDialogueActor> Speaker(const DialogueNode& node) const;
  std::size_t IndexOf(std::string_view id) const;

  std::vector<DialogueNode> _nodes;
  Handle<IDialogueActor> _actor;
  std::size_t _startIndex = 0;
  std::size_t _index = 0;
  // Ends whenever a node is left.
  Scope _visit;
  bool _nodeIsDue = false;
  bool _advancing = false;
};

}  // namespace hg
