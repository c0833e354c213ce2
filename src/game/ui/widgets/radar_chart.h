#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"

// A chart of values on spokes around a centre, on which the character panel's stats page shows his skills.
// The template "ui/radar_chart" has six spokes.
namespace hg {

class Text;

// Fills the polygon between its corners and its own origin.
class MyUIShape final : public Graphic {
 public:
  static void Describe(Type<MyUIShape>& type);

  void UpdateShape(std::vector<Vec2> corners);
  void Paint(Painter& painter, const Rect& area) override;

 private:
  std::vector<Vec2> _corners;
};

// Draws the spokes, and a point on each joined to the next. The first spoke points right; the rest run anticlockwise.
class Spider final : public Graphic {
 public:
  static void Describe(Type<Spider>& type);

  void GenerateSpider(const std::vector<float>& values0To1);
  void ClearAll() { GenerateSpider({}); }
  const std::vector<Vec2>& Points() const { return _points; }

  void Paint(Painter& painter, const Rect& area) override;

 private:
  Vec2 OnSpoke(size_t index, size_t count, float value) const;

  float _radius = 173;
  bool _fillPolygon = true;
  Handle<MyUIShape> _myUIShape;
  float _pointSize = 14;
  float _lineWidth = 4;
  Color _gridColor = Color::Clear();
  std::vector<Vec2> _points;
};

// Turns stats into a chart's values and labels.
class RadarChartAdaptor final : public Component {
 public:
  struct StatElement {
    std::string name;
    float value = 0;
    float maxValue = 0;
  };

  static void Describe(Type<RadarChartAdaptor>& type);

  // A stat whose maximum is zero sits in the centre.
  void UpdateStat(const std::vector<StatElement>& stats);
  void Clear() { _spiderChart->ClearAll(); }

 private:
  std::vector<Handle<Text>> _listOfNameTexts;
  Handle<Text> _averageText;
  Handle<Spider> _spiderChart;
};

}  // namespace hg
