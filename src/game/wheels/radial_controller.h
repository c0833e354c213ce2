#pragma once

#include <memory>
#include <vector>

#include "game/ui/ui_element.h"
#include "game/wheels/selection.h"

namespace hg {

class RadialSelection;

// The UI element that owns one wheel. Fetch it by id, call CreateButtons, then Show. Confirming a choice closes the
// wheel without raising Hidden.
class RadialSelectionController : public UIElement {
 public:
  static void Describe(Type<RadialSelectionController>& type);
  RadialSelectionController();

  // Replaces the choices. Without a template the controller's own is used.
  void CreateButtons(std::vector<SelectionData> choices, Handle<SelectionUIVisual> buttonTemplate = nullptr);
  void DisposeSelections();
  // For trying a wheel out: shows the sample choices from content, every second one locked.
  void Test();
  const std::vector<std::shared_ptr<Selection>>& Selections() const { return _selections; }
  Handle<RadialSelection> Wheel() const { return _radialSelection; }

  void Initialize() override;
  void Show() override;
  void Hide() override;
  void HideOnRegister() override { Hide(); }
  bool IsVisible() const override;
  void DestroyUI() override;

 protected:
  explicit RadialSelectionController(std::string_view uiId);

  virtual void OnOpened();
  virtual void OnClosed();
  virtual void SelectionOnHighlighted(Selection& /*selection*/) {}
  virtual void SelectionOnUnhighlighted(Selection& /*selection*/) {}
  virtual void SelectionOnSelected(Selection& /*selection*/) {}
  virtual void SelectionOnDeselected(Selection& /*selection*/) {}

 private:
  void UnsubscribeFromChoices();

  Handle<GameObject> _blocker;
  Handle<RadialSelection> _radialSelection;
  Handle<SelectionUIVisual> _buttonTemplate;
  std::vector<std::string> _sampleNames;
  std::vector<std::shared_ptr<Selection>> _selections;
};

// The choice of celebration after a goal.
class CelebrationRadialSelectionController final : public RadialSelectionController {
 public:
  CelebrationRadialSelectionController();
};

}  // namespace hg
