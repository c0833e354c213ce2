/*
 * Turns a row of points into a ribbon mesh that is rebuilt for each view it is drawn in.
 * LineRenderer passes its own points, brought into world space; TrailRenderer passes the marks
 * that OnLateUpdate records. Both end in DrawRibbon, which refills one geometry per renderer, so a
 * later call overwrites what an earlier Drawing points to.
 */
#include "engine/render/line_renderer.h"

#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"

namespace hg {

void RibbonRenderer::Describe(Type<RibbonRenderer>& type) {
  type.Field("width", &RibbonRenderer::width).Field("endWidth", &RibbonRenderer::endWidth);
  type.Field("startColor", &RibbonRenderer::startColor).Field("endColor", &RibbonRenderer::endColor);
}
HG_REGISTER(RibbonRenderer, Renderer)

Drawing RibbonRenderer::DrawRibbon(const View& view, const std::vector<Vec3>& worldPoints) {
  // One point has no direction, and last would be 0, by which edge divides.
  if (worldPoints.size() < 2) {
    return {};
  }
  if (!_ribbon) {
    _ribbon = std::make_shared<MeshGeometry>();
  }
  const int last = static_cast<int>(worldPoints.size()) - 1;
  const auto edge = [&](int index, float side) {
    const float along = float(index) / float(last);
    const Vec3 point = worldPoints[index];
    // Reaching to both neighbours gives the two quads that meet at a point the same edge, so they
    // join without a gap. At the ends the clamp leaves one neighbour: index 0 uses points 1 and 0.
    const Vec3 tangent = worldPoints[std::min(index + 1, last)] - worldPoints[std::max(index - 1, 0)];
    const Vec3 across = Normalized(glm::cross(view.DirectionTo(point), tangent));
    MeshVertex vertex;
    // Sides 0 and 1 lie half a width to either side: a width of 0.1 with no endWidth gives 0.05
    // each way all along.
    vertex.position = point + across * (side - 0.5f) * Lerp(width, endWidth.value_or(width), along);
    vertex.uv = {along, side};
    vertex.SetColor(Lerp(startColor, endColor, along));
    return vertex;
  };
  _ribbon->Clear();
  for (int i = 0; i < last; ++i) {
    _ribbon->AddQuad({edge(i, 0), edge(i, 1), edge(i + 1, 1), edge(i + 1, 0)});
  }
  _ribbon->Finish();
  // The vertices are already in world space, hence the identity matrix.
  return {_ribbon, Mat4(1), {}, nullptr};
}

void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Field("points", &LineRenderer::points).Field("worldSpace", &LineRenderer::worldSpace);
}
HG_REGISTER(LineRenderer, RibbonRenderer)

std::vector<Vec3> LineRenderer::WorldPoints() const {
  std::vector<Vec3> world;
  for (const Vec3& point : points) {
    world.push_back(worldSpace ? point : Owner().TransformPoint(point));
  }
  return world;
}

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
  type.Field("time", &TrailRenderer::time).Field("emitting", &TrailRenderer::emitting);
  type.Method("Clear", &TrailRenderer::Clear);
}
HG_REGISTER(TrailRenderer, RibbonRenderer)

Drawing TrailRenderer::Draw(const View& view) {
  std::vector<Vec3> points;
  for (const Mark& mark : _marks) {
    points.push_back(mark.position);
  }
  return DrawRibbon(view, points);
}

void TrailRenderer::OnDisable() {
  // Without the Clear that follows, a trail enabled again elsewhere could stretch back to its old
  // place.
  RibbonRenderer::OnDisable();
  Clear();
}

void TrailRenderer::OnLateUpdate() {
  constexpr float kShortestStep = 0.03f;
  // New marks go to the front, so the oldest is at the back and the loop may stop at the first one
  // young enough.
  while (!_marks.empty() && Time::Now() - _marks.back().madeAt > time) {
    _marks.pop_back();
  }
  const Vec3 here = Owner().Position();
  // An object at rest adds no marks, so its trail shrinks away as the old ones expire.
  if (emitting && (_marks.empty() || glm::distance(here, _marks.front().position) > kShortestStep)) {
    _marks.push_front({here, Time::Now()});
  }
}

}  // namespace hg
