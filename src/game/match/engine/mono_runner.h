#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace hg {

// Lends its frames to something that is not a component. Nothing needs one at present.
class MonoRunner final : public Component {
 public:
  Event<> Updated;

 private:
  void OnUpdate() override { Updated.Raise(); }
};

}  // namespace hg
