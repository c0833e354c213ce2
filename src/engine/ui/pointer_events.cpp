/*
 * Names the pointer events that content can wire and registers the component; PointerMove has no
 * name here, so only code hears it.
 */
#include "engine/ui/pointer_events.h"

#include "engine/reflect/type.h"

namespace hg {

void PointerEvents::Describe(Type<PointerEvents>& type) {
  type.Field("onEnter", &PointerEvents::PointerEnter).Field("onExit", &PointerEvents::PointerExit);
  type.Field("onDown", &PointerEvents::PointerDown).Field("onUp", &PointerEvents::PointerUp);
  type.Field("onClick", &PointerEvents::PointerClick);
}
HG_REGISTER(PointerEvents, UiComponent)

}  // namespace hg
