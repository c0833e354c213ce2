#pragma once

#include <optional>

#include "engine/scene/pool.h"

namespace hg {

class Text;

// Spreads numbered marks around a dial, clockwise from 0 at the top. All but the quarters are half size.
// The template "ui/dial_marks" is ready to use.
class TimeSkipRadialDistribution final : public Component {
 public:
  static void Describe(Type<TimeSkipRadialDistribution>& type);

  void ArrangePointsRadially();
  void Reset();

 protected:
  void OnStart() override { ArrangePointsRadially(); }

 private:
  int _numberOfPoints = 24;
  float _radius = 5;
  Handle<Text> _pointPrefab;
  std::optional<Pool<Text>> _pool;
};

}  // namespace hg
