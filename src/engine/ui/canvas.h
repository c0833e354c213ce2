#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/codec.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace hg {

class CanvasGroup;
class Graphic;
class Mask;
class Painter;
class RectTransform;
class Selectable;

// Where a canvas stands among the others: content names one of the layers that the resource "ScreenLayers" lists,
// hindmost first, and canvases of one layer keep the order they were enabled in. In the world a canvas stands after the
// transparent things around it, whose materials' orders are small. An unknown name is an Error.
struct ScreenLayer {
  int order = 0;

  static ScreenLayer Named(std::string_view name);
  bool operator==(const ScreenLayer&) const = default;
};

HG_DECLARE_CODEC(ScreenLayer);

// The root of a tree of UI objects. On the screen it covers all of it, wherever it sits in the scene, and is scaled so
// that at least 1920 by 1080 units are in view; there, world positions are screen pixels. In the world it is as large
// as its rectangle, and only shows.
class Canvas final : public Component {
 public:
  // One UI object as it was last laid out, in painting order.
  struct Node {
    Handle<GameObject> object;
    int parent = -1;
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    Selectable* selectable = nullptr;
    std::vector<Graphic*> graphics;
    int end = 0;  // One past the last descendant.

    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    Mat4 toCanvas{1};
    Rect area;
    std::optional<Rect> clip;
    float opacity = 1;
    bool catchesPointer = true;
    bool isDimmed = false;
    bool hidesCut = false;  // Below a mask that shows only what it holds whole.
  };

  static void Describe(Type<Canvas>& type);

  CanvasSpace Space() const { return _space; }
  void SetSpace(CanvasSpace space);
  int SortOrder() const { return _layer.order; }
  // Whether arrow keys and gamepads may move the focus here; a HUD's buttons are for the pointer alone.
  bool IsNavigable() const { return _navigable; }
  // Its backdrop covers the screen and lets nothing through.
  bool IsOpaque() const { return _isOpaque; }
  // In the world: its rectangle holds what the scene must show, as a banner's words or a place's name on the map, and
  // what the screen shows over it keeps clear of it as of a screen's own text (see Canvases::ShownBeneath).
  bool IsKeptClear() const { return _isKeptClear; }

  // Screen pixels to the unit.
  float ScaleFactor() const;
  // Makes exactly the reference width (0) or height (1) fit the screen, in place of whichever shows more.
  void SetMatchWidthOrHeight(float match);
  // From the canvas's own object to canvas units, which count from the screen's bottom left corner.
  Mat4 RootMatrix() const;

  void MarkStructureDirty();
  // Lays everything out again.
  void MarkLayoutDirty() { _layoutDirty = true; }
  // Lays out again only the rectangles marked as changed, and what their sizes move (see LayoutPass).
  void MarkRectsDirty() { _rectsDirty = true; }
  void MarkPaintDirty() { _placementDirty = true; }

  void UpdateLayout();
  // Brings layout and placement up to date.
  std::span<const Node> Nodes();
  // The topmost object that catches the pointer at a screen point, or null.
  GameObject* HitTest(Vec2 screen);
  CanvasDraw Draw();
  // Has it drawn once ahead, out of sight (see WarmUp), with the objects of `shown` active for that drawing alone, so
  // that the frame that first shows them draws nothing new.
  void DrawAhead(std::vector<Handle<GameObject>> shown);

  // How often the canvas has been laid out; it stays the same while nothing changes.
  int LayoutCount() const { return _layoutCount; }
  // Whether what the pointer may hit is as it was when its objects were last placed: nothing waits to be laid out
  // or placed again. Moves of its objects are not seen here (see GameObject::LocalMoves).
  bool IsSettled() const { return !_structureDirty && !_layoutDirty && !_rectsDirty && !_placementDirty; }
  // How often its objects have been placed.
  int PlacementCount() const { return _placementCount; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // An object drawn on top, with its parent's node.
  using Raised = std::vector<std::pair<GameObject*, int>>;

  void FitToScreen();
  void Collect(GameObject& object, int parent, Raised& raised);
  void Place();
  bool TakeMoves();
  void Paint(Painter& painter, int index);
  void PaintGraphic(Painter& painter, Graphic& graphic, const Node& node);

  CanvasSpace _space = CanvasSpace::Overlay;
  ScreenLayer _layer;
  bool _navigable = true;
  // Its backdrop covers the screen and lets nothing through: nothing beneath it is drawn.
  bool _isOpaque = false;
  bool _isKeptClear = false;
  std::optional<float> _match;

  // Those drawn on top follow the rest, from `_raisedBegin` on.
  std::vector<Node> _nodes;
  int _raisedBegin = 0;
  DrawList _drawList;
  Vec2 _screenSize{0};
  bool _structureDirty = true;
  bool _layoutDirty = true;
  bool _rectsDirty = false;
  bool _placementDirty = true;
  bool _paintDirty = true;
  bool _isLayingOut = false;
  int _layoutCount = 0;
  int _placementCount = 0;
  std::uint64_t _movesTaken = 0;  // GameObject::LocalMoves when the nodes last took their objects' poses.
  int _paintGeneration = 0;       // What its graphics painted in an older one is painted again.
};

// A graphic's place on the screen, in pixels from the bottom left corner, as far as it is not clipped away.
struct ShownArea {
  Rect screen;
  bool isSurface = true;  // See Graphic::IsSurface.
};

// Whether a rectangle of the screen leaves everything in sight: it touches no text nor picture, but for a surface that
// holds it whole.
bool HidesNothing(std::span<const ShownArea> shown, const Rect& screen);

// How far, in screen pixels, a rectangle of the screen moves to the nearest place within `screen` that hides nothing
// of what is shown: up or down by `step` at a time, then the same again at each of the side steps in turn, one to the
// left, one to the right, two to the left... None when there is no such place.
std::optional<Vec2> ShiftClear(std::span<const ShownArea> shown, const Rect& place, const Rect& screen, float step,
                               float sideStep);

// Every enabled canvas: Use<Canvases>().
class Canvases final : public Object {
 public:
  Canvases();

  // Hindmost first.
  std::vector<Handle<Canvas>> InDrawOrder() const;
  // The screen's canvases that show, hindmost first: an opaque one hides those drawn before it.
  std::vector<Handle<Canvas>> InSight() const;
  // The topmost object that catches the pointer at a screen point, or null. Asked again while nothing has moved,
  // changed, come or gone, it answers as before without looking.
  GameObject* HitTest(Vec2 screen);
  // How often a hit was looked for afresh.
  int HitTestCount() const { return _hitTestCount; }
  // What the screen's canvases drawn before this one show, but for what is transparent, with the rectangles of the
  // world's canvases that are kept clear, where the main camera sees them whole.
  std::vector<ShownArea> ShownBeneath(const Canvas& canvas) const;
  // What the screen's canvases drawn after this one show, which hides what it shows there, plain panels too; but for
  // what covers the whole screen, as a popup's dimmed backdrop.
  std::vector<ShownArea> ShownAbove(const Canvas& canvas) const;

 private:
  friend class Canvas;

  // What a hit depends on beyond the objects' own state, which their canvases' placements stand for.
  struct HitKey {
    Vec2 screen{0};
    Vec2 screenSize{0};
    std::uint64_t moves = 0;
    std::uint64_t runningChanges = 0;
    std::vector<std::pair<const Canvas*, int>> placements;

    bool operator==(const HitKey&) const = default;
  };

  void UpdateLayouts();
  void AddDraws(std::vector<CanvasDraw>& draws);
  // None while a canvas waits to be laid out or placed, so that the next hit is looked for afresh.
  std::optional<HitKey> KeyOfHit(Vec2 screen) const;

  std::optional<HitKey> _lastHitKey;
  Handle<GameObject> _lastHit;
  int _hitTestCount = 0;
  std::vector<Handle<Canvas>> _canvases;
  int _paintGenerations = 0;  // Shared, so that a graphic that moves to another canvas paints again there.
};

}  // namespace hg
