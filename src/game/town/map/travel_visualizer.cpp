/*
 * Draws the curved route between two map points and sets a label with the travel minutes at its
 * middle. Setup stores the start, the end and the handle that bends the curve, and DrawLine
 * samples the curve from these, so it must run after them.
 */
#include "game/town/map/travel_visualizer.h"

#include "engine/reflect/type.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/text.h"
#include "game/core/helpers/geometry.h"
#include "game/town/map/map_point.h"

namespace hg {
namespace {

// Along the direction, but never upside down.
Quat Upright(Vec3 direction) {
  // A direction of (-1, 1) gives 135 degrees, which becomes 315: the same slope, with the text the
  // right way up. Setup relies on this too, so the arc bulges upwards whether the trip goes left
  // or right.
  const float angle = std::atan2(direction.y, direction.x) * kRadToDeg;
  return AngleAxis(angle < -90 || angle > 90 ? angle + 180 : angle, kForward);
}

}  // namespace

void TravelVisualizer::Describe(Type<TravelVisualizer>& type) {
  using Self = TravelVisualizer;
  type.Field("curveHandleDistance", &Self::_curveHandleDistance).Field("textDistance", &Self::_textDistance);
  type.Field("label", &Self::_label).Field("text", &Self::_text).Field("lineRenderer", &Self::_lineRenderer);
}
HG_REGISTER(TravelVisualizer, Component)

void TravelVisualizer::Setup(const MapPoint& playerMapPoint, const MapPoint& targetLocation, int minutes) {
  _start = playerMapPoint.Owner().Position();
  _end = targetLocation.Owner().Position();
  _curveHandle = (_start + _end) / 2.0f + Upright(_end - _start) * kUp * _curveHandleDistance;
  const Quat slope = Upright(MathUtilities::EvaluateTangentOnBezier(_start, _curveHandle, _end, 0.5f));
  const Vec3 crest = MathUtilities::EvaluatePositionOnBezier(_start, _curveHandle, _end, 0.5f);
  _label->SetRotation(slope);
  _label->SetPosition(crest + slope * kUp * _textDistance);
  _text->SetText(fmt::format("{}{}", minutes, Translate("Common/Minute_Short")));
  DrawLine();
}

void TravelVisualizer::DrawLine() const {
  constexpr int kLegs = 15;
  _lineRenderer->points.clear();
  // Fifteen legs need sixteen points, so the loop includes kLegs, where the fraction reaches 1 and
  // the line meets the end.
  for (int i = 0; i <= kLegs; ++i) {
    _lineRenderer->points.push_back(
        MathUtilities::EvaluatePositionOnBezier(_start, _curveHandle, _end, float(i) / kLegs));
  }
}

}  // namespace hg
