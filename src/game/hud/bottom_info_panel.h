#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/helpers/serializable_values.h"

namespace hg {

class Image;
class IStat;
class Text;

// One stat of a bottom info panel. A change that comes while the panel is closed is animated when it opens.
class PlayerHudButtonBar final : public Component {
 public:
  static void Describe(Type<PlayerHudButtonBar>& type);

  void UpdateInfo(const SerializableType& statType);
  void Open();
  void Close() { _isOpen = false; }
  void PlayAnimation();

 private:
  void OnStatChanged();

  Handle<Text> _statName;
  Handle<Text> _statValue;
  Handle<GameObject> _progressBar;
  Handle<Image> _filler;

  Handle<IStat> _stat;
  Scope _listening;
  Tween _animation;
  bool _shouldAnimate = false;
  bool _isOpen = false;
};

// A drawer of stat bars at the bottom of the HUD. At most one is open. It builds its bars when it first opens and
// reads the stats afresh each time.
class PlayerHudBottomInfoPanel final : public Component {
 public:
  static void Describe(Type<PlayerHudBottomInfoPanel>& type);

  void Toggle();
  void Open();
  void Close();

 private:
  void OnStart() override;
  void Initialize();
  void UpdateInfo();
  void SetOpen(bool open);

  // "Map.Action" of the key that toggles it, if any does.
  std::string _action;
  std::vector<SerializableType> _statTypes;
  Handle<GameObject> _barParent;
  Handle<PlayerHudButtonBar> _barTemplate;

  std::vector<Handle<PlayerHudButtonBar>> _bars;
  bool _isOpen = false;
};

struct PlayerHudInfoPanelOpened {
  Handle<PlayerHudBottomInfoPanel> OpenedPanel;
};

}  // namespace hg
