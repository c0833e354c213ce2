#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace hg {

class Canvas;
class Painter;
class RectTransform;
struct PaintedGraphic;

// Base of the components that a canvas keeps track of.
class UiComponent : public Component {
 public:
  RectTransform& GetRect() const;
  void MarkPaintDirty();
  void MarkLayoutDirty();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Canvas;

  Handle<Canvas> _paintedBy;
  bool _isPaintDue = true;  // It has changed since it was last painted.
};

// Something drawn in its object's rectangle. Derive from it to draw a shape of your own.
class Graphic : public UiComponent {
 public:
  static void Describe(Type<Graphic>& type);
  Graphic();
  ~Graphic() override;

  virtual Color GetColor() const { return _color; }
  virtual void SetColor(Color color);
  float Alpha() const { return GetColor().a; }
  void SetAlpha(float alpha);

  // Whether the pointer stops here rather than reaching what lies behind.
  bool CatchesPointer() const { return _catchesPointer; }
  void SetCatchesPointer(bool catches);

  virtual void Paint(Painter& painter, const Rect& area) = 0;
  // Refines a hit inside the rectangle.
  virtual bool Covers(const Rect& /*area*/, Vec2 /*local*/) const { return true; }
  // Whether something drawn over it where it is plain hides nothing, as over a panel's background.
  virtual bool IsSurface() const { return true; }

 protected:
  void OnDisable() override;

 private:
  friend class Canvas;

  Color _color{1, 1, 1, 1};
  bool _catchesPointer = false;
  // What it painted last. It holds the pictures it drew, so it goes when the graphic is out of sight.
  std::unique_ptr<PaintedGraphic> _painted;
};

// Fades, disables or lets the pointer through everything on and below its object. A group that is faded out
// completely catches nothing.
class CanvasGroup final : public UiComponent {
 public:
  static void Describe(Type<CanvasGroup>& type);

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);
  bool CatchesPointer() const { return _catchesPointer; }
  void SetCatchesPointer(bool catches);

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _catchesPointer = true;
};

// Clips everything below its object to the object's rectangle.
class Mask : public UiComponent {
 public:
  static void Describe(Type<Mask>& type);

  // Drawn over the clipped children.
  virtual void PaintOverlay(Painter& /*painter*/, const Rect& /*area*/) {}
  // Whether it hides each picture and text below it that it would cut, rather than showing a sliver of it.
  bool ShowsOnlyWhole() const { return _showsOnlyWhole; }

 private:
  bool _showsOnlyWhole = false;
};

}  // namespace hg
