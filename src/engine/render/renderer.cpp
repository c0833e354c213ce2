/*
 * Turns components into the geometry, matrices and textures that a picture is drawn from. Enabled
 * renderers list themselves in the RenderScene, and Draw answers for one view at a time. A mesh
 * renderer hands over its mesh's geometry, rebuilt when blend weights change; the skinned one
 * builds on that drawing and adds a matrix for each bone, measured against a bind pose that must
 * be noted before anything animates. Sprites make their own quad, and the visibility notifier only
 * watches the main camera.
 */
#include "engine/render/renderer.h"

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/render_scene.h"

namespace hg {
namespace {

// Each parent's matrix goes on the left, so the result leads from the object's space to the
// ancestor's. The ancestor's own pose is left out; with none given, the walk runs through the
// topmost parent.
Mat4 PoseWithin(const GameObject& object, const GameObject* ancestor) {
  Mat4 pose(1);
  for (const GameObject* step = &object; step && step != ancestor; step = step->Parent()) {
    pose = ComposeMatrix(step->LocalPosition(), step->LocalRotation(), step->LocalScale()) * pose;
  }
  return pose;
}

SkinnedMeshRenderer::Bone BoneAt(GameObject& object, const Mat4& pose) {
  // The lengths of the first three columns are the scale, and the fourth column is the position.
  const Vec3 scale{glm::length(pose[0]), glm::length(pose[1]), glm::length(pose[2])};
  return {object.Name(), &object, pose[3], LookRotation(pose[2], pose[1]), scale};
}

}  // namespace

void Renderer::Describe(Type<Renderer>& type) {
  type.Field("material", &Renderer::_material).Field("properties", &Renderer::_properties);
  type.Field("color", &Renderer::_color).Field("sortingOrder", &Renderer::sortingOrder);
  type.Property("alpha", [](const Renderer& renderer) { return renderer._color.a; }, &Renderer::SetAlpha);
  type.Field("shadowCasting", &Renderer::shadowCasting);
  type.Method("SetColor", &Renderer::SetColor);
}
HG_REGISTER(Renderer, Component)

Material& Renderer::OwnMaterial() {
  // Copies the shared or default material on the first call, and again after another material has
  // been put in place of the copy. Later calls give the same copy, so changes to it add up.
  if (!_material || _material != _ownMaterial.lock()) {
    _material = std::make_shared<Material>(_material ? *_material : DefaultMaterial());
    _ownMaterial = _material;
  }
  return *_material;
}

const Material& Renderer::DefaultMaterial() const {
  return Use<RenderScene>().spriteMaterial;
}

void Renderer::OnEnable() {
  Use<RenderScene>().renderers.push_back(this);
}

// The scene holds plain pointers, so a renderer must leave the list before it goes. Classes that
// override this have to call it.
void Renderer::OnDisable() {
  std::erase(Use<RenderScene>().renderers, this);
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Field("mesh", &MeshRenderer::_mesh).Shorthand();
  type.Field("blendShapes", &MeshRenderer::_blendShapes);
}
HG_REGISTER(MeshRenderer, Renderer)

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
  _mesh = std::move(mesh);
  _blended.reset();
}

bool MeshRenderer::HasBlendShape(const std::string& name) const {
  return _mesh && _mesh->HasBlendShape(name);
}

float MeshRenderer::GetBlendShapeWeight(const std::string& name) const {
  const auto found = _blendShapes.find(name);
  return found == _blendShapes.end() ? 0 : found->second;
}

void MeshRenderer::SetBlendShapeWeight(const std::string& name, float weight) {
  // Leaving early for an unchanged weight keeps the blended geometry, which would otherwise be
  // built again.
  if (!HasBlendShape(name) || weight == GetBlendShapeWeight(name)) {
    return;
  }
  // A mesh with no weight left is drawn from its own geometry, shared with every other figure.
  if (weight == 0) {
    _blendShapes.erase(name);
  } else {
    _blendShapes[name] = weight;
  }
  _blended.reset();
}

// Built when first asked for after a change, so several new weights before a draw cost one build.
const std::shared_ptr<const MeshGeometry>& MeshRenderer::Geometry() {
  if (_mesh && !_blended) {
    _blended = _blendShapes.empty() ? _mesh->Geometry() : _mesh->Build(_blendShapes);
  }
  return _blended;
}

Drawing MeshRenderer::Draw(const View&) {
  Drawing drawing;
  if (_mesh) {
    drawing.geometry = Geometry();
    drawing.toWorld = Owner().WorldMatrix();
  }
  return drawing;
}

const Material& MeshRenderer::DefaultMaterial() const {
  return Use<RenderScene>().plainMaterial;
}

void SkinnedMeshRenderer::Bone::Describe(Type<Bone>& type) {
  type.Field("name", &Bone::name).Field("object", &Bone::object).Field("bindPosition", &Bone::bindPosition);
  type.Field("bindRotation", &Bone::bindRotation).Field("bindScale", &Bone::bindScale);
}

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
  type.Field("rootBone", &SkinnedMeshRenderer::_rootBone).Field("bones", &SkinnedMeshRenderer::_bones);
}
HG_REGISTER(SkinnedMeshRenderer, MeshRenderer)

GameObject* SkinnedMeshRenderer::RootBone() const {
  if (_rootBone) {
    return _rootBone;
  }
  // Without a root bone set, the search starts at the parent, so that the renderer's siblings
  // count as bones.
  return Owner().Parent() ? Owner().Parent() : &Owner();
}

std::vector<SkinnedMeshRenderer::Bone>& SkinnedMeshRenderer::Bones() {
  if (_bones.empty()) {
    const GameObject* shared = RootBone();
    // Climbs to an ancestor that the renderer and the root bone share. Poses are taken within it,
    // as whatever lies above cancels out: a renderer at x = 1 and a bone at x = 3 give a bind
    // position of x = 2.
    while (shared && !Owner().IsChildOf(*shared)) {
      shared = shared->Parent();
    }
    const Mat4 toRenderer = glm::inverse(PoseWithin(Owner(), shared));
    RootBone()->Visit([&](GameObject& bone) { _bones.push_back(BoneAt(bone, toRenderer * PoseWithin(bone, shared))); });
  }
  return _bones;
}

// Parts that are hidden for now must note the bind pose too, before an animation changes it.
void SkinnedMeshRenderer::OnCreate() {
  // Filled already, either by set bones or by another part of the figure that was created earlier
  // and noted the pose for all.
  if (!_bones.empty()) {
    return;
  }
  for (const auto& part : Owner().Root().GetComponentsInChildren<SkinnedMeshRenderer>(Search::IncludeInactive)) {
    part->Bones();
  }
}

Drawing SkinnedMeshRenderer::Draw(const View& view) {
  Drawing drawing = MeshRenderer::Draw(view);
  if (!drawing.geometry || drawing.geometry->bones.empty()) {
    return drawing;
  }
  const std::vector<std::string>& names = drawing.geometry->bones;
  // Slot 0 is the renderer's own matrix, and bone i has slot i + 1. A bone that is not found or
  // has no object keeps the renderer's matrix.
  _skin.assign(names.size() + 1, drawing.toWorld);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Matched by name, as the geometry's order of bones need not be that of the list. Bones()
    // fills an empty list, so it must run before _bones.end() is read.
    const auto bone = std::ranges::find(Bones(), names[i], &Bone::name);
    if (bone != _bones.end() && bone->object) {
      const Mat4 bindPose = ComposeMatrix(bone->bindPosition, bone->bindRotation, bone->bindScale);
      // The inverse takes a vertex from the renderer's space into the bone's, and the bone's
      // matrix takes it to the world: bound at x = 2 and now at x = 5, the bone carries a vertex
      // from 2.5 to 5.5.
      _skin[i + 1] = bone->object->WorldMatrix() * glm::inverse(bindPose);
    }
  }
  drawing.bones = _skin;
  return drawing;
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Field("sprite", &SpriteRenderer::_sprite).Shorthand();
  type.Field("size", &SpriteRenderer::_size);
  type.Method("SetSprite", &SpriteRenderer::SetSprite);
}
HG_REGISTER(SpriteRenderer, Renderer)

Drawing SpriteRenderer::Draw(const View&) {
  if (!_sprite) {
    return {};
  }
  if (!_quad) {
    _quad = std::make_shared<MeshGeometry>();
  }
  // A size of zero means the sprite's natural one: 200 pixels at 100 a unit are 2 units.
  const Vec2 size = _size == Vec2(0) ? _sprite->Size() / _sprite->pixelsPerUnit : _size;
  const auto corner = [&](Vec2 share) {
    // Taking the pivot away puts that point of the sprite at the object's origin.
    return MeshVertex{Vec3((share - _sprite->pivot) * size, 0), -kForward,
                      _sprite->uv.Min() + share * _sprite->uv.Size()};
  };
  _quad->Clear();
  _quad->AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
  _quad->Finish();
  return {_quad, Owner().WorldMatrix(), {}, _sprite->texture};
}

void VisibilityNotifier::Describe(Type<VisibilityNotifier>& type) {
  type.Field("size", &VisibilityNotifier::size).Shorthand();
}
HG_REGISTER(VisibilityNotifier, Component)

void VisibilityNotifier::OnLateUpdate() {
  const Handle<Camera> camera = Camera::Main();
  // The box is centred on the object and turns with it. Without a main camera it counts as unseen.
  const bool visible = camera && camera->GetView().Sees({size * -0.5f, size * 0.5f}, Owner().WorldMatrix());
  // The new state is stored before the event, which is raised only when it differs from the last.
  if (visible != std::exchange(_visible, visible)) {
    VisibilityChanged.Raise(visible);
  }
}

}  // namespace hg
