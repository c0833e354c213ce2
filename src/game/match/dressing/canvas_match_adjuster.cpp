#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace hg {

// Scales its canvas with the screen's height on wide screens, and with the width on the others.
class CanvasMatchAdjuster final : public Component {
 private:
  static constexpr float kWideAspect = 1.77f;

  void OnEnable() override {
    const Handle<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas) {
      LogError("[CanvasMatchAdjuster] CanvasScaler not found");
      return;
    }
    canvas->SetMatchWidthOrHeight(Use<Screen>().Aspect() >= kWideAspect ? 1 : 0);
  }
};
HG_REGISTER(CanvasMatchAdjuster, Component)

}  // namespace hg
