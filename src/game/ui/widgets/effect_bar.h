#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace hg {

class EffectBase;
class Image;
class Text;

// One row of the list of active effects.
class EffectBar final : public Component {
 public:
  static void Describe(Type<EffectBar>& type);

  void Initialize(std::shared_ptr<EffectBase> effect);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void RefreshTexts();

  Handle<Image> _icon;
  Handle<Text> _nameText;
  Handle<Text> _infoText;
  Handle<Text> _durationText;
  std::shared_ptr<EffectBase> _effect;
  // Ends when the row is given another effect.
  Scope _showing;
};

}  // namespace hg
