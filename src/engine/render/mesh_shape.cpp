/*
 * Registers the fields of a mesh's building blocks by name for reflection. MeshShape is the root:
 * its lists hold rings, repeats, blend shapes and further MeshShapes, so the description nests as
 * deep as the model does. A new member needs a line here as well as its declaration.
 */
#include "engine/render/mesh_shape.h"

#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace hg {

void LoftRing::Describe(Type<LoftRing>& type) {
  type.Field("at", &LoftRing::at).Field("size", &LoftRing::size).Field("rotate", &LoftRing::rotate);
  type.Field("color", &LoftRing::color);
  type.Field("bone", &LoftRing::bone).Field("blendBone", &LoftRing::blendBone).Field("blend", &LoftRing::blend);
}

// The mesh builder multiplies step and turn by the number of the copy, counted from 0.
void ShapeRepeat::Describe(Type<ShapeRepeat>& type) {
  type.Field("count", &ShapeRepeat::count).Field("step", &ShapeRepeat::step).Field("turn", &ShapeRepeat::turn);
}

// Both are changes added to the shape's own values, not new values: a size of 1 with a change of
// 0.5 is 1.5 at full weight.
void BlendShape::Describe(Type<BlendShape>& type) {
  type.Field("at", &BlendShape::at).Field("size", &BlendShape::size);
}

void MeshShape::Describe(Type<MeshShape>& type) {
  type.Field("shape", &MeshShape::shape).Field("size", &MeshShape::size).Field("bevel", &MeshShape::bevel);
  type.Field("taper", &MeshShape::taper).Field("slice", &MeshShape::slice).Field("arc", &MeshShape::arc);
  type.Field("thickness", &MeshShape::thickness)
      .Field("segments", &MeshShape::segments)
      .Field("flat", &MeshShape::flat);
  type.Field("points", &MeshShape::points).Field("rings", &MeshShape::rings);
  // Either of these makes the entry a group, and its own shape kind is then not drawn.
  type.Field("shapes", &MeshShape::shapes).Field("mesh", &MeshShape::mesh);
  type.Field("at", &MeshShape::at).Field("rotate", &MeshShape::rotate).Field("scale", &MeshShape::scale);
  type.Field("repeat", &MeshShape::repeat).Field("jitter", &MeshShape::jitter).Field("chance", &MeshShape::chance);
  type.Field("mirror", &MeshShape::mirror);
  type.Field("color", &MeshShape::color).Field("bottomColor", &MeshShape::bottomColor);
  type.Field("colors", &MeshShape::colors).Field("tinted", &MeshShape::tinted).Field("glow", &MeshShape::glow);
  type.Field("material", &MeshShape::material).Field("uv", &MeshShape::uv);
  type.Field("bone", &MeshShape::bone).Field("blendShapes", &MeshShape::blendShapes);
}

}  // namespace hg
