#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace hg {

// Draws straight lines through UI objects, and follows them as they move.
class UILineRenderer : public Graphic {
 public:
  static void Describe(Type<UILineRenderer>& type);

  void SetControlPointObjects(std::vector<Handle<GameObject>> objects) { _controlPointsObjects = std::move(objects); }
  // The corners of the line as it is drawn, in this object's units.
  virtual std::vector<Vec2> Polyline() const { return _controlPoints; }

  void Paint(Painter& painter, const Rect& area) override;

 protected:
  std::vector<Vec2> _controlPoints;

 private:
  void OnLateUpdate() override;

  std::vector<Handle<GameObject>> _controlPointsObjects;
  float _thickness = 2;
};

// The same, with a smooth curve through every object.
class UICatmullRomCurveRenderer final : public UILineRenderer {
 public:
  static void Describe(Type<UICatmullRomCurveRenderer>& type);

  std::vector<Vec2> Polyline() const override;

 private:
  int _segmentsPerCurve = 20;
};

}  // namespace hg
