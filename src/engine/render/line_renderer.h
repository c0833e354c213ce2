#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/render/renderer.h"

namespace hg {

// A ribbon through some points that always faces the camera.
class RibbonRenderer : public Renderer {
 public:
  static void Describe(Type<RibbonRenderer>& type);

  float width = 0.1f;
  std::optional<float> endWidth;
  Color startColor = Color::White();
  Color endColor = Color::White();

 protected:
  Drawing DrawRibbon(const View& view, const std::vector<Vec3>& worldPoints);

 private:
  std::shared_ptr<MeshGeometry> _ribbon;
};

class LineRenderer final : public RibbonRenderer {
 public:
  static void Describe(Type<LineRenderer>& type);

  std::vector<Vec3> WorldPoints() const;
  Drawing Draw(const View& view) override { return DrawRibbon(view, WorldPoints()); }

  std::vector<Vec3> points;
  bool worldSpace = true;
};

// The path its object took over the last `time` seconds; the ribbon starts at the object.
class TrailRenderer final : public RibbonRenderer {
 public:
  static void Describe(Type<TrailRenderer>& type);

  void Clear() { _marks.clear(); }
  Drawing Draw(const View& view) override;

  float time = 0.5f;
  bool emitting = true;

 private:
  struct Mark {
    Vec3 position;
    double madeAt;
  };

  void OnDisable() override;
  void OnLateUpdate() override;

  std::deque<Mark> _marks;
};

}  // namespace hg
