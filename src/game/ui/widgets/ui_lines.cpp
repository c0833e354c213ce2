/*
 * Turns a list of objects into a painted line in two stages. The late update gathers their
 * positions into _controlPoints, and painting then asks Polyline, which the curve overrides, for
 * the corners to join.
 */
#include "game/ui/widgets/ui_lines.h"

#include <glm/gtx/spline.hpp>

#include "engine/reflect/type.h"
#include "engine/ui/painter.h"
#include "engine/ui/rect_transform.h"

namespace hg {

void UILineRenderer::Describe(Type<UILineRenderer>& type) {
  type.Property("color", &Graphic::GetColor, &Graphic::SetColor).Field("thickness", &UILineRenderer::_thickness);
  type.Field("controlPointsObjects", &UILineRenderer::_controlPointsObjects);
}
HG_REGISTER(UILineRenderer, Graphic)

void UILineRenderer::Paint(Painter& painter, const Rect& /*area*/) {
  const std::vector<Vec2> corners = Polyline();
  for (size_t i = 1; i < corners.size(); ++i) {
    painter.Line(corners[i - 1], corners[i], _thickness, GetColor());
  }
}

void UILineRenderer::OnLateUpdate() {
  std::vector<Vec2> points;
  for (const Handle<GameObject>& object : _controlPointsObjects) {
    // An object that is gone is left out, so the line joins its neighbours directly.
    if (object) {
      points.push_back(GetRect().ScreenToLocal(RectOf(*object).ScreenPosition()));
    }
  }
  // Compares with the last frame's points, so that a line at rest is not painted anew.
  if (points != _controlPoints) {
    _controlPoints = std::move(points);
    MarkPaintDirty();
  }
}

void UICatmullRomCurveRenderer::Describe(Type<UICatmullRomCurveRenderer>& type) {
  type.Field("segmentsPerCurve", &UICatmullRomCurveRenderer::_segmentsPerCurve);
}
HG_REGISTER(UICatmullRomCurveRenderer, UILineRenderer)

std::vector<Vec2> UICatmullRomCurveRenderer::Polyline() const {
  const int count = static_cast<int>(_controlPoints.size());
  if (count < 2) {
    return {};
  }
  // The ends count twice, so that the curve reaches them.
  const auto point = [&](int index) { return _controlPoints[Clamp(index, 0, count - 1)]; };
  std::vector<Vec2> corners{point(0)};
  for (int span = 0; span + 1 < count; ++span) {
    // Starts at 1 because the span's first point is already there as the end of the one before.
    // Three points at 20 segments give 1 + 2 * 20 = 41 corners.
    for (int step = 1; step <= _segmentsPerCurve; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(_segmentsPerCurve);
      corners.push_back(glm::catmullRom(point(span - 1), point(span), point(span + 1), point(span + 2), t));
    }
  }
  return corners;
}

}  // namespace hg
