#pragma once

#include <string>

#include "game/ui/ui_element.h"

namespace hg {

class BaseNPCAction;
class Image;
class Text;

// What he is doing with a townsperson while he does it: the action, the standing it brings and, for one that lasts a
// set time, the time left; then, for a moment, where his standing is now.
class NpcActionProgress final : public UIElement {
 public:
  static constexpr char kId[] = "NpcActionProgress";
  static void Describe(Type<NpcActionProgress>& type);
  NpcActionProgress();

  // Shows the action from its start, which has read how often it was done today.
  void Follow(BaseNPCAction& action);

 private:
  void OnUpdate() override;
  void ShowRunning();
  void ShowResult();

  Handle<Text> _title;
  Handle<Text> _detail;
  Handle<GameObject> _bar;
  Handle<Image> _fill;
  Handle<BaseNPCAction> _action;
  float _standingBefore = 0;
  float _gain = 0;
  float _totalSeconds = 0;
  bool _finished = false;
  double _hideAt = 0;
};

}  // namespace hg
