#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/localization/localization.h"
#include "engine/scene/component.h"

namespace hg {

class RectTransform;

// One thing of an object that the player may change: it shows its choices and keeps one, or goes back.
class CustomizationOption : public Component {
 public:
  static void Describe(Type<CustomizationOption>& type);

  virtual void PresentOptions() = 0;
  virtual void ApplyOption() = 0;
  // The place on screen that the option's choices are shown at.
  void BindVisual(Handle<RectTransform> visual) { _boundVisual = std::move(visual); }
  const Term& Title() const { return _title; }

  // True while its choices are open on screen, false when they close.
  Event<bool> Toggled;

 protected:
  Handle<RectTransform> _boundVisual;
  Term _title;
};

class ICustomizable {
 public:
  virtual ~ICustomizable() = default;
  virtual const std::vector<Handle<CustomizationOption>>& CustomizationOptions() const = 0;
};

// An object whose options content lists, of any kind.
class CustomizableItem : public Component, public ICustomizable {
 public:
  static void Describe(Type<CustomizableItem>& type);

  const std::vector<Handle<CustomizationOption>>& CustomizationOptions() const override { return _options; }

 private:
  std::vector<Handle<CustomizationOption>> _options;
};

}  // namespace hg
