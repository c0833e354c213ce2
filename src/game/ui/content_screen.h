#pragma once

#include "game/ui/animated_panel.h"
#include "game/ui/ui_element.h"

namespace hg {

// A screen that content declares whole: its id, type and needs are fields. It is shown while its object is active,
// or, given an animated `panel`, while that panel is open, however that panel was opened or closed. It registers
// itself when its object first becomes active, and goes with its scene.
//   ContentScreen: {uiId: Inventory, panel: ., needs: {holdsPlayer: true, freesPointer: true}}
class ContentScreen final : public UIElement {
 public:
  static void Describe(Type<ContentScreen>& type);
  ContentScreen() : UIElement("", UIType::Popup) {}

  void Show() override;
  void Hide() override;
  void HideOnRegister() override {}
  // With a panel, from the start of its opening until its closing begins.
  bool IsVisible() const override;
  // It goes with its object.
  void DestroyUI() override {}

 private:
  void OnCreate() override;

  Handle<AnimatedMonoGUITemplate> _panel;
};

}  // namespace hg
