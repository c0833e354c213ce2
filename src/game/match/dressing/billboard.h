#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace hg {

class Material;
class Renderer;
class Sprite;
class Texture;

// Bounce and Elastic do not move the board; the picture just changes at the end.
enum class TransitionType { Slide, Fade, Zoom, Rotate, Flip3D, Bounce, Elastic, Wave };
HG_ENUM(TransitionType, Slide, Fade, Zoom, Rotate, Flip3D, Bounce, Elastic, Wave)

// An advertising board that goes through its pictures. Out of sight or far away it neither draws nor changes.
// A VisibilityNotifier beside it tells it whether it is in sight.
class EfficientBillboardAdController final : public Component {
 public:
  static void Describe(Type<EfficientBillboardAdController>& type);

  // Five seconds of bright, fast pulsing.
  void TriggerGoalCelebration();
  bool IsVisible() const { return _isInSight && _isNear; }
  int CurrentTextureIndex() const { return _currentTextureIndex; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float scale = 1;
  };

  void OnUpdate() override;
  Handle<Renderer> CreateQuad(std::string name, Vec3 position, Vec3 scale);
  void CreateBackground();
  std::shared_ptr<Texture> CreateGridTexture() const;
  std::shared_ptr<Texture> CreateGlowTexture() const;
  void RefreshVisibility();
  void ShowPicture(int index);
  Pose StartPose(TransitionType kind, int direction) const;
  void SetPose(const Pose& pose);
  Task<> DisplayLoop();
  Task<> Transition();
  Task<> AnimateBackground();

  std::vector<std::shared_ptr<Sprite>> _textures;
  float _displayTime = 3;
  float _moveDuration = 0.8f;
  bool _useSelfAsDisplay = true;
  Vec3 _billboardSize{5, 2, 0.1f};
  bool _useEmission = true;
  float _emissionStrength = 1.2f;
  Color _emissionColor = Color::White();
  bool _disableWhenFarAway = true;
  float _disableDistance = 150;
  float _farUpdateInterval = 0.5f;
  bool _pulseWithCrowd = true;
  float _pulseSpeed = 0.5f;
  float _pulseAmount = 0.2f;
  bool _useDarkBackground = true;
  Color _backgroundColor = Color::Black();
  float _backgroundScale = 1.1f;
  bool _useDigitalEffect = true;
  float _gridSize = 0.03f;
  Color _gridColor{0.1f, 0.1f, 0.1f, 1};
  float _gridIntensity = 0.2f;
  bool _useGlowEffect = true;
  bool _useRandomTransitions = true;
  TransitionType _transitionEffect = TransitionType::Slide;
  float _slideDistance = 15;
  float _rotationAmount = 45;
  float _waveFrequency = 1.2f;
  float _waveAmplitude = 0.3f;
  std::shared_ptr<Material> _billboardMaterial;

  Handle<Renderer> _display;
  Handle<Renderer> _background;
  Vec3 _restPosition{0};
  Quat _restRotation{1, 0, 0, 0};
  int _currentTextureIndex = 0;
  float _distanceCheckTimer = 0;
  double _celebrationEnd = 0;
  bool _isInSight = true;
  bool _isNear = true;
};

}  // namespace hg
