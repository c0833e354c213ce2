/*
 * Runs the 3D stages behind the item pictures: a boot that can be orbited and picked part by part,
 * a boot for still pictures, and a footballer looping a celebration. Each stage has a camera whose
 * target texture the user interface can show. For the boot, ShoesPreview reads the pointer in
 * OnUpdate, highlights or selects a part and then starts a drag on PreviewObjectCamera, which
 * turns in OnLateUpdate until the release. The celebration stage takes a model from the player
 * model manager, and Clear returns it to the pool, so Initialize and Clear work as a pair.
 */
#include "game/character_panel/customize/previews.h"

#include <algorithm>

#include "engine/animation/animation_player.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/input/input_devices.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/items/item_data.h"
#include "game/economy/items/item_templates.h"
#include "game/economy/items/shoe_customization.h"
#include "game/football/football_system.h"
#include "game/football/player_model_manager.h"
#include "game/world/input/inputs.h"

namespace hg {
namespace {

// Pitch stops short of 90 degrees, where the camera would look straight down and yaw would only
// spin the picture.
constexpr float kMaxPitch = 80;
// Pixels of drag that a full push of the stick makes in a second.
constexpr float kStickDragPerSecond = 300;

// Euler angles as the engine reports them, from 0 to 360.
float Positive(float degrees) {
  // fmod keeps the sign of its input: -30 stays -30 and becomes 330, while 400 becomes 40.
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

// Every copy of a boot's template, for the two stages that show one.
Handle<ShoeCustomizableItem> SpawnShoeUnder(GameObject& holder, std::shared_ptr<ItemData> item) {
  const auto* shoes = item ? dynamic_cast<const ShoesItem*>(item->VirtualItemPrefab.get()) : nullptr;
  if (!shoes || !shoes->ShoesPrefab) {
    return nullptr;
  }
  const Handle<GameObject> copy = Instantiate(shoes->ShoesPrefab.Get(), &holder);
  copy->SetLocalScale(Vec3(1));
  copy->SetLocalPosition(Vec3(0));
  copy->SetLocalRotation(Quat(1, 0, 0, 0));
  // The copy takes the holder's layer, and ShoesPreview::Point casts its ray only against the
  // Preview layer, so the holder's layer decides whether the parts can be picked.
  copy->SetLayerOfTree(holder.Layer());
  const Handle<ShoeCustomizableItem> shoe = copy->GetComponent<ShoeCustomizableItem>();
  if (shoe) {
    shoe->Initialize(std::move(item));
  }
  return shoe;
}

}  // namespace

void PreviewObjectCamera::Describe(Type<PreviewObjectCamera>& type) {
  using Self = PreviewObjectCamera;
  type.Field("target", &Self::_target).Field("sensitivity", &Self::_sensitivity);
  type.Field("scrollSensitive", &Self::_scrollSensitive).Field("minDistance", &Self::_minDistance);
  type.Field("maxDistance", &Self::_maxDistance).Field("startRotation", &Self::_startRotation);
  type.Field("startPosition", &Self::_startPosition);
}
HG_REGISTER(PreviewObjectCamera, Component)

void PreviewObjectCamera::SetStartRotation() {
  Owner().SetLocalEuler(_startRotation);
  Owner().SetLocalPosition(_startPosition);
  _distance = _target ? glm::length(_target->Position() - Owner().Position()) : glm::length(_startPosition);
  _rotationX = Positive(_startRotation.y);
  _rotationY = Positive(_startRotation.x);
  // Pitch is kept signed because Turn clamps it between -80 and 80: a start pitch of 350 becomes
  // -10 instead of being cut to 80.
  if (_rotationY > 180) {
    _rotationY -= 360;
  }
  _isRotating = false;
}

// Backs off from the target along the camera's own z axis, so the target stays in the middle of
// the view. Without a target it orbits the world origin.
void PreviewObjectCamera::UpdateCameraPosition() {
  const Vec3 target = _target ? _target->Position() : Vec3(0);
  const Quat rotation = Euler(Vec3(_rotationY, _rotationX, 0));
  Owner().SetPosition(target + rotation * Vec3(0, 0, -_distance));
  Owner().SetRotation(rotation);
}

// A release is handled after the turn, so the movement of the last frame still counts. Two callers
// share the work: ShoesPreview passes the press and the wheel, OnLateUpdate the movement and the
// release.
void PreviewObjectCamera::Step(bool pressed, bool released, Vec2 pointerDelta, float scroll) {
  if (pressed) {
    _isRotating = true;
  }
  if (_isRotating) {
    Turn(pointerDelta);
  }
  if (released) {
    _isRotating = false;
  }
  if (scroll != 0) {
    // A positive scroll brings the camera nearer: with the default fields a scroll of 1 from 10
    // gives 10 - 1 * 2 = 8, held between 5 and 20.
    _distance = std::clamp(_distance - scroll * _scrollSensitive, _minDistance, _maxDistance);
    UpdateCameraPosition();
  }
}

void PreviewObjectCamera::Turn(Vec2 pointerDelta) {
  _rotationX += pointerDelta.x * _sensitivity * 0.1f;
  _rotationY = std::clamp(_rotationY - pointerDelta.y * _sensitivity * 0.1f, -kMaxPitch, kMaxPitch);
  UpdateCameraPosition();
}

void PreviewObjectCamera::OnLateUpdate() {
  const ShoesPreview* preview = Owner().GetComponentInParent<ShoesPreview>().Get();
  if (preview && !_isRotating && !preview->Shoe()) {
    return;
  }
  // Only a press that began over the picture turns the boot, a finger's as well as the mouse's; the preview tells by
  // starting the drag itself.
  const PointerState pointer = Use<InputDevices>().Pointer();
  Step(false, pointer.wasReleased, pointer.delta, 0);
  // The right stick turns it as a drag does.
  if (const Vec2 stick = GetInputs().UI.Orbit.ReadVector(); stick != Vec2(0)) {
    // Unscaled time keeps the speed the same when game time is slowed or stopped. At the default
    // sensitivity a full push makes 300 * 5 * 0.1 = 150 degrees a second.
    Turn(stick * kStickDragPerSecond * Time::UnscaledDelta());
  }
}

void RotatePreviewObject::Describe(Type<RotatePreviewObject>& type) {
  using Self = RotatePreviewObject;
  type.Field("rotationSpeed", &Self::_rotationSpeed).Field("startRotation", &Self::_startRotation);
  type.Field("zoomSpeed", &Self::_zoomSpeed).Field("minZoom", &Self::_minZoom).Field("maxZoom", &Self::_maxZoom);
}
HG_REGISTER(RotatePreviewObject, Component)

void RotatePreviewObject::SetStartRotation() {
  Owner().SetLocalEuler(_startRotation);
  _isDragging = false;
}

void RotatePreviewObject::OnUpdate() {
  const InputDevices& devices = Use<InputDevices>();
  // Taking the position at the press makes the first step zero, so the object does not jump from
  // where the last drag ended.
  if (devices.WasPressed(Key::MouseLeft)) {
    _isDragging = true;
    _lastMousePosition = devices.MousePosition();
  }
  if (_isDragging) {
    const Vec2 moved = devices.MousePosition() - _lastMousePosition;
    const float step = _rotationSpeed * Time::Delta();
    Quat rotation = Owner().Rotation();
    rotation = AngleAxis(moved.y * step * kDegToRad, Vec3(1, 0, 0)) * rotation;
    rotation = AngleAxis(-moved.x * step * kDegToRad, Vec3(0, 1, 0)) * rotation;
    const Vec3 angles = ToEuler(rotation);
    // Rebuilding from pitch and yaw alone drops the roll that mixed drags would build up.
    Owner().SetRotation(Euler(Vec3(Positive(angles.x), Positive(angles.y), 0)));
    _lastMousePosition = devices.MousePosition();
  }
  if (devices.WasReleased(Key::MouseLeft)) {
    _isDragging = false;
  }
  const float scroll = devices.ScrollDelta().y;
  if (std::abs(scroll) > 0.01f) {
    _currentZoom = std::clamp(_currentZoom - scroll * _zoomSpeed, _minZoom, _maxZoom);
    Vec3 position = Owner().Position();
    position.z = -_currentZoom;
    Owner().SetPosition(position);
  }
}

void ShoesPreview::Describe(Type<ShoesPreview>& type) {
  type.Field("modelHolder", &ShoesPreview::_modelHolder).Field("camera", &ShoesPreview::_camera);
  type.Field("rotatePreviewObject", &ShoesPreview::_rotatePreviewObject);
}
HG_REGISTER(ShoesPreview, Component)

void ShoesPreview::Initialize(std::shared_ptr<ItemData> item, Handle<RectTransform> rawImageRect,
                              std::function<void(const std::string&)> onShoePartSelected) {
  _onShoePartSelected = std::move(onShoePartSelected);
  _rawImageRect = std::move(rawImageRect);
  SpawnShoe(std::move(item));
  _isInitialized = true;
}

void ShoesPreview::SpawnShoe(std::shared_ptr<ItemData> item) {
  Clear();
  _cutomizableShoe = SpawnShoeUnder(*_modelHolder, std::move(item));
  if (_rotatePreviewObject) {
    _rotatePreviewObject->SetStartRotation();
    _rotatePreviewObject->UpdateCameraPosition();
  }
}

void ShoesPreview::Clear() {
  // The renderer belongs to the boot about to be destroyed, so its handle is just dropped, with no
  // call to end the highlight.
  _highlightedShoePart = nullptr;
  if (_cutomizableShoe) {
    Destroy(&_cutomizableShoe->Owner());
  }
  _cutomizableShoe = nullptr;
}

std::shared_ptr<Texture> ShoesPreview::RenderTexture() const {
  return _camera ? _camera->targetTexture : nullptr;
}

void ShoesPreview::SelectShoePart(const std::string& name) {
  if (_cutomizableShoe) {
    _cutomizableShoe->SelectShoePart(name);
  }
}

void ShoesPreview::UpdateColor(int index) {
  if (_cutomizableShoe) {
    _cutomizableShoe->UpdateColor(index);
  }
}

void ShoesPreview::UpdateTexture(int index) {
  if (_cutomizableShoe) {
    _cutomizableShoe->UpdateTexture(index);
  }
}

void ShoesPreview::UpdateLogo(int index) {
  if (_cutomizableShoe) {
    _cutomizableShoe->UpdateLogo(index);
  }
}

void ShoesPreview::UpdateLogoColor(int index) {
  if (_cutomizableShoe) {
    _cutomizableShoe->UpdateLogoColor(index);
  }
}

void ShoesPreview::DiscardChanges() {
  if (_cutomizableShoe) {
    _cutomizableShoe->DiscardChanges();
  }
}

void ShoesPreview::SaveData() {
  if (_cutomizableShoe) {
    _cutomizableShoe->SaveData();
  }
}

// With no boot on the stage the answer is 0, the same as for the first swatch, here and in the
// three getters below.
int ShoesPreview::GetSelectedColorIdx(const std::string& part) const {
  return _cutomizableShoe ? _cutomizableShoe->GetSelectedColorIdx(part) : 0;
}

int ShoesPreview::GetSelectedTextureIdx(const std::string& part) const {
  return _cutomizableShoe ? _cutomizableShoe->GetSelectedTextureIdx(part) : 0;
}

int ShoesPreview::GetSelectedLogoIdx(const std::string& part) const {
  return _cutomizableShoe ? _cutomizableShoe->GetSelectedLogoIdx(part) : 0;
}

int ShoesPreview::GetSelectedLogoColorIdx(const std::string& part) const {
  return _cutomizableShoe ? _cutomizableShoe->GetSelectedLogoColorIdx(part) : 0;
}

void ShoesPreview::CloseHighlight() {
  if (_highlightedShoePart && _cutomizableShoe) {
    _cutomizableShoe->CloseHighlight(_highlightedShoePart.Get());
  }
  _highlightedShoePart = nullptr;
}

void ShoesPreview::OnUpdate() {
  if (!_isInitialized || !_rawImageRect || !_rawImageRect->Owner().IsActiveInHierarchy()) {
    return;
  }
  const Rect area = _rawImageRect->ScreenRect();
  if (area.width <= 0 || area.height <= 0) {
    return;
  }
  // The first finger, or else the mouse.
  const InputDevices& devices = Use<InputDevices>();
  const PointerState pointer = devices.Pointer();
  // Maps the screen to the picture: with its corner at (100, 50) and a size of 400 by 200, a
  // pointer at (300, 150) gives (0.5, 0.5).
  const Vec2 viewport = (pointer.position - area.Min()) / area.Size();
  const bool inside = viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
  // Leaving the picture ends the highlight but not a drag, which the camera follows and ends by
  // itself.
  if (!inside) {
    CloseHighlight();
    return;
  }
  // Point comes before Step: once Step has started the drag, Point returns early and the same
  // press would select no part.
  Point(viewport, pointer.wasPressed);
  if (_rotatePreviewObject) {
    _rotatePreviewObject->Step(pointer.wasPressed, false, Vec2(0), devices.ScrollDelta().y);
  }
}

void ShoesPreview::Point(Vec2 viewportPoint, bool pressed) {
  if (_rotatePreviewObject && _rotatePreviewObject->IsRotating()) {
    CloseHighlight();
    return;
  }
  if (!_cutomizableShoe || !_camera) {
    return;
  }
  const Ray ray = _camera->ScreenPointToRay(viewportPoint * _camera->PixelSize());
  const std::optional<RaycastHit> hit = Physics::Raycast(ray, Physics::kAnyDistance, LayerMask::Of({"Preview"}));
  const Handle<ShoeCustomizableItem> shoe =
      hit ? hit->collider->Owner().GetComponentInParent<ShoeCustomizableItem>() : nullptr;
  // A hit on anything but this stage's own boot counts as a miss, as other stages may use the
  // Preview layer too.
  if (!shoe || shoe != _cutomizableShoe) {
    CloseHighlight();
    return;
  }
  const Handle<Renderer> candidate = hit->collider->Owner().GetComponent<Renderer>();
  if (candidate != _highlightedShoePart) {
    CloseHighlight();
    _highlightedShoePart = candidate;
    shoe->Highlight(candidate.Get());
  }
  if (pressed && _highlightedShoePart && _onShoePartSelected) {
    // A renderer with no part name is highlighted but selects nothing.
    if (const std::optional<std::string> part = shoe->GetShoePartByRenderer(_highlightedShoePart.Get())) {
      _onShoePartSelected(*part);
    }
  }
}

void ShoesPreviewForSprites::Describe(Type<ShoesPreviewForSprites>& type) {
  type.Field("modelHolder", &ShoesPreviewForSprites::_modelHolder).Field("camera", &ShoesPreviewForSprites::_camera);
}
HG_REGISTER(ShoesPreviewForSprites, Component)

void ShoesPreviewForSprites::SpawnShoe(std::shared_ptr<ItemData> item) {
  if (_cutomizableShoe) {
    Destroy(&_cutomizableShoe->Owner());
  }
  _cutomizableShoe = SpawnShoeUnder(*_modelHolder, std::move(item));
}

std::shared_ptr<Texture> ShoesPreviewForSprites::RenderTexture() const {
  return _camera ? _camera->targetTexture : nullptr;
}

void CelebrationPreview::Describe(Type<CelebrationPreview>& type) {
  using Self = CelebrationPreview;
  type.Field("modelHolder", &Self::_modelHolder).Field("camera", &Self::_camera);
  type.Field("defaultClip", &Self::_defaultClip).Field("offset", &Self::_offset);
}
HG_REGISTER(CelebrationPreview, Component)

void CelebrationPreview::OnEnable() {
  // Clear puts the camera back here, so the stage must be enabled before Initialize, which calls
  // Clear first; until then the position is zero.
  _cameraStartPos = _camera->Owner().LocalPosition();
}

void CelebrationPreview::Initialize() {
  Clear();
  _playerModel = FootballSystem().PlayerModelManager().GetPlayerFootballerModel();
  // Read before the whole model moves to the Preview layer, since Clear must restore it.
  _defaultLayer = _playerModel->Layer();
  _cameraTarget = _playerModel->FindDescendant("Hips");
  if (const Handle<Animator> animator = _playerModel->GetComponent<Animator>()) {
    // Root motion is off here and on the animation player, so a clip that travels does not carry
    // the model's root off the holder.
    animator->applyRootMotion = false;
  }
  _animationPlayer = _playerModel->GetComponent<AnimationPlayer>();
  if (!_animationPlayer) {
    _animationPlayer = _playerModel->AddComponent<AnimationPlayer>();
  }
  _animationPlayer->applyRootMotion = false;
  _playerModel->SetParent(_modelHolder.Get(), Keep::LocalPose);
  _playerModel->SetLocalPosition(Vec3(0));
  _playerModel->SetLocalRotation(Quat(1, 0, 0, 0));
  _playerModel->SetLayerOfTree(LayerIndex("Preview"));
  SetAnimation(_defaultClip);
}

void CelebrationPreview::SetAnimation(std::shared_ptr<AnimationClip> clip) {
  _currentClip = std::move(clip);
  // Detaches the old clip's end first; otherwise it could restart the new clip halfway through.
  if (_state) {
    _state->SetOnEnd(nullptr);
  }
  PlayAnimation();
}

// Each end starts the clip again, so that a celebration that stops loops all the same.
void CelebrationPreview::PlayAnimation() {
  if (!_animationPlayer || !_currentClip) {
    return;
  }
  _state = _animationPlayer->Play(ClipTransition{.clip = _currentClip, .normalizedStartTime = 0.0f});
  if (_state) {
    _state->SetOnEnd(Bind(this, &CelebrationPreview::PlayAnimation));
  }
}

// The layer is restored and the animation player destroyed before the model returns to the pool,
// so its next user does not get it with this stage's settings. Without a model only the handles,
// the clip and the camera are reset.
void CelebrationPreview::Clear() {
  if (_playerModel) {
    _playerModel->SetLayerOfTree(_defaultLayer);
    if (_animationPlayer) {
      Destroy(_animationPlayer.Get());
    }
    ObjectPool::Return(_playerModel.Get());
  }
  _playerModel = nullptr;
  _animationPlayer = nullptr;
  _cameraTarget = nullptr;
  _state = nullptr;
  _currentClip = nullptr;
  _camera->Owner().SetLocalPosition(_cameraStartPos);
}

std::shared_ptr<Texture> CelebrationPreview::RenderTexture() const {
  return _camera ? _camera->targetTexture : nullptr;
}

void CelebrationPreview::OnLateUpdate() {
  if (!_cameraTarget) {
    return;
  }
  const Vec3 pelvis = _cameraTarget->Position();
  GameObject& camera = _camera->Owner();
  // Follows the hips over the ground but keeps its own height, so jumps do not shake the view.
  // _offset.y is a z offset: hips at z = 2 with the default -3.2 put the camera at z = -1.2.
  camera.SetPosition(Vec3(pelvis.x + _offset.x, camera.Position().y, pelvis.z + _offset.y));
}

}  // namespace hg
