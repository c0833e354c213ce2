/*
 * Spawns cameras and what they look at from YAML, then checks the projection of points, what a
 * frame plan sorts into opaque, soft and shadow lists, and when a particle system reports its end.
 * The plans are built directly from the camera, so nothing has to be drawn.
 */
#include "engine/render/camera.h"
#include "engine/render/frame_plan.h"
#include "engine/render/particle_system.h"
#include "support/engine_test.h"

namespace hg {
namespace {

using ViewTest = EngineTest;

TEST_F(ViewTest, ScreenPointsAndRaysAgree) {
  for (const bool orthographic : {false, true}) {
    const auto camera = Spawn("{position: [1, 2, 3], rotation: [10, 90, 0], Camera: {}}")->GetComponent<Camera>();
    camera->orthographic = orthographic;
    // Two to the right, one up and ten ahead in the camera's own space, so the screen point must
    // lie beyond 640 and 360, with the depth 10 in z.
    const Vec3 upAndRight = camera->Owner().TransformPoint({2, 1, 10});

    const Vec3 screen = camera->WorldToScreenPoint(upAndRight);
    EXPECT_GT(screen.x, 640);
    EXPECT_GT(screen.y, 360);
    EXPECT_NEAR(screen.z, 10, 1e-4f);
    const Ray ray = camera->ScreenPointToRay(screen);
    // The distance is measured from the ray's own origin, so the check holds for both projections
    // wherever the ray begins.
    EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, upAndRight)), upAndRight), 1e-3f);
  }
}

TEST_F(ViewTest, OnlyWhatIsInSightIsDrawnButShadowsFallFromBehind) {
  const auto camera = Spawn("Camera: {cullingMask: Default}")->GetComponent<Camera>();
  Spawn("{rotation: [30, 0, 0], Light: {}}");
  Spawn("{name: Ahead, position: [0, 0, 5], MeshRenderer: {mesh: {shapes: [{}]}}}");
  Spawn("{name: Behind, position: [0, 0, -5], MeshRenderer: {mesh: {shapes: [{}]}}}");
  Spawn("{name: OtherLayer, layer: Preview, position: [0, 0, 5], MeshRenderer: {mesh: {shapes: [{}]}}}");

  const FramePlan plan = FramePlan::For(*camera, {});
  ASSERT_EQ(plan.opaque.size(), 1u);
  EXPECT_EQ(plan.opaque[0].renderer->Owner().Name(), "Ahead");
  // Ahead and Behind both cast, though Behind is not drawn. OtherLayer is outside the culling mask
  // and does neither.
  EXPECT_EQ(plan.shadows->casters.size(), 2u);
}

TEST_F(ViewTest, WhatStandsOnASoftLayerIsDrawnApartAndCastsNoShadow) {
  const auto camera = Spawn("Camera: {softLayers: [Blur]}")->GetComponent<Camera>();
  Spawn("{rotation: [30, 0, 0], Light: {}}");
  Spawn("{name: Sharp, position: [0, 0, 5], MeshRenderer: {mesh: {shapes: [{}]}}}");
  Spawn("{name: Soft, layer: Blur, position: [1, 0, 5], MeshRenderer: {mesh: {shapes: [{}]}}}");

  const FramePlan plan = FramePlan::For(*camera, {});
  ASSERT_EQ(plan.opaque.size(), 1u);
  EXPECT_EQ(plan.opaque[0].renderer->Owner().Name(), "Sharp");
  ASSERT_EQ(plan.soft.size(), 1u);
  EXPECT_EQ(plan.soft[0].renderer->Owner().Name(), "Soft");
  EXPECT_EQ(plan.shadows->casters.size(), 1u);
}

TEST_F(ViewTest, ParticlesStopOnceTheLastHasGone) {
  const auto particles =
      Spawn("ParticleSystem: {burst: 5, duration: 0.1, lifetime: 1}")->GetComponent<ParticleSystem>();
  int stops = 0;
  particles->Stopped.Subscribe(&App(), [&stops] { ++stops; });

  // Five particles live for 1 second. At 0.9 they are still there, past the duration of 0.1, and
  // by 1.9 the last has gone and the event has come once.
  Wait(0.9f);
  EXPECT_EQ(particles->ParticleCount(), 5);
  EXPECT_EQ(stops, 0);
  Wait(1);
  EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace hg
