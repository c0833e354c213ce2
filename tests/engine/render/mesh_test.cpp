/*
 * Builds meshes from shapes written as YAML, by spawning objects whose renderers hold them, and
 * checks the geometry that comes out. Solids are judged by their enclosed volume, which catches
 * holes and triangles facing the wrong way without naming a single vertex. Further tests draw
 * skinned and blended meshes through their renderers, and the last one builds the art that ships
 * with the game.
 */
#include "engine/render/mesh.h"

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace hg {
namespace {

class MeshTest : public EngineTest {
 protected:
  // The doubled braces become the single ones of the YAML map, and the shapes are pasted into its
  // list. The geometry is returned by value, so the caller holds a copy of its own.
  MeshGeometry Build(std::string_view shapes) {
    const auto object = Spawn(fmt::format("MeshRenderer: {{mesh: {{shapes: [{}]}}}}", shapes));
    return *object->GetComponent<MeshRenderer>()->GetMesh()->Geometry();
  }

  // Right only for a closed surface whose triangles all face outwards.
  static float Volume(const MeshGeometry& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      // Adds up signed tetrahedra between a fixed point and each triangle; the triple product is
      // six times such a volume. Moving a closed surface leaves the sum unchanged, but faces lying
      // in a plane through the origin would add nothing, so their absence would not show. The
      // offset takes the shapes off the origin so that a missing face counts.
      const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position + Vec3(3, 5, 7); };
      volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
  }
};

TEST_F(MeshTest, SolidsAreClosedAndFaceOutwards) {
  // The volumes follow from plain geometry. A size is a full width, so a sphere of size 2 has
  // radius 1. The cylinder tapered to 0 is a cone, kPi * 3 / 3, and the capsule is a sphere of 4 *
  // kPi / 3 with a cylinder of height 1 between its halves, 7 * kPi / 3 together. The last case is
  // two mirrored columns of three unit cubes.
  const std::pair<const char*, float> cases[] = {
      {"{size: [1, 2, 3]}", 6},
      {"{size: 2, bevel: 0.05}", 7.97f},
      {"{size: 3, taper: 0}", 9},
      {"{shape: Wedge, size: [1, 2, 3]}", 3},
      {"{shape: Sphere, size: 2, segments: 64}", 4 * kPi / 3},
      {"{shape: Sphere, size: 2, segments: 64, slice: [0.5, 1], flat: true}", 2 * kPi / 3},
      {"{shape: Cylinder, size: [2, 3, 2], taper: 0, segments: 64}", kPi},
      {"{shape: Capsule, size: [2, 3, 2], segments: 64}", 7 * kPi / 3},
      {"{shape: Prism, points: [[0, 0, 0], [0, 2, 0], [1, 2, 0], [1, 1, 0], [2, 1, 0], [2, 0, 0]]}", 3},
      {"{shape: Tube, points: [[0, 0, 0], [0, 0, 2]], thickness: 2, segments: 64}", 2 * kPi},
      {"{shape: Loft, segments: 64, rings: [{at: [0, 1, 0], size: 2}, {at: 0, size: 2}]}", kPi},
      {"{at: [2, 0, 0], mirror: true, repeat: [{count: 3, step: [0, 2, 0]}]}", 6},
  };
  for (const auto& [shape, volume] : cases) {
    // A circle of 64 segments has about 0.16% less area than a true one, which the 1% allows for.
    // A solid turned inside out gives a negative volume and fails.
    EXPECT_NEAR(Volume(Build(shape)), volume, volume * 0.01f) << shape;
  }
}

TEST_F(MeshTest, MirrorImageFollowsTheOtherSidesBone) {
  const auto figure = Spawn(R"(
children:
  - {name: LeftArm, position: [-1, 0, 0]}
  - {name: RightArm, position: [1, 0, 0]}
  - {name: Body, SkinnedMeshRenderer: {mesh: {shapes: [{at: [1, 0, 0], bone: RightArm, mirror: true}]}}}
  - {name: Gloves, active: false, SkinnedMeshRenderer: {mesh: {shapes: [{at: [-1, 0, 0], bone: LeftArm}]}}}
)");
  // The arm moves before Gloves is switched on, and the glove's vertices must still come out 5
  // higher. The bones are thus measured from the pose the figure was spawned with, not from the
  // pose at the time the renderer wakes.
  figure->Find("LeftArm")->SetLocalPosition({-1, 5, 0});
  figure->Find("Gloves")->SetActive(true);

  for (const auto& renderer : figure->GetComponentsInChildren<SkinnedMeshRenderer>()) {
    const Drawing drawing = renderer->Draw({});
    for (const MeshVertex& vertex : drawing.geometry->vertices) {
      const Vec3 moved = drawing.bones[vertex.bone] * Vec4(vertex.position, 1);
      // The body's shape names RightArm alone, so vertices at negative x are its mirror image and
      // must rise with LeftArm, while those at positive x stay where they are.
      EXPECT_NEAR(moved.y - vertex.position.y, vertex.position.x < 0 ? 5 : 0, 1e-4f) << renderer->Owner().Name();
    }
  }
}

TEST_F(MeshTest, BlendShapeChangesOnlyItsOwnRenderer) {
  const auto first = Spawn("MeshRenderer: {mesh: {shapes: [{blendShapes: {Wide: {size: [2, 0, 0]}}}]}}");
  const auto second = Instantiate(first.Get());
  // The weight is a percentage of the added size: 1 + 50% of 2 gives a width of 2. The copy was
  // made before this call and must keep its width of 1.
  first->GetComponent<MeshRenderer>()->SetBlendShapeWeight("Wide", 50);

  EXPECT_FLOAT_EQ(first->GetComponent<MeshRenderer>()->Draw({}).geometry->bounds.Size().x, 2);
  EXPECT_FLOAT_EQ(second->GetComponent<MeshRenderer>()->Draw({}).geometry->bounds.Size().x, 1);
}

// Art is decoded only when it is drawn, so loading its files does not show that it is sound.
TEST_F(MeshTest, EveryShippedMeshAndPictureCanBeBuilt) {
  for (const ContentFile* file : Use<Assets>().Files("art")) {
    for (const std::shared_ptr<Asset>& asset : Use<Assets>().LoadFile(*file)) {
      if (const auto mesh = std::dynamic_pointer_cast<Mesh>(asset)) {
        EXPECT_FALSE(mesh->Geometry()->indices.empty()) << file->DisplayName();
      } else if (const auto sprite = std::dynamic_pointer_cast<Sprite>(asset)) {
        // A sprite whose file cannot be decoded gets a texture one pixel wide instead of failing,
        // so a size above 1 tells a decoded picture from a broken one.
        EXPECT_GT(sprite->Size().x, 1) << file->DisplayName();
      }
    }
  }
}

}  // namespace
}  // namespace hg
