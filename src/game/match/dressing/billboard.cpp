/*
 * Shows a rotating series of pictures on a board, with optional glow, dark backdrop and animated
 * changes between pictures. OnStart picks the renderer, records its rest pose and starts
 * DisplayLoop, which waits and then runs one transition at a time. OnUpdate meanwhile checks the
 * distance to the camera and drives the emission. Sight and distance together decide whether the
 * board is drawn, and a hidden board holds its current picture. Poses are offsets from the
 * recorded rest pose, so that has to be taken before the first transition.
 */
#include "game/match/dressing/billboard.h"

#include <array>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace hg {
namespace {

constexpr int kTextureSize = 256;
constexpr float kCelebrationSeconds = 5;
constexpr float kCelebrationStrength = 2.5f;
constexpr float kCelebrationPulseSpeed = 4;
constexpr float kCelebrationPulseAmount = 0.5f;
// Positive directions have even indices, negative ones odd; StartPose picks the sign of a turn by
// that.
const std::array<Vec3, 4> kDirections = {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, -1, 0)};

// Boards have chance of their own, so that what the camera happens to see never changes a match.
struct BoardRandom : Random {};

Random& Chance() {
  return Use<BoardRandom>();
}

// Gives the texture a function instead of finished pixels, so whatever paint captures must stay
// valid as long as the texture may call it. Both callers capture by value for that reason. The
// lambda is mutable because paint may carry state, such as a random generator, from pixel to
// pixel.
template <class Paint>
std::shared_ptr<Texture> PaintedWhenDrawn(Paint paint) {
  auto texture = std::make_shared<Texture>([paint]() mutable {
    Bitmap pixels(kTextureSize, kTextureSize);
    for (int y = 0; y < kTextureSize; ++y) {
      for (int x = 0; x < kTextureSize; ++x) {
        pixels.SetPixel(x, y, paint(Vec2(x, y)));
      }
    }
    return pixels;
  });
  texture->filterMode = FilterMode::Bilinear;
  return texture;
}

}  // namespace

void EfficientBillboardAdController::Describe(Type<EfficientBillboardAdController>& type) {
  using Self = EfficientBillboardAdController;
  type.Field("textures", &Self::_textures).Field("billboardMaterial", &Self::_billboardMaterial);
  type.Field("displayTime", &Self::_displayTime).Field("moveDuration", &Self::_moveDuration);
  type.Field("useSelfAsDisplay", &Self::_useSelfAsDisplay).Field("billboardSize", &Self::_billboardSize);
  type.Field("useEmission", &Self::_useEmission)
      .Field("emissionStrength", &Self::_emissionStrength)
      .Field("emissionColor", &Self::_emissionColor);
  type.Field("disableWhenFarAway", &Self::_disableWhenFarAway)
      .Field("disableDistance", &Self::_disableDistance)
      .Field("farUpdateInterval", &Self::_farUpdateInterval);
  type.Field("pulseWithCrowd", &Self::_pulseWithCrowd)
      .Field("pulseSpeed", &Self::_pulseSpeed)
      .Field("pulseAmount", &Self::_pulseAmount);
  type.Field("useDarkBackground", &Self::_useDarkBackground)
      .Field("backgroundColor", &Self::_backgroundColor)
      .Field("backgroundScale", &Self::_backgroundScale);
  type.Field("useDigitalEffect", &Self::_useDigitalEffect)
      .Field("gridSize", &Self::_gridSize)
      .Field("gridColor", &Self::_gridColor)
      .Field("gridIntensity", &Self::_gridIntensity)
      .Field("useGlowEffect", &Self::_useGlowEffect);
  type.Field("useRandomTransitions", &Self::_useRandomTransitions)
      .Field("transitionEffect", &Self::_transitionEffect)
      .Field("slideDistance", &Self::_slideDistance)
      .Field("rotationAmount", &Self::_rotationAmount)
      .Field("waveFrequency", &Self::_waveFrequency)
      .Field("waveAmplitude", &Self::_waveAmplitude);
  type.Method("TriggerGoalCelebration", &Self::TriggerGoalCelebration);
}
HG_REGISTER(EfficientBillboardAdController, Component)

void EfficientBillboardAdController::OnStart() {
  // The rest relies on at least one picture: ShowPicture reads index 0 and Transition divides by
  // the count.
  if (_textures.empty()) {
    LogError("Billboard textures dizisi boş! Lütfen Inspector'dan texture ekleyin.");
    SetEnabled(false);
    return;
  }
  _display = _useSelfAsDisplay ? GetComponent<Renderer>() : CreateQuad("BillboardForeground", Vec3(0), _billboardSize);
  // Happens when the board is meant to be its own display but has no Renderer.
  if (!_display) {
    LogError("Bu objede Renderer bileşeni bulunamadı!");
    SetEnabled(false);
    return;
  }
  // Takes over the real scale, so a board that is its own display keeps its size whatever the
  // field says.
  _billboardSize = _display->Owner().LocalScale();
  _restPosition = _display->Owner().LocalPosition();
  _restRotation = _display->Owner().LocalRotation();
  // A material already on the renderer wins over the configured one.
  if (!_display->GetMaterial()) {
    _display->SetMaterial(_billboardMaterial);
  }
  ShowPicture(0);
  if (_useDarkBackground) {
    CreateBackground();
  }
  // The notifier is optional; without one, _isInSight is not changed here.
  if (const auto notifier = GetComponent<VisibilityNotifier>()) {
    notifier->VisibilityChanged.Subscribe(this, [this](bool isInSight) {
      _isInSight = isInSight;
      RefreshVisibility();
    });
  }
  Run(DisplayLoop());
}

void EfficientBillboardAdController::OnDestroy() {
  LogInfo("Billboard kaynakları temizlendi");
}

// The quad becomes a child of the board, so position and scale are relative to it.
Handle<Renderer> EfficientBillboardAdController::CreateQuad(std::string name, Vec3 position, Vec3 scale) {
  const Handle<GameObject> quad = GameObject::Create(std::move(name), &Owner());
  quad->SetLocalPosition(position);
  quad->SetLocalScale(scale);
  const Handle<MeshRenderer> renderer = quad->AddComponent<MeshRenderer>();
  renderer->SetMesh(Mesh::Primitive(ShapeKind::Quad));
  renderer->shadowCasting = ShadowCasting::Off;
  return renderer;
}

void EfficientBillboardAdController::CreateBackground() {
  // Under a board that is its own display the size is inherited.
  const Vec3 size = _useSelfAsDisplay ? Vec3(1) : _billboardSize;
  // The small offset keeps the quad out of the picture's plane, where the two would flicker
  // through each other.
  _background = CreateQuad("BillboardBackground", {0, 0, 0.01f}, size * _backgroundScale);
  _background->SetMaterial(std::make_shared<Material>(Shader::Unlit, BlendMode::Opaque));
  PropertyBlock& properties = _background->Properties();
  properties.SetColor("_BaseColor", _backgroundColor);
  // A plain backdrop needs neither textures nor the animation task.
  if (!_useDigitalEffect) {
    return;
  }
  properties.SetTexture("_BaseMap", CreateGridTexture());
  if (_useGlowEffect) {
    properties.SetColor("_EmissionColor", _gridColor * 0.5f);
    properties.SetTexture("_EmissionMap", CreateGlowTexture());
  }
  Run(AnimateBackground());
}

std::shared_ptr<Texture> EfficientBillboardAdController::CreateGridTexture() const {
  // Each texture gets its own generator, seeded by one draw, so a new grid has its specks
  // elsewhere. The grid size is a fraction of the texture: 0.1 gives a spacing of 25.6 pixels.
  return PaintedWhenDrawn([back = _backgroundColor, grid = _gridColor, intensity = _gridIntensity,
                           spacing = _gridSize * kTextureSize, noise = Random(Chance().Next())](Vec2 pixel) mutable {
    // About one pixel in a hundred becomes a faint speck, on a line or off it.
    if (noise.Value() < 0.01f) {
      return Lerp(back, grid, noise.Range(0.1f, 0.3f));
    }
    // Gives lines one pixel wide. With a spacing of 25.6, pixel 26 leaves 0.4 and is on a line,
    // while pixel 25 leaves 25 and is not.
    const bool isLine = std::fmod(pixel.x, spacing) < 1 || std::fmod(pixel.y, spacing) < 1;
    return isLine ? Lerp(back, grid, intensity) : back;
  });
}

std::shared_ptr<Texture> EfficientBillboardAdController::CreateGlowTexture() const {
  return PaintedWhenDrawn([grid = _gridColor](Vec2 pixel) {
    // Runs from 0 at an edge to 1 in the middle on each axis. The nearer edge counts, and the cube
    // makes the glow fall off fast: halfway in from the edge it is down to an eighth.
    const Vec2 inwards = 2.0f * glm::min(pixel, Vec2(kTextureSize) - pixel) / Vec2(kTextureSize);
    return grid * std::pow(1 - std::min(inwards.x, inwards.y), 3.0f);
  });
}

void EfficientBillboardAdController::OnUpdate() {
  // Null when OnStart gave up before it had a renderer.
  if (!_display) {
    return;
  }
  _distanceCheckTimer += Time::Delta();
  if (_disableWhenFarAway && _distanceCheckTimer >= _farUpdateInterval) {
    _distanceCheckTimer = 0;
    // With no main camera the last answer about the distance stands.
    if (const Handle<Camera> camera = Camera::Main()) {
      _isNear = glm::distance(camera->Owner().Position(), Owner().Position()) < _disableDistance;
      RefreshVisibility();
    }
  }
  if (_useEmission && IsVisible()) {
    const bool isCelebrating = Time::Now() < _celebrationEnd;
    float strength = isCelebrating ? kCelebrationStrength : _emissionStrength;
    if (_pulseWithCrowd) {
      const double phase = Time::Now() * (isCelebrating ? kCelebrationPulseSpeed : _pulseSpeed);
      // Swings around the base strength: a celebration at 2.5 with an amount of 0.5 runs between
      // 1.25 and 3.75. Without _pulseWithCrowd a celebration is steadily bright.
      strength *= 1 + (isCelebrating ? kCelebrationPulseAmount : _pulseAmount) * static_cast<float>(std::sin(phase));
    }
    _display->Properties().SetColor("_EmissionColor", _emissionColor * strength);
  }
}

// Only the renderers are switched, so that the board can tell when to come back.
void EfficientBillboardAdController::RefreshVisibility() {
  _display->SetEnabled(IsVisible());
  if (_background) {
    // Goes by sight alone, so a board that is too far away loses its picture but keeps its
    // backdrop.
    _background->SetEnabled(_isInSight);
  }
}

void EfficientBillboardAdController::TriggerGoalCelebration() {
  if (IsVisible()) {
    // A second goal starts the five seconds over; it does not add to them. A board that is hidden
    // at that moment skips the celebration.
    _celebrationEnd = Time::Now() + kCelebrationSeconds;
  }
}

// The index is not checked and must be below the number of textures.
void EfficientBillboardAdController::ShowPicture(int index) {
  _display->Properties().SetTexture("_BaseMap", _textures[index]->texture);
}

// The pose a transition starts from; Transition then eases it to rest. Kinds without a case start
// at rest and do not move. The direction has to be an index into kDirections.
EfficientBillboardAdController::Pose EfficientBillboardAdController::StartPose(TransitionType kind,
                                                                               int direction) const {
  const bool isEven = direction % 2 == 0;
  const Vec3 slide = kDirections[direction] * _slideDistance;
  switch (kind) {
    case TransitionType::Slide:
    case TransitionType::Wave:
      return {.position = slide};
    case TransitionType::Zoom:
      return {.scale = 0.1f};
    case TransitionType::Rotate:
      return {.rotation = Euler(0, 0, isEven ? _rotationAmount : -_rotationAmount)};
    case TransitionType::Flip3D:
      return {.position = slide * 0.3f, .rotation = isEven ? Euler(90, 0, 0) : Euler(0, 90, 0)};
    default:
      return {};
  }
}

void EfficientBillboardAdController::SetPose(const Pose& pose) {
  GameObject& display = _display->Owner();
  // The offset is turned by the rest rotation, so a slide follows the board's own axes even if the
  // board stands at an angle.
  display.SetLocalPosition(_restPosition + _restRotation * pose.position);
  display.SetLocalRotation(_restRotation * pose.rotation);
  display.SetLocalScale(_billboardSize * pose.scale);
}

Task<> EfficientBillboardAdController::DisplayLoop() {
  while (true) {
    // The wait comes first, so the opening picture gets its full time. If the board is hidden
    // afterwards, the change is dropped and the next chance comes one display time later.
    co_await Delay(_displayTime);
    if (IsVisible()) {
      co_await Transition();
    }
  }
}

Task<> EfficientBillboardAdController::Transition() {
  using enum TransitionType;
  // Wraps to the first picture after the last; with a single picture it changes to itself.
  const int next = (_currentTextureIndex + 1) % static_cast<int>(_textures.size());
  const auto kinds = static_cast<int>(EnumValues<TransitionType>().size());
  // The cast requires the values of TransitionType to run from 0 without gaps.
  const TransitionType kind = _useRandomTransitions ? TransitionType(Chance().Range(0, kinds)) : _transitionEffect;
  const int direction = Chance().Range(0, static_cast<int>(kDirections.size()));
  const Pose start = StartPose(kind, direction);
  // A duration of 0 skips the loop, and the lines after it still show the new picture at rest.
  for (float elapsed = 0; elapsed < _moveDuration;) {
    elapsed += Time::Delta();
    const float progress = elapsed / _moveDuration;
    const float left = progress - 1;
    // Starts at 0 and reaches 1 after 40% of the duration: at a progress of 0.2 it is 0.68, at 0.4
    // it is 1. Beyond that the curve would overshoot, and the clamp holds it at 1, also when the
    // last frame runs past the end.
    const float eased = Clamp01(1 + 2.5f * left * left * left + 1.5f * left * left);
    Pose pose{start.position * (1 - eased), Slerp(start.rotation, Pose().rotation, eased), Lerp(start.scale, 1, eased)};
    if (kind == Wave) {
      // The factor in front shrinks from 1 to 0, so the wobble dies out towards the end, long
      // after the slide itself has come to rest.
      const float wobble = -left * _waveAmplitude * std::sin(2 * kPi * _waveFrequency * progress);
      pose.position += (direction % 2 == 0 ? kUp : kRight) * wobble;
    }
    SetPose(pose);
    // These kinds bring the new picture in from their first frame, and Fade swaps it past the
    // halfway point. The others move with the old picture and change after the loop.
    if (kind == Slide || kind == Zoom || kind == Rotate || (kind == Fade && progress > 0.5f)) {
      ShowPicture(next);
    }
    co_await NextFrame();
  }
  ShowPicture(next);
  // The last frame seldom lands exactly on the end, so this removes what is left of the offset.
  SetPose({});
  _currentTextureIndex = next;
  co_await Delay(0.1f);
}

// Started by CreateBackground once the backdrop exists, so _background needs no check.
Task<> EfficientBillboardAdController::AnimateBackground() {
  while (true) {
    // With a draw every 0.2 seconds, a chance of 5% means a new grid about every 4 seconds.
    if (IsVisible() && Chance().Value() < 0.05f) {
      _background->Properties().SetTexture("_BaseMap", CreateGridTexture());
    }
    if (IsVisible() && Chance().Value() < 0.01f) {
      _background->Properties().SetColor("_BaseColor", _backgroundColor * Chance().Range(0.95f, 1.05f));
      co_await Delay(0.1f);
      // Goes back to the configured colour, not to the last one, so the flickers do not add up. It
      // runs even if the board was hidden during the delay.
      _background->Properties().SetColor("_BaseColor", _backgroundColor);
    }
    co_await Delay(0.2f);
  }
}

}  // namespace hg
