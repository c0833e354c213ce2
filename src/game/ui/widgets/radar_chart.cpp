/*
 * Draws a spider chart of stats. RadarChartAdaptor turns stats into shares of their maximum and
 * passes them to Spider, which places a point for each on its spoke and keeps the points for
 * painting. Spider paints grid, outline and dots itself but hands the same points to a separate
 * MyUIShape for the fill. New data only marks the graphics dirty; drawing happens in Paint.
 */
#include "game/ui/widgets/radar_chart.h"

#include "engine/reflect/type.h"
#include "engine/ui/painter.h"
#include "engine/ui/text.h"

namespace hg {

void MyUIShape::Describe(Type<MyUIShape>& type) {
  type.Property("color", &Graphic::GetColor, &Graphic::SetColor);
}
HG_REGISTER(MyUIShape, Graphic)

void MyUIShape::UpdateShape(std::vector<Vec2> corners) {
  _corners = std::move(corners);
  MarkPaintDirty();
}

void MyUIShape::Paint(Painter& painter, const Rect& /*area*/) {
  // A fan of triangles around the origin, with the modulo joining the last corner to the first.
  // Without corners the loop doesn't run, so there is no modulo by zero.
  for (size_t i = 0; i < _corners.size(); ++i) {
    painter.Triangle(Vec2(0), _corners[i], _corners[(i + 1) % _corners.size()], GetColor());
  }
}

void Spider::Describe(Type<Spider>& type) {
  type.Property("color", &Graphic::GetColor, &Graphic::SetColor).Field("gridColor", &Spider::_gridColor);
  type.Field("radius", &Spider::_radius).Field("fillPolygon", &Spider::_fillPolygon);
  type.Field("myUIShape", &Spider::_myUIShape).Field("pointSize", &Spider::_pointSize);
  type.Field("lineWidth", &Spider::_lineWidth).Method("GenerateSpider", &Spider::GenerateSpider);
}
HG_REGISTER(Spider, Graphic)

void Spider::GenerateSpider(const std::vector<float>& values0To1) {
  _points.clear();
  for (size_t i = 0; i < values0To1.size(); ++i) {
    // Values aren't clamped: 1.2 lands outside the outer ring.
    _points.push_back(OnSpoke(i, values0To1.size(), values0To1[i]));
  }
  if (_myUIShape) {
    _myUIShape->Owner().SetActive(_fillPolygon);
    _myUIShape->UpdateShape(_points);
  }
  MarkPaintDirty();
}

Vec2 Spider::OnSpoke(size_t index, size_t count, float value) const {
  // With six spokes and a radius of 173, index 1 at value 0.5 lies at 60 degrees and 86.5 from the
  // centre, about (43.3, 74.9). The count must not be zero; the callers ask only from within loops
  // over it.
  const float angle = 2 * kPi * static_cast<float>(index) / static_cast<float>(count);
  return Vec2(std::cos(angle), std::sin(angle)) * (value * _radius);
}

void Spider::Paint(Painter& painter, const Rect& /*area*/) {
  const size_t count = _points.size();
  for (size_t i = 0; i < count; ++i) {
    painter.Line(Vec2(0), OnSpoke(i, count, 1), _lineWidth / 2, _gridColor);
    for (const float ring : {0.5f, 1.0f}) {
      // On the last spoke i + 1 equals the count, a full turn, which leads back to the first spoke
      // and closes the ring.
      painter.Line(OnSpoke(i, count, ring), OnSpoke(i + 1, count, ring), _lineWidth / 2, _gridColor);
    }
  }
  // A second loop, so that the outline and dots are painted after the whole grid.
  for (size_t i = 0; i < count; ++i) {
    painter.Line(_points[i], _points[(i + 1) % count], _lineWidth, GetColor());
    painter.Box(Rect::At(_points[i], Vec2(0)).Grown(_pointSize / 2), {.color = GetColor(), .radius = _pointSize});
  }
}

void RadarChartAdaptor::Describe(Type<RadarChartAdaptor>& type) {
  type.Field("listOfNameTexts", &RadarChartAdaptor::_listOfNameTexts);
  type.Field("averageText", &RadarChartAdaptor::_averageText).Field("spiderChart", &RadarChartAdaptor::_spiderChart);
}
HG_REGISTER(RadarChartAdaptor, Component)

void RadarChartAdaptor::UpdateStat(const std::vector<StatElement>& stats) {
  std::vector<float> values;
  float sum = 0;
  for (const StatElement& stat : stats) {
    // The size of `values` is the index of the current stat, since its value is added below. Stats
    // beyond the number of texts get a spoke but no label.
    if (values.size() < _listOfNameTexts.size()) {
      _listOfNameTexts[values.size()]->SetText(stat.name + "\n" + ToText(stat.value));
    }
    values.push_back(stat.maxValue > 0 ? stat.value / stat.maxValue : 0);
    sum += values.back();
  }
  if (_averageText && !values.empty()) {
    // The average is taken over the shares, as a percentage: 5 of 10 and 3 of 4 give 62.5. An
    // empty list leaves the text as it was.
    _averageText->SetText(ToText(sum / static_cast<float>(values.size()) * 100));
  }
  _spiderChart->GenerateSpider(values);
}

}  // namespace hg
