#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace hg {

class Mesh;
struct MeshGeometry;
struct View;

enum class ShadowCasting { Off, On, ShadowsOnly };
HG_ENUM(ShadowCasting, Off, On, ShadowsOnly)

// What a renderer shows to one view.
struct Drawing {
  std::shared_ptr<const MeshGeometry> geometry;
  Mat4 toWorld{1};
  // From the mesh to the world for each bone; empty for a rigid mesh.
  std::span<const Mat4> bones;
  // In place of the material's picture.
  std::shared_ptr<Texture> picture;
};

// Base of everything a camera sees. It costs nothing until a frame is really drawn.
class Renderer : public Component {
 public:
  static void Describe(Type<Renderer>& type);

  // Shared with whoever else uses it; null is the kind's plain default.
  const std::shared_ptr<Material>& GetMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
  // Replaces the material by a copy of its own, the first time.
  Material& OwnMaterial();

  // Overrides of the materials' properties, for this renderer alone.
  PropertyBlock& Properties() { return _properties; }
  const PropertyBlock& Properties() const { return _properties; }
  void SetPropertyBlock(PropertyBlock block) { _properties = std::move(block); }

  // Multiplies whatever is drawn.
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  virtual Drawing Draw(const View& view) = 0;
  // For a renderer without a material.
  virtual const Material& DefaultMaterial() const;

  ShadowCasting shadowCasting = ShadowCasting::Off;
  // Among transparent things higher is on top; equal ones go by distance.
  int sortingOrder = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Material> _material;
  std::weak_ptr<Material> _ownMaterial;
  PropertyBlock _properties;
  Color _color = Color::White();
};

class MeshRenderer : public Renderer {
 public:
  static void Describe(Type<MeshRenderer>& type);

  MeshRenderer() { shadowCasting = ShadowCasting::On; }

  const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
  void SetMesh(std::shared_ptr<Mesh> mesh);

  bool HasBlendShape(const std::string& name) const;
  float GetBlendShapeWeight(const std::string& name) const;
  // From 0 to 100. A name that the mesh lacks is ignored.
  void SetBlendShapeWeight(const std::string& name, float weight);

  // What it draws, with its blend shapes, built the first time it is asked for; null without a mesh.
  const std::shared_ptr<const MeshGeometry>& Geometry();

  Drawing Draw(const View& view) override;
  const Material& DefaultMaterial() const override;

 private:
  std::shared_ptr<Mesh> _mesh;
  std::map<std::string, float, std::less<>> _blendShapes;
  std::shared_ptr<const MeshGeometry> _blended;
};

// Bends its mesh with the objects that the mesh's shapes name as their bones.
class SkinnedMeshRenderer final : public MeshRenderer {
 public:
  struct Bone {
    static void Describe(Type<Bone>& type);

    std::string name;
    Handle<GameObject> object;
    // Where it stood in the renderer's space when the mesh was modelled round it.
    Vec3 bindPosition{0};
    Quat bindRotation{1, 0, 0, 0};
    Vec3 bindScale{1};
  };

  static void Describe(Type<SkinnedMeshRenderer>& type);

  GameObject* RootBone() const;
  // The root bone and everything under it.
  std::vector<Bone>& Bones();

  Drawing Draw(const View& view) override;

 private:
  void OnCreate() override;

  Handle<GameObject> _rootBone;
  std::vector<Bone> _bones;
  std::vector<Mat4> _skin;
};

// A picture in the object's xy plane, one unit to `pixelsPerUnit` unless it has a `size`.
class SpriteRenderer final : public Renderer {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

  Drawing Draw(const View& view) override;

 private:
  std::shared_ptr<Sprite> _sprite;
  Vec2 _size{0};
  std::shared_ptr<MeshGeometry> _quad;
};

// Tells when a box round its object enters and leaves the main camera's view, drawn or not.
class VisibilityNotifier final : public Component {
 public:
  static void Describe(Type<VisibilityNotifier>& type);

  bool IsVisible() const { return _visible; }

  Vec3 size{1};
  Event<bool> VisibilityChanged;

 private:
  void OnLateUpdate() override;

  bool _visible = true;
};

}  // namespace hg
