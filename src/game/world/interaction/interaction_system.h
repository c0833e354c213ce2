#pragma once

#include "engine/scene/layers.h"
#include "game/world/interaction/interactable.h"
#include "game/world/player/player_interface.h"

namespace hg {

class KeyUIRefresher;
class Text;

// A key's picture and what it does.
class StateInteractionUIItem final : public Component {
 public:
  static void Describe(Type<StateInteractionUIItem>& type);

  void EnableItem() const { Owner().SetActive(true); }
  void DisableItem() const { Owner().SetActive(false); }
  void FillItem(const std::string& action, const std::string& text, bool isHold, bool isLocked);
  void ChangeText(const std::string& text, bool isHold);
  void SetKey(const std::string& key);

 private:
  Handle<GameObject> _lockObject;
  Handle<KeyUIRefresher> _iconRefresher;
  Handle<Text> _message;
};

// The crosshair, which changes while something usable is under it.
class InteractionBaseUI final : public Component {
 public:
  static void Describe(Type<InteractionBaseUI>& type);

  void ObjectDetected() const { _detectedImg->SetActive(true); }
  void ClearUI() const { _detectedImg->SetActive(false); }
  void ShowCursor() const { _notDetectedImg->SetActive(true); }
  void HideCursor() const { _notDetectedImg->SetActive(false); }
  // Fills the rows, if it has any, from the object's events.
  void ShowUI(InteracableBase& interactable) const;

 private:
  std::vector<Handle<StateInteractionUIItem>> _uiItems;
  Handle<GameObject> _notDetectedImg;
  Handle<GameObject> _detectedImg;
};

// Looks where the camera looks, prompts what can be done there, and starts it when its key is pressed.
class InteractionSystem final : public Component, public IPlayerSystemControl {
 public:
  static void Describe(Type<InteractionSystem>& type);

  void Init(PlayerController& player) override;
  void DestructSystem() override { DisableSystem(); }
  void EnableSystem() override;
  void DisableSystem() override;
  void LockSystem() override;
  void UnlockSystem() override;

  // Null when nothing usable is in view.
  InteracableBase* Focused() const { return _currObj; }

 private:
  void OnUpdate() override;

  InteracableBase* Scan() const;
  void Focus(InteracableBase& interactable);
  void Unfocus();
  void Press(int index, const InputAction& key);
  void RefreshCrosshair() const;

  LayerMask _interactionLayer = LayerMask::All();
  Handle<InteractionBaseUI> _ui;
  float _inputReload = 0.1f;

  Handle<PlayerController> _player;
  Handle<InteracableBase> _currObj;
  int _eventCount = 0;
  InputActivation _prompts;
  Scope _keys;
  double _nextOpenTime = 0;
  bool _isOn = false;
  bool _isLocked = false;
};

}  // namespace hg
