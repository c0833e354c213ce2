#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace hg {

class SelectionUIVisual;
class Sprite;
struct PriceBlock;

// One choice of a selection menu, as its caller describes it.
struct SelectionData {
  bool IsUnlocked() const { return !UnlockedCheck || UnlockedCheck(); }
  void ConfirmSelection() const;
  // Says why a locked choice cannot be taken, when the player presses it.
  void ExplainLock() const;
  // Lets go of the source and the callbacks.
  void Dispose();

  // A wheel shows the translations of "UI/Radial/" followed by each of these two.
  std::string Name;
  std::string Info = {};
  std::shared_ptr<Sprite> Image = nullptr;
  std::function<void()> SelectedCallback = nullptr;
  std::function<bool()> UnlockedCheck = nullptr;
  std::function<void()> LockedCallback = nullptr;
  std::shared_ptr<PriceBlock> Price = nullptr;
  // What the choice stands for.
  Handle<Object> Source = nullptr;
};

// A choice on a menu.
class Selection final : public Object {
 public:
  Selection(SelectionData data, Handle<SelectionUIVisual> selectionVisual);

  bool CanBeSelected() const { return Data.IsUnlocked(); }
  // Whether the player can pay its price, if it has one.
  bool IsReadyForSelection() const;
  void Highlight() { Highlighted.Raise(*this); }
  void Unhighlight() { Unhighlighted.Raise(*this); }
  void Select() { Selected.Raise(*this); }
  void Deselect() { Deselected.Raise(*this); }
  // Runs the callback. Paying comes first, and is the button's job.
  void ConfirmSelection() const { Data.ConfirmSelection(); }
  void Dispose();

  SelectionData Data;
  // First the template that the button is made from, then the button.
  Handle<SelectionUIVisual> SelectionVisual;
  Event<Selection&> Highlighted;
  Event<Selection&> Unhighlighted;
  Event<Selection&> Selected;
  Event<Selection&> Deselected;
};

// Shows one choice and passes on what the player does to it.
class SelectionUIVisual : public Component {
 public:
  Handle<Selection> GetSelection() const { return _selection; }

  virtual void Init(Selection& selection) { _selection = &selection; }
  virtual void Dispose() { _selection = nullptr; }
  virtual void Unhighlight();
  virtual void Highlight();
  virtual void Deselect();
  virtual void Select();
  virtual void ConfirmSelection();

 private:
  Handle<Selection> _selection;
};

}  // namespace hg
