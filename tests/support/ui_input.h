#pragma once

#include <string>
#include <vector>

#include "engine/base/context.h"
#include "engine/input/input_devices.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

// For tests that use a screen as a player would. Each call runs the frames it needs.
namespace hg {

inline void Input(InputEvent event) {
  Use<InputDevices>().Post(std::move(event));
  App().Step(1.0f / 60);
}

inline void Tap(Key key) {
  Input(input_event::Button{key, true});
  Input(input_event::Button{key, false});
}

inline Vec2 CentreOf(GameObject& object) {
  return RectOf(object).ScreenRect().Center();
}

// A screen takes presses once it has been in sight for a moment, as a player needs to see it first.
inline void UntilItTakesPresses(const GameObject& object) {
  constexpr float kFrame = 1.0f / 60;
  constexpr float kPatience = 2;
  for (float waited = 0; waited < kPatience && !Use<UiInput>().TakesPresses(object); waited += kFrame) {
    App().Step(kFrame);
  }
}

inline void Click(GameObject& object, Key button = Key::MouseLeft) {
  UntilItTakesPresses(object);
  Input(input_event::MouseAt{CentreOf(object)});
  Tap(button);
}

// The texts that show on and below the object, in order, empty ones left out.
inline std::vector<std::string> TextsIn(const GameObject& object) {
  std::vector<std::string> texts;
  for (const Handle<Text>& text : object.GetComponentsInChildren<Text>()) {
    if (text->IsActiveAndEnabled() && !text->GetText().empty()) {
      texts.push_back(text->VisibleText());
    }
  }
  return texts;
}

using Texts = std::vector<std::string>;

}  // namespace hg
