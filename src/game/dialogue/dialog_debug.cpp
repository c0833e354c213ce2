// A developer's aid: put into a scene, it logs every dialogue's events and answers every dialogue by itself, beside
// whatever UI shows it. No scene of the game carries it.
#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/graph/dialogue_tree.h"
#include "engine/reflect/type.h"
#include "engine/scene/component.h"

namespace hg {
namespace {

class DialogDebug final : public Component {
 public:
  static void Describe(Type<DialogDebug>& /*type*/) {}

 private:
  // The subscriptions end with the component.
  void OnStart() override {
    DialogueEvents& events = Use<DialogueEvents>();
    events.Started.Subscribe(this, [](DialogueTree& tree) { LogInfo("Dialog Started {}", tree.AssetName()); });
    events.Paused.Subscribe(this, [](DialogueTree& tree) { LogInfo("Dialog Paused {}", tree.AssetName()); });
    events.Finished.Subscribe(this, [](DialogueTree& tree) { LogInfo("Dialog Finished {}", tree.AssetName()); });
    events.SubtitleRequested.Subscribe(this, [](const SubtitleRequest& request) {
      LogInfo("{}: {}", request.actor ? request.actor->ActorName() : std::string(), request.text);
      if (request.Continue) {
        request.Continue();
      }
    });
    events.ChoiceRequested.Subscribe(this, [this](const ChoiceRequest& request) {
      for (const ChoiceOption& option : request.options) {
        LogInfo("{}", option.text);
      }
      if (request.SelectOption && !request.options.empty()) {
        request.SelectOption(request.options[_random.Range(0, static_cast<int>(request.options.size()))].index);
      }
    });
  }

  // Its own chance, so that the game's draws stay as they were.
  Random _random{1};
};
HG_REGISTER(DialogDebug, Component)

}  // namespace
}  // namespace hg
