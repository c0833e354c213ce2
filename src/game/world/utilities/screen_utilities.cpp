/*
 * Fits interface elements to the screen: panels to the safe area, a canvas to the aspect ratio, an
 * arrow to a target's direction, and also capitalises labels and sets the first focus. The scaler
 * and the arrow recompute on update and so follow a change of screen size, while the safe area is
 * applied only twice after the start.
 */
#include "game/world/utilities/screen_utilities.h"

#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/helpers/geometry.h"

namespace hg {

void SafeAreaHandler::Describe(Type<SafeAreaHandler>& type) {
  type.Field("usedSafeAreaDirections", &SafeAreaHandler::_usedSafeAreaDirections);
  type.Field("panels", &SafeAreaHandler::_panels);
}
HG_REGISTER(SafeAreaHandler, Component)

void SafeAreaHandler::OnStart() {
  if (!_panels.empty()) {
    RunRoutine(ApplyTwice());
  }
}

// A device may report its final safe area late.
Task<> SafeAreaHandler::ApplyTwice() {
  co_await EndOfFrame();
  ApplySafeArea();
  co_await Delay(1s);
  ApplySafeArea();
}

void SafeAreaHandler::ApplySafeArea() const {
  using enum SafeAreaDirections;
  const Screen& screen = Use<Screen>();
  // Anchors are fractions. On a 2000 by 1000 screen whose safe area runs from x = 100 to x = 1900,
  // min.x is 0.05 and max.x is 0.95.
  const Vec2 min = screen.SafeArea().Min() / screen.Size();
  const Vec2 max = screen.SafeArea().Max() / screen.Size();
  const auto uses = [this](SafeAreaDirections side) { return HasFlag(_usedSafeAreaDirections, side); };
  for (const Handle<RectTransform>& panel : _panels) {
    // A side without its flag gets 0 or 1, the parent's own edge.
    panel->SetAnchors({uses(Left) ? min.x : 0, uses(Bottom) ? min.y : 0},
                      {uses(Right) ? max.x : 1, uses(Top) ? max.y : 1});
    // Zero offsets put the panel's edges exactly on the anchors.
    panel->SetOffsets(Vec2(0), Vec2(0));
  }
}

void DynamicCanvasScaler::Describe(Type<DynamicCanvasScaler>& type) {
  type.Field("referenceAspectRatio", &DynamicCanvasScaler::_referenceAspectRatio);
  type.Method("TestResolution", &DynamicCanvasScaler::TestResolution);
}
HG_REGISTER(DynamicCanvasScaler, Component)

void DynamicCanvasScaler::OnUpdate() {
  // 1 matches height and 0 width. At 2000 by 1000 the aspect of 2 exceeds the default reference,
  // giving 1; an equal aspect gives 0.
  GetComponent<Canvas>()->SetMatchWidthOrHeight(Use<Screen>().Aspect() > _referenceAspectRatio ? 1 : 0);
}

void OffScreenIndicator::Describe(Type<OffScreenIndicator>& type) {
  using Self = OffScreenIndicator;
  type.Field("showWhenTargetIsInScreen", &Self::showWhenTargetIsInScreen).Field("target", &Self::target);
  type.Field("arrow", &Self::_arrow).Field("canvas", &Self::_canvas);
}
HG_REGISTER(OffScreenIndicator, Component)

void OffScreenIndicator::OnUpdate() {
  const Handle<Camera> camera = Camera::Main();
  if (!target || !_arrow || !camera) {
    return;
  }
  const Vec2 size = Use<Screen>().Size();
  const Vec3 projected = camera->WorldToScreenPoint(target->Position());
  // A point behind the camera can still project within the screen's bounds, so the depth is tested
  // too.
  const bool isOnScreen =
      projected.z > 0 && projected.x > 0 && projected.x < size.x && projected.y > 0 && projected.y < size.y;
  _arrow->Owner().SetActive(!isOnScreen || showWhenTargetIsInScreen);
  if (!_arrow->Owner().IsActiveSelf()) {
    return;
  }
  // Behind the camera the projection is mirrored through the centre, so it is turned back: on a
  // 1920 by 1080 screen (400, 300) becomes (1520, 780).
  const Vec2 point = projected.z < 0 ? size - Vec2(projected) : Vec2(projected);
  _arrow->SetScreenPosition(isOnScreen ? point : NearestEdgePoint(point));
  const Vec2 up = point - size / 2.0f;
  // The angle is measured from straight up: a target directly right of the centre gives up = (500,
  // 0) and so -90 degrees.
  _arrow->Owner().SetEulerAngles({0, 0, std::atan2(-up.x, up.y) * kRadToDeg});
}

Vec2 OffScreenIndicator::NearestEdgePoint(Vec2 screen) const {
  const Rect area = RectOf(*_canvas).ScreenRect();
  const Vec3 corners[] = {{area.Min(), 0}, {area.x, area.Max().y, 0}, {area.Max(), 0}, {area.Max().x, area.y, 0}};
  return MathUtilities::ClosestPointOnPolygon(corners, Vec3(screen, 0));
}

void TMP_UpperCaser::Describe(Type<TMP_UpperCaser>& type) {
  type.Method("UpperCase", &TMP_UpperCaser::UpperCase).Method("UpperCaseText", &TMP_UpperCaser::UpperCaseText);
}
HG_REGISTER(TMP_UpperCaser, Component)

Task<> TMP_UpperCaser::SetNextFrame(std::optional<std::string> text) {
  co_await NextFrame();
  Text& label = *GetComponent<Text>();
  // The label is read after the wait, so text set in the meantime is what gets capitalised, unless
  // a text was passed in.
  label.SetText(ToUpper(text.value_or(label.GetText())));
}

void FirstSelectedButton::OnEnable() {
  GetComponent<Selectable>()->SetFirstFocus(true);
}
HG_REGISTER(FirstSelectedButton, Component)

}  // namespace hg
