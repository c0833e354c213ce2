#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace hg {

class Canvas;
class RectTransform;

enum class SafeAreaDirections { None = 0, Top = 1, Bottom = 2, Left = 4, Right = 8, All = 15 };
HG_ENUM(SafeAreaDirections, None, Top, Bottom, Left, Right, All)
HG_FLAGS(SafeAreaDirections)

// Keeps panels clear of notches and rounded corners.
class SafeAreaHandler final : public Component {
 public:
  static void Describe(Type<SafeAreaHandler>& type);

 private:
  void OnStart() override;
  Task<> ApplyTwice();
  void ApplySafeArea() const;

  SafeAreaDirections _usedSafeAreaDirections = SafeAreaDirections::All;
  std::vector<Handle<RectTransform>> _panels;
};

// Scales its canvas by height on screens wider than the reference, and by width on the others.
class DynamicCanvasScaler final : public Component {
 public:
  static void Describe(Type<DynamicCanvasScaler>& type);

  void TestResolution(int /*index*/) { OnUpdate(); }

 private:
  void OnCreate() override { OnUpdate(); }
  void OnUpdate() override;

  float _referenceAspectRatio = 1.7777778f;
};

// Keeps an arrow on the edge of the screen, pointing at a target that is out of view.
class OffScreenIndicator final : public Component {
 public:
  static void Describe(Type<OffScreenIndicator>& type);

  bool showWhenTargetIsInScreen = false;
  Handle<GameObject> target;

 private:
  void OnUpdate() override;
  Vec2 NearestEdgePoint(Vec2 screen) const;

  Handle<RectTransform> _arrow;
  Handle<Canvas> _canvas;
};

// Puts the text beside it in capitals a frame later, by when whoever sets it has done so.
class TMP_UpperCaser final : public Component {
 public:
  static void Describe(Type<TMP_UpperCaser>& type);

  void UpperCase() { Run(SetNextFrame(std::nullopt)); }
  void UpperCaseText(std::string text) { Run(SetNextFrame(std::move(text))); }

 private:
  Task<> SetNextFrame(std::optional<std::string> text);
};

// Makes the control beside it the one that keys and gamepads start from.
class FirstSelectedButton final : public Component {
 private:
  void OnEnable() override;
};

}  // namespace hg
