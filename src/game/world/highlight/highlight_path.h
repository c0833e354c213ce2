#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace hg {

class LineRenderer;

// Draws the way from the player to this object with the line renderer beside it.
class HighlightPath final : public Component {
 public:
  static void Describe(Type<HighlightPath>& type);

  void Activate();
  void Deactivate();
  // When there is no way, the old line stays.
  void DrawPath();
  void FindPlayer();
  LineRenderer& Lr() const;

 private:
  void OnCreate() override { Deactivate(); }
  void OnLateUpdate() override;

  Handle<GameObject> _from;
  float _pathUpdateInterval = 0.2f;
  WiredEvent<> _pathDrawn;

  bool _isActive = false;
  float _pathUpdateTimer = 0;
  std::optional<std::pair<Vec3, Vec3>> _lastEnds;
  std::vector<Vec3> _corners;
};

// Spreads the particle system beside it along a line.
class HighlighPathParticle final : public Component {
 public:
  static void Describe(Type<HighlighPathParticle>& type);

  void Initialize(Handle<LineRenderer> lineRenderer) { _lr = lineRenderer; }
  void UpdateParticle();
  float GetLineLength() const;

 private:
  float _baseEmission = 5;  // A second, for each metre of line.
  Handle<LineRenderer> _lr;
};

}  // namespace hg
