#pragma once

#include "engine/scene/component.h"

namespace hg {

class LineRenderer;
class MapPoint;
class Text;

// The arc from the player's place to the one under the pointer, with the minutes it takes.
class TravelVisualizer final : public Component {
 public:
  static void Describe(Type<TravelVisualizer>& type);

  void Setup(const MapPoint& playerMapPoint, const MapPoint& targetLocation, int minutes);
  void DrawLine() const;

 private:
  float _curveHandleDistance = 3;
  float _textDistance = 1.5f;
  Handle<GameObject> _label;
  Handle<Text> _text;
  Handle<LineRenderer> _lineRenderer;

  Vec3 _start{0};
  Vec3 _curveHandle{0};
  Vec3 _end{0};
};

}  // namespace hg
