/*
 * Declares the effect list panel, which is both a UI element and a player attachment, and the stat
 * picture. The panel's two Initialize overloads belong to those two roles, and the one for the
 * player runs the other and then shows the panel.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/pool.h"
#include "game/ui/ui_element.h"
#include "game/world/player/player_interface.h"

namespace hg {

class EffectBar;
class Image;
class InteractPhoneWithCanvasRenderer;

// The player's active effects, newest first. Collapsed, only the newest shows.
class EffectCanvas final : public UIElement, public IPlayerAttachment {
 public:
  static void Describe(Type<EffectCanvas>& type);
  EffectCanvas();
  // Defined in the source file because the unique_ptr can delete the phone canvas only where its
  // class is complete.
  ~EffectCanvas() override;

  void Initialize() override;
  void Show() override;
  void Hide() override;
  void Toggle() { SetExpanded(!_showingAll); }

  void Initialize(IPlayerController& owner) override;
  void ConstructSystem() override {}
  // Ends the subscriptions without hiding the panel.
  void DeconstructSystem() override { _whileShown.Reset(); }

 private:
  void GenerateEffectBars();
  void SetExpanded(bool expanded);

  Handle<EffectBar> _barTemplate;
  Handle<GameObject> _barParent;
  Handle<GameObject> _showAllButton;
  Handle<GameObject> _showAllArrow;
  Pool<EffectBar> _pool;
  // Outlives a rebuild of the rows and a Hide, so the list comes back as it was left.
  bool _showingAll = false;
  Scope _whileShown;
  std::unique_ptr<InteractPhoneWithCanvasRenderer> _phoneCanvas;
};

// The picture of a stat.
class StatIcon final : public Component {
 public:
  static void Describe(Type<StatIcon>& type);

  // "EnergyStat" shows the library's sprite "energy".
  void Initialize(const TypeInfo& stat);

 private:
  Handle<Image> _icon;
};

}  // namespace hg
