/*
 * Fills a dial with pooled text marks when it starts and again on each call to
 * ArrangePointsRadially, which first hands the earlier marks back through Reset.
 */
#include "game/ui/widgets/time_skip_marks.h"

#include "engine/reflect/type.h"
#include "engine/ui/text.h"

namespace hg {

void TimeSkipRadialDistribution::Describe(Type<TimeSkipRadialDistribution>& type) {
  type.Field("numberOfPoints", &TimeSkipRadialDistribution::_numberOfPoints);
  type.Field("radius", &TimeSkipRadialDistribution::_radius);
  type.Field("pointPrefab", &TimeSkipRadialDistribution::_pointPrefab);
}
HG_REGISTER(TimeSkipRadialDistribution, Component)

void TimeSkipRadialDistribution::ArrangePointsRadially() {
  if (!_pointPrefab) {
    return;
  }
  if (!_pool) {
    _pool.emplace(_pointPrefab, &Owner());
  }
  Reset();
  const int quarter = _numberOfPoints / 4;
  for (int i = 0; i < _numberOfPoints; ++i) {
    // Subtracting makes the marks run clockwise: with 24 points, mark 6 gets pi/2 - pi/2 = 0 and
    // stands at the right.
    const float angle = kPi / 2 - 2 * kPi * static_cast<float>(i) / static_cast<float>(_numberOfPoints);
    // With 24 points quarter is 6, so 0, 6, 12 and 18 are large. Below 4 points quarter is 0 and
    // must not be divided by.
    const bool isLarge = quarter > 0 ? i % quarter == 0 : i == 0;
    const Handle<Text> mark = _pool->Get();
    mark->Owner().SetName(fmt::format("Hour {}", i));
    mark->Owner().SetEulerAngles(Vec3(0));
    mark->GetRect().SetAnchoredPosition(Vec2(std::cos(angle), std::sin(angle)) * _radius);
    mark->SetFontSize(_pointPrefab->FontSize() * (isLarge ? 1 : 0.5f));
    mark->SetText(std::to_string(i));
  }
}

void TimeSkipRadialDistribution::Reset() {
  if (_pool) {
    _pool->ReleaseAll();
  }
}

}  // namespace hg
