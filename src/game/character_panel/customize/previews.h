#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace hg {

class AnimationClip;
class AnimationPlayer;
class AnimationState;
class Camera;
class Renderer;
class RectTransform;
class ShoeCustomizableItem;
class Texture;
struct ItemData;

// A camera that orbits its target as the left button drags, and comes nearer or goes away with the wheel.
class PreviewObjectCamera final : public Component {
 public:
  static void Describe(Type<PreviewObjectCamera>& type);

  void SetStartRotation();
  void UpdateCameraPosition();
  bool IsRotating() const { return _isRotating; }
  float Distance() const { return _distance; }
  float Pitch() const { return _rotationY; }

  // What one frame of the pointer does: a press starts a drag, movement turns it, the wheel zooms.
  void Step(bool pressed, bool released, Vec2 pointerDelta, float scroll);

 private:
  void Turn(Vec2 pointerDelta);
  // After the preview has read the same press, so that a click on a part still selects it.
  void OnLateUpdate() override;

  Handle<GameObject> _target;
  float _sensitivity = 5;
  float _scrollSensitive = 2;
  float _minDistance = 5;
  float _maxDistance = 20;
  Vec3 _startRotation{0};
  Vec3 _startPosition{0, 0, -10};
  float _distance = 10;
  float _rotationX = 0;
  float _rotationY = 0;
  bool _isRotating = false;
};

// Turns its own object as the left button drags, and moves it nearer or farther with the wheel.
// Nothing of the panel uses it yet: the boot stage orbits its camera instead.
class RotatePreviewObject final : public Component {
 public:
  static void Describe(Type<RotatePreviewObject>& type);

  void SetStartRotation();
  bool IsDragging() const { return _isDragging; }

 private:
  void OnUpdate() override;

  float _rotationSpeed = 5;
  Vec3 _startRotation{0};
  float _zoomSpeed = 2;
  float _minZoom = 2;
  float _maxZoom = 10;
  bool _isDragging = false;
  Vec2 _lastMousePosition{0};
  float _currentZoom = 5;
};

// The stage of one boot that the customiser shows: the pointer highlights the part under it, and a click selects it.
class ShoesPreview final : public Component {
 public:
  static void Describe(Type<ShoesPreview>& type);

  void Initialize(std::shared_ptr<ItemData> item, Handle<RectTransform> rawImageRect,
                  std::function<void(const std::string&)> onShoePartSelected);
  void Clear();
  std::shared_ptr<Texture> RenderTexture() const;
  Handle<ShoeCustomizableItem> Shoe() const { return _cutomizableShoe; }

  void SelectShoePart(const std::string& name);
  void UpdateColor(int index);
  void UpdateTexture(int index);
  void UpdateLogo(int index);
  void UpdateLogoColor(int index);
  void DiscardChanges();
  void SaveData();
  int GetSelectedColorIdx(const std::string& part) const;
  int GetSelectedTextureIdx(const std::string& part) const;
  int GetSelectedLogoIdx(const std::string& part) const;
  int GetSelectedLogoColorIdx(const std::string& part) const;

  // What one frame of the pointer does at this point of the picture, from 0 to 1 across it.
  void Point(Vec2 viewportPoint, bool pressed);

 private:
  void OnUpdate() override;
  void SpawnShoe(std::shared_ptr<ItemData> item);
  void CloseHighlight();

  Handle<GameObject> _modelHolder;
  Handle<Camera> _camera;
  Handle<PreviewObjectCamera> _rotatePreviewObject;
  Handle<ShoeCustomizableItem> _cutomizableShoe;
  Handle<Renderer> _highlightedShoePart;
  Handle<RectTransform> _rawImageRect;
  bool _isInitialized = false;
  std::function<void(const std::string&)> _onShoePartSelected;
};

// A boot on a stage of its own, to draw its picture.
// Nothing asks for boot pictures yet: the lists show the items' icons.
class ShoesPreviewForSprites final : public Component {
 public:
  static void Describe(Type<ShoesPreviewForSprites>& type);

  void SpawnShoe(std::shared_ptr<ItemData> item);
  std::shared_ptr<Texture> RenderTexture() const;

 private:
  Handle<GameObject> _modelHolder;
  Handle<Camera> _camera;
  Handle<ShoeCustomizableItem> _cutomizableShoe;
};

// The stage on which his own footballer plays the celebration being chosen, over and over, the camera following him.
class CelebrationPreview final : public Component {
 public:
  static void Describe(Type<CelebrationPreview>& type);

  void Initialize();
  void SetAnimation(std::shared_ptr<AnimationClip> clip);
  void Clear();
  std::shared_ptr<Texture> RenderTexture() const;
  const std::shared_ptr<AnimationClip>& CurrentClip() const { return _currentClip; }

 private:
  void OnEnable() override;
  void OnLateUpdate() override;
  void PlayAnimation();

  Handle<GameObject> _modelHolder;
  Handle<Camera> _camera;
  std::shared_ptr<AnimationClip> _defaultClip;
  Vec2 _offset{0, -3.2f};
  Handle<GameObject> _playerModel;
  Handle<GameObject> _cameraTarget;
  Handle<AnimationPlayer> _animationPlayer;
  std::shared_ptr<AnimationClip> _currentClip;
  std::shared_ptr<AnimationState> _state;
  int _defaultLayer = 0;
  Vec3 _cameraStartPos{0};
};

}  // namespace hg
