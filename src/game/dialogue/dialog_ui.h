#pragma once

#include <functional>

#include "engine/graph/dialogue_tree.h"
#include "game/ui/ui_element.h"

namespace hg {

class DialogController;

// Whatever shows a dialogue.
class DialogUIBase : public UIElement {
 public:
  void HideOnRegister() override { Hide(); }

  virtual void StartDialog(DialogController& /*controller*/) { Show(); }
  // Calls `endAction` when it has closed, which may be after the player's last input.
  virtual void EndDialog(std::function<void()> endAction);
  // Closes now, without waiting for the player.
  virtual void Close() {}
  virtual void SkipAction() {}

  virtual void SubtitlesRequest(const SubtitleRequest& request) = 0;
  virtual void MultipleChoiceRequest(const ChoiceRequest& /*request*/) {}
  virtual void WaitRequest(const SubtitleRequest& /*request*/) {}
  virtual void OptionSelected(int /*index*/) {}
  virtual void DialogueStarted(DialogueTree& /*tree*/) {}
  virtual void DialoguePaused(DialogueTree& /*tree*/) {}
  virtual void DialogueFinished(DialogueTree& /*tree*/) {}

 protected:
  explicit DialogUIBase(std::string_view uiId, ScreenNeeds needs = {})
      : UIElement(uiId, UIType::Panel, std::move(needs)) {}
};

}  // namespace hg
