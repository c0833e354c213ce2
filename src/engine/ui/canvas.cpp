/*
 * Turns trees of UI objects into rectangles, draw lists and pointer hits. A canvas flattens its
 * tree into nodes, parents before children, and refreshes them in stages: structure, layout,
 * placement, paint. Nodes runs the stages up to placement, so drawing and hit testing both go
 * through it. Canvases holds the enabled canvases, lays them out in the layout phase, hands their
 * draws to the render scene and asks them for hits from the top down. It also answers which parts
 * of the screen other canvases cover.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <limits>

#include "engine/assets/assets.h"
#include "engine/base/context.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/render_scene.h"
#include "engine/render/screen.h"
#include "engine/render/warm_up.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/painter.h"
#include "engine/ui/selectable.h"

namespace hg {

HG_ENUM(CanvasSpace, Overlay, Camera, World)

namespace {

class ScreenLayerNames final : public Asset {
 public:
  static void Describe(Type<ScreenLayerNames>& type) { type.Field("names", &ScreenLayerNames::names); }

  std::vector<std::string> names;
};
HG_REGISTER(ScreenLayerNames, Asset)

struct ScreenLayers {
  ScreenLayers() {
    // Without the asset the list stays empty, and Named then fails for any name.
    if (const auto asset = Load<ScreenLayerNames>("ScreenLayers")) {
      names = asset->names;
    }
  }

  // Apart by a hundred, so that a world canvas stands after every transparent material.
  static int OrderAt(std::ptrdiff_t index) { return static_cast<int>(index + 1) * 100; }

  std::vector<std::string> names;
};

constexpr Vec2 kReferenceSize{1920, 1080};
constexpr float kFocusRingGap = 6;

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.Min(), b.Min());
  return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

bool Holds(const Rect& outer, const Rect& inner) {
  return glm::all(glm::lessThanEqual(outer.Min(), inner.Min())) &&
         glm::all(glm::lessThanEqual(inner.Max(), outer.Max()));
}

bool HandlesPointer(const GameObject& object) {
  return std::ranges::any_of(object.Components(), [](const std::shared_ptr<Component>& component) {
    Component* pointer = component.get();
    return pointer->IsEnabled() && (dynamic_cast<IPressHandler*>(pointer) || dynamic_cast<IDragHandler*>(pointer) ||
                                    dynamic_cast<IHoverHandler*>(pointer));
  });
}

// The clip is tested in canvas units and the area in the node's own plane. The first graphic that
// catches the pointer has the final say, even when it answers no; the components are asked only if
// no graphic catches it.
bool IsHit(const Canvas::Node& node, Vec2 point) {
  if (!node.catchesPointer || (node.clip && !node.clip->Contains(point))) {
    return false;
  }
  const std::optional<Vec2> local = ToLocalPlane(node.toCanvas, point);
  if (!local || !node.area.Contains(*local)) {
    return false;
  }
  for (const Graphic* graphic : node.graphics) {
    if (graphic->CatchesPointer()) {
      return graphic->Covers(node.area, *local);
    }
  }
  return HandlesPointer(*node.object);
}

// Needs a node with a selectable. An image with rounded corners passes its radius on: 8 becomes 14
// with the gap of 6.
void PaintFocusRing(Painter& painter, const Canvas::Node& node) {
  const Theme& theme = Theme::Current();
  const Image* image = node.selectable->GetImage();
  BoxStyle ring = theme.focusRing;
  if (image && image->Radius() > 0) {
    ring.radius = image->Radius() + kFocusRingGap;
  }
  if (const float edge = theme.focusRingEdge.border.value_or(0); edge > 0) {
    // The edge is a wider box beneath the ring. With an edge of 2 and a ring border of 3 its
    // border is 3 + 2 * 2 = 7, which leaves 2 on either side of the ring.
    const BoxStyle under{.radius = ring.radius.value_or(0) + edge,
                         .border = ring.border.value_or(0) + 2 * edge,
                         .borderColor = theme.focusRingEdge.borderColor};
    PaintBox(painter, node.area.Grown(kFocusRingGap + edge), under);
  }
  PaintBox(painter, node.area.Grown(kFocusRingGap), ring);
}

}  // namespace

ScreenLayer ScreenLayer::Named(std::string_view name) {
  const std::vector<std::string>& names = Use<ScreenLayers>().names;
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) {
    Fail("there is no screen layer \"{}\"", name);
  }
  return {ScreenLayers::OrderAt(found - names.begin())};
}

void Codec<ScreenLayer>::Read(ScreenLayer& target, ValueRef value, Reader& /*reader*/) {
  try {
    target = ScreenLayer::Named(value.AsText());
  } catch (const Error& error) {
    value.Fail(error.what());
  }
}

// Finds the name whose order matches; an order that belongs to no name is written as null.
void Codec<ScreenLayer>::Write(const ScreenLayer& source, Writer& writer) {
  const std::vector<std::string>& names = Use<ScreenLayers>().names;
  for (std::size_t index = 0; index < names.size(); ++index) {
    if (ScreenLayers::OrderAt(static_cast<std::ptrdiff_t>(index)) == source.order) {
      writer.Text(names[index]);
      return;
    }
  }
  writer.Null();
}

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("order", &Canvas::_layer).Field("space", &Canvas::_space).Field("navigable", &Canvas::_navigable);
  type.Field("opaque", &Canvas::_isOpaque).Field("keptClear", &Canvas::_isKeptClear);
}
HG_REGISTER(Canvas, Component)

void Canvas::SetSpace(CanvasSpace space) {
  _space = space;
  // Scale, root size and root matrix depend on the space, so the whole canvas is laid out anew.
  MarkLayoutDirty();
}

// Pixels for each canvas unit. On a 1280 by 1080 screen the scales are 0.667 and 1: without a
// match the smaller wins, so the reference size fits whole; a match of 0.5 gives their geometric
// mean, 0.816. Screen sizes below 1 count as 1, since callers divide by the result.
float Canvas::ScaleFactor() const {
  if (_space == CanvasSpace::World) {
    return 1;
  }
  const Vec2 scales = glm::max(Use<Screen>().Size(), 1.0f) / kReferenceSize;
  if (_match) {
    return std::pow(scales.x, 1 - *_match) * std::pow(scales.y, *_match);
  }
  return std::min(scales.x, scales.y);
}

void Canvas::SetMatchWidthOrHeight(float match) {
  if (_match != match) {
    _match = match;
    _screenSize = Vec2(0);
    MarkLayoutDirty();
  }
}

// Puts the origin of an on-screen canvas at the screen's corner, with the root in the middle: 1280
// by 720 at a scale of 0.667 moves the root by 960 and 540 units. A world canvas keeps its own
// origin.
Mat4 Canvas::RootMatrix() const {
  Mat4 matrix(1);
  if (_space != CanvasSpace::World) {
    matrix[3] = Vec4(Use<Screen>().Size() / (2 * ScaleFactor()), 0, 1);
  }
  return matrix;
}

// Nodes keep plain pointers to graphics, so a change of objects or components that is not marked
// leaves them stale.
void Canvas::MarkStructureDirty() {
  _structureDirty = true;
}

void Canvas::OnEnable() {
  MarkStructureDirty();
  Use<Canvases>()._canvases.push_back(this);
}

// A canvas out of sight holds none of the pictures it drew.
void Canvas::OnDisable() {
  std::erase(Use<Canvases>()._canvases, this);
  _nodes.clear();
  _drawList.Clear();
}

void Canvas::FitToScreen() {
  if (const Vec2 size = Use<Screen>().Size(); size != _screenSize) {
    _screenSize = size;
    _layoutDirty = true;
  }
  GameObject& object = Owner();
  const Vec3 centre(_screenSize / 2.0f, 0);
  // Divides out the parent's scale: under a parent of scale 2, a factor of 1 becomes a local scale
  // of 0.5.
  const Vec3 scale = Vec3(ScaleFactor()) / (object.Parent() ? object.Parent()->WorldScale() : Vec3(1));
  if (object.Position() != centre || object.LocalScale() != scale || object.Rotation() != Quat(1, 0, 0, 0)) {
    object.SetLocalScale(scale);
    object.SetRotation(Quat(1, 0, 0, 0));
    object.SetPosition(centre);
  }
}

// Brings nodes and rectangles up to date. A changed structure or layout runs the whole pass;
// changed rectangles alone take Update instead. Calls made from inside a pass return at once.
void Canvas::UpdateLayout() {
  if (_isLayingOut) {
    return;
  }
  const bool isOnScreen = _space != CanvasSpace::World;
  if (isOnScreen) {
    FitToScreen();
  }
  // Nothing reports changes to a canvas that is switched off.
  const bool isWhole = _structureDirty || _layoutDirty || !IsActiveAndEnabled();
  if (!isWhole && !_rectsDirty) {
    return;
  }
  _isLayingOut = true;
  // Runs on a throw as well, so the canvas does not stay locked. Marks set during the pass are
  // cleared with the rest.
  const ScopeExit done([this] {
    _isLayingOut = _structureDirty = _layoutDirty = _rectsDirty = false;
    _placementDirty = true;
  });
  if (_structureDirty && IsActiveAndEnabled()) {
    _nodes.clear();
    Raised raised;
    Collect(Owner(), -1, raised);
    _raisedBegin = static_cast<int>(_nodes.size());
    // Each stays a whole subtree of its own, after the rest; one raised within another follows it.
    for (std::size_t i = 0; i < raised.size(); ++i) {
      Collect(*raised[i].first, raised[i].second, raised);
    }
  }
  RectTransform& root = RectOf(*this);
  if (isOnScreen) {
    root._pivot.reset();
  }
  const std::optional<Vec2> size = isOnScreen ? std::optional(_screenSize / ScaleFactor()) : std::nullopt;
  if (isWhole) {
    LayoutPass::Run(root, size);
    // A new number, drawn from a counter that the canvases share, matches no painted graphic, so
    // all of them are painted afresh, even one that came from another canvas.
    _paintGeneration = ++Use<Canvases>()._paintGenerations;
  } else {
    LayoutPass::Update(root, size);
  }
  ++_layoutCount;
}

// Appends the object and its subtree depth first. For A with children B and D, where B holds C,
// the nodes are A, B, C, D and their ends 4, 3, 3, 4, so `end` leads past a subtree to the next
// sibling. Raised children are put aside with their parent's index, from which Place still takes
// clip and opacity.
void Canvas::Collect(GameObject& object, int parent, Raised& raised) {
  Node node;
  node.object = &object;
  node.parent = parent;
  node.rect = &RectOf(object);
  for (const std::shared_ptr<Component>& component : object.Components()) {
    auto* part = dynamic_cast<UiComponent*>(component.get());
    if (!part || !part->IsActiveAndEnabled()) {
      continue;
    }
    part->_paintedBy = this;
    if (auto* graphic = dynamic_cast<Graphic*>(part)) {
      node.graphics.push_back(graphic);
    } else if (auto* selectable = dynamic_cast<Selectable*>(part)) {
      node.selectable = selectable;
    } else if (auto* group = dynamic_cast<CanvasGroup*>(part)) {
      node.group = group;
    } else if (auto* mask = dynamic_cast<Mask*>(part)) {
      node.mask = mask;
    }
  }

  const int index = static_cast<int>(_nodes.size());
  _nodes.push_back(std::move(node));
  for (int i = 0; i < object.ChildCount(); ++i) {
    GameObject& child = object.Child(i);
    // An inactive child needs its rectangle too: that is what reports its activation.
    RectOf(child);
    if (!child.IsActiveInHierarchy() || child.GetComponent<Canvas>()) {
      continue;
    }
    if (RectOf(child).IsDrawnOnTop()) {
      raised.emplace_back(&child, index);
    } else {
      Collect(child, index, raised);
    }
  }
  // By index, as the nodes added since may have moved the vector's elements.
  _nodes[index].end = static_cast<int>(_nodes.size());
}

std::span<const Canvas::Node> Canvas::Nodes() {
  UpdateLayout();
  // While no object anywhere has moved, none of these has; new nodes take their poses all the same.
  const std::uint64_t moves = GameObject::LocalMoves();
  const bool mayHaveMoved = std::exchange(_movesTaken, moves) != moves || _placementDirty;
  // TakeMoves stands first because it also copies the poses; were the flag tested first, new nodes
  // would be placed without them.
  if ((mayHaveMoved && TakeMoves()) || _placementDirty) {
    Place();
    ++_placementCount;
    _placementDirty = false;
    _paintDirty = true;
  }
  return _nodes;
}

bool Canvas::TakeMoves() {
  bool moved = false;
  // The root is skipped: RootMatrix places it, not its pose. The loop goes on after a difference,
  // since the rest need their poses too.
  for (size_t i = 1; i < _nodes.size(); ++i) {
    Node& node = _nodes[i];
    const GameObject& object = *node.object;
    if (node.position != object.LocalPosition() || node.rotation != object.LocalRotation() ||
        node.scale != object.LocalScale()) {
      node.position = object.LocalPosition();
      node.rotation = object.LocalRotation();
      node.scale = object.LocalScale();
      moved = true;
    }
  }
  return moved;
}

// One pass is enough because a parent stands before its children, raised ones included. Clips are
// kept in canvas units.
void Canvas::Place() {
  for (Node& node : _nodes) {
    const Node* parent = node.parent < 0 ? nullptr : &_nodes[node.parent];
    node.area = node.rect->Area();
    node.toCanvas = parent ? parent->toCanvas * ComposeMatrix(node.position, node.rotation, node.scale) : RootMatrix();
    node.opacity = parent ? parent->opacity : 1;
    node.catchesPointer = !parent || parent->catchesPointer;
    node.clip = parent ? parent->clip : std::nullopt;
    node.hidesCut = parent && parent->hidesCut;
    // A mask cuts what lies under its object, not the object itself.
    if (parent && parent->mask) {
      const Rect window = BoundsOf(parent->toCanvas, parent->area);
      node.clip = node.clip ? Intersection(*node.clip, window) : window;
      node.hidesCut |= parent->mask->ShowsOnlyWhole();
    }
    if (node.group) {
      node.opacity *= node.group->Alpha();
      node.catchesPointer &= node.group->CatchesPointer() && node.group->Alpha() > 0;
    }
    // `hidesCut` starts at a mask, which sets the clip too, so the clip is there to read. Zero
    // opacity passes on to the children as well.
    if (node.hidesCut && !node.graphics.empty() && !Holds(*node.clip, BoundsOf(node.toCanvas, node.area))) {
      node.opacity = 0;
    }
    node.isDimmed = (parent && parent->isDimmed) || (node.selectable && node.selectable->IsDimmed());
  }
}

// Searches from the last node back, since what is painted later lies on top. World canvases answer
// nothing.
GameObject* Canvas::HitTest(Vec2 screen) {
  if (_space == CanvasSpace::World) {
    return nullptr;
  }
  const Vec2 point = screen / ScaleFactor();
  const std::span<const Node> nodes = Nodes();
  const auto hit = std::find_if(nodes.rbegin(), nodes.rend(), [point](const Node& node) { return IsHit(node, point); });
  return hit == nodes.rend() ? nullptr : hit->object.Get();
}

CanvasDraw Canvas::Draw() {
  const bool isInWorld = _space == CanvasSpace::World;
  // Nodes must be called before the flag is read, as it may set it. With nothing changed, the list
  // painted last is kept.
  if (!Nodes().empty() && std::exchange(_paintDirty, false)) {
    _drawList.Clear();
    Painter painter(_drawList, ScaleFactor(), isInWorld);
    Paint(painter, 0);
    for (int raised = _raisedBegin; raised < std::ssize(_nodes); raised = _nodes[raised].end) {
      Paint(painter, raised);
    }
    // Last, so that no neighbour covers it.
    const auto focused = std::ranges::find(_nodes, Use<UiInput>().Focused(), &Node::selectable);
    // A null focus would match a node without a selectable, hence the last test.
    if (Use<UiInput>().IsFocusVisible() && focused != _nodes.end() && focused->selectable) {
      // The clip is widened by the ring's own reach, so that a mask does not cut the ring of a
      // control at its edge: a gap of 6 and an edge of 2 make 8.
      const float reach = kFocusRingGap + Theme::Current().focusRingEdge.border.value_or(0);
      _drawList.SetClip(focused->clip ? std::optional(focused->clip->Grown(reach)) : std::nullopt);
      painter.Begin({focused->toCanvas, focused->opacity});
      PaintFocusRing(painter, *focused);
    }
  }
  const Mat4 toScreen = ComposeMatrix(Vec3(0), Quat(1, 0, 0, 0), Vec3(ScaleFactor(), ScaleFactor(), 1));
  // Nodes are in canvas units from the corner, so scaling alone brings them to the screen. The
  // draw points at `_drawList`, whose content lasts until the canvas paints again or is disabled.
  return {&_drawList, _space, isInWorld ? Owner().WorldMatrix() : toScreen, _layer.order, Owner().Layer(), _isOpaque};
}

void Canvas::DrawAhead(std::vector<Handle<GameObject>> shown) {
  Use<WarmUp>().Add(Life(), [this, shown = std::move(shown)](const std::function<void(const CanvasDraw&)>& draw) {
    std::vector<Handle<GameObject>> raised;
    // Whatever happens while they are up, they go down again.
    const ScopeExit lower([&raised] {
      for (auto object = raised.rbegin(); object != raised.rend(); ++object) {
        if (*object) {
          (*object)->SetActive(false);
        }
      }
    });
    for (const Handle<GameObject>& object : shown) {
      if (object && !object->IsActiveSelf()) {
        object->SetActive(true);
        raised.push_back(object);
      }
    }
    // Asked after raising, since one of the objects may hold this canvas. The draw has to be used
    // before they go down, because OnDisable clears the list.
    if (IsActiveAndEnabled()) {
      draw(Draw());
    }
  });
}

// An invisible node hides its subtree, as opacity multiplies downwards; a node outside its clip
// skips just its own graphics, because its children may still reach inside.
void Canvas::Paint(Painter& painter, int index) {
  const Node& node = _nodes[index];
  if (node.opacity <= 0) {
    return;
  }
  if (!node.clip || node.clip->Overlaps(BoundsOf(node.toCanvas, node.area))) {
    for (Graphic* graphic : node.graphics) {
      PaintGraphic(painter, *graphic, node);
    }
  }
  for (int child = index + 1; child < node.end; child = _nodes[child].end) {
    Paint(painter, child);
  }
  if (node.mask) {
    // The overlay comes after the children and lies over them, with the clip of the mask's own
    // node and not the window it cuts.
    _drawList.SetClip(node.clip);
    painter.Begin({node.toCanvas, node.opacity, node.isDimmed ? Theme::Current().disabledWash : Color::Clear()});
    node.mask->PaintOverlay(painter, node.area);
  }
}

// Paints a graphic into a list of its own and reuses that until placement, area or generation
// changes or a repaint is due. The clip is set outside that list, so a changed clip alone needs no
// new painting.
void Canvas::PaintGraphic(Painter& painter, Graphic& graphic, const Node& node) {
  const Color wash = node.selectable ? node.selectable->Wash() : Color::Clear();
  const Painter::Placement placement{node.toCanvas, node.opacity, node.isDimmed ? Theme::Current().disabledWash : wash};
  std::unique_ptr<PaintedGraphic>& painted = graphic._painted;
  // Cleared before painting, so that a request made during Paint is kept for the next time.
  const bool isDue = std::exchange(graphic._isPaintDue, false);
  if (!painted || isDue || painted->generation != _paintGeneration || painted->placement != placement ||
      painted->area != node.area) {
    if (!painted) {
      painted = std::make_unique<PaintedGraphic>();
    }
    painted->placement = placement;
    painted->area = node.area;
    // Stays 0 until Paint has returned, so a graphic that threw is painted again.
    painted->generation = 0;
    painted->list.Clear();
    painter.Into(painted->list);
    const ScopeExit back([&painter, this] { painter.Into(_drawList); });
    painter.Begin(placement);
    graphic.Paint(painter, node.area);
    painted->generation = _paintGeneration;
  }
  _drawList.SetClip(node.clip);
  _drawList.Append(painted->list);
}

namespace {

// Where a world canvas's rectangle stands on the screen, or none when any of it is behind the camera.
std::optional<Rect> SeenFrom(const Camera& camera, const Mat4& toWorld, const Rect& area) {
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const Vec2& corner : {area.Min(), area.Max(), Vec2(area.x, area.Max().y), Vec2(area.Max().x, area.y)}) {
    const Vec3 point = camera.WorldToScreenPoint(Vec3(toWorld * Vec4(corner, 0, 1)));
    if (point.z <= 0) {
      return std::nullopt;
    }
    low = glm::min(low, Vec2(point));
    high = glm::max(high, Vec2(point));
  }
  return Rect::FromCorners(low, high);
}

}  // namespace

// An overlap is allowed only when the area is a surface that holds the whole place; a surface
// under just part of it counts as hidden.
bool HidesNothing(std::span<const ShownArea> shown, const Rect& screen) {
  return std::ranges::none_of(shown, [&screen](const ShownArea& area) {
    return area.screen.Overlaps(screen) && !(area.isSurface && Holds(area.screen, screen));
  });
}

// Finds a shift of `place` that stays on screen and hides nothing. Columns are tried at 0, -1, 1,
// -2, 2 times `sideStep`, and within each the distance grows by `step` both ways, so a vertical
// shift is preferred to a sideways one. Both steps must be above 0, or the loops may not end.
std::optional<Vec2> ShiftClear(std::span<const ShownArea> shown, const Rect& place, const Rect& screen, float step,
                               float sideStep) {
  for (int turn = 0; (turn + 1) / 2 * sideStep < screen.width; ++turn) {
    const float side = static_cast<float>(turn % 2 == 1 ? -(turn + 1) / 2 : turn / 2) * sideStep;
    for (float distance = 0; distance < screen.height; distance += step) {
      for (const float rise : {distance, -distance}) {
        const Rect moved = Rect::At(place.Min() + Vec2(side, rise), place.Size());
        const bool onScreen = moved.x >= screen.x && moved.Max().x <= screen.Max().x && moved.y >= screen.y &&
                              moved.Max().y <= screen.Max().y;
        if (onScreen && HidesNothing(shown, moved)) {
          return Vec2(side, rise);
        }
      }
    }
  }
  return std::nullopt;
}

Canvases::Canvases() {
  App().On(Phase::Layout).Subscribe(this, &Canvases::UpdateLayouts);
  Use<RenderScene>().CollectingCanvases.Subscribe(this, &Canvases::AddDraws);
}

// Overlay canvases come after all the others, whatever their order; equal ones keep the order in
// which they were enabled.
std::vector<Handle<Canvas>> Canvases::InDrawOrder() const {
  std::vector<Handle<Canvas>> canvases = _canvases;
  std::ranges::stable_sort(canvases, {}, [](const Handle<Canvas>& canvas) {
    return std::pair(canvas->Space() == CanvasSpace::Overlay, canvas->SortOrder());
  });
  return canvases;
}

std::vector<Handle<Canvas>> Canvases::InSight() const {
  std::vector<Handle<Canvas>> shown = InDrawOrder();
  std::erase_if(shown, [](const Handle<Canvas>& canvas) { return canvas->Space() == CanvasSpace::World; });
  const auto cover =
      std::find_if(shown.rbegin(), shown.rend(), [](const Handle<Canvas>& canvas) { return canvas->IsOpaque(); });
  if (cover != shown.rend()) {
    // `base` stands one past the canvas found, so `prev` keeps the cover itself: A, opaque B, C
    // leaves B and C.
    shown.erase(shown.begin(), std::prev(cover.base()));
  }
  return shown;
}

// Gathers the screen areas of visible graphics on overlay canvases drawn after this one. A node
// that covers the whole screen is left out, and a canvas that is not enabled gets an empty list.
std::vector<ShownArea> Canvases::ShownAbove(const Canvas& canvas) const {
  std::vector<ShownArea> shown;
  const Rect screen = Rect::At(Vec2(0), Use<Screen>().Size());
  const std::vector<Handle<Canvas>> canvases = InDrawOrder();
  const auto own = std::ranges::find(canvases, &canvas, &Handle<Canvas>::Get);
  for (auto each = own == canvases.end() ? own : std::next(own); each != canvases.end(); ++each) {
    const Handle<Canvas>& above = *each;
    if (above->Space() != CanvasSpace::Overlay) {
      continue;
    }
    const float scale = above->ScaleFactor();
    for (const Canvas::Node& node : above->Nodes()) {
      const Rect bounds = BoundsOf(node.toCanvas, node.area);
      const Rect visible = node.clip ? Intersection(bounds, *node.clip) : bounds;
      const Rect onScreen = Rect::At(visible.Min() * scale, visible.Size() * scale);
      if (node.opacity <= 0 || visible.width <= 0 || visible.height <= 0 || Holds(onScreen, screen)) {
        continue;
      }
      if (std::ranges::any_of(node.graphics, [](const Graphic* graphic) { return graphic->Alpha() > 0; })) {
        shown.push_back({onScreen, false});
      }
    }
  }
  return shown;
}

std::vector<ShownArea> Canvases::ShownBeneath(const Canvas& canvas) const {
  std::vector<ShownArea> shown;
  const Handle<Camera> camera = Camera::Main();
  for (const Handle<Canvas>& beneath : InDrawOrder()) {
    if (beneath.Get() == &canvas) {
      break;
    }
    if (beneath->Space() == CanvasSpace::World) {
      // A world canvas counts as a single rectangle, its root's, and only if it is to be kept
      // clear.
      const std::span<const Canvas::Node> nodes =
          beneath->IsKeptClear() && camera ? beneath->Nodes() : std::span<const Canvas::Node>();
      const std::optional<Rect> seen =
          nodes.empty() ? std::nullopt
                        : SeenFrom(*camera, beneath->Owner().WorldMatrix(), BoundsOf(nodes[0].toCanvas, nodes[0].area));
      if (seen) {
        shown.push_back({*seen, false});
      }
      continue;
    }
    if (beneath->Space() != CanvasSpace::Overlay) {
      continue;
    }
    if (beneath->IsOpaque()) {
      // An opaque canvas hides what was gathered so far.
      shown.clear();
    }
    const float scale = beneath->ScaleFactor();
    for (const Canvas::Node& node : beneath->Nodes()) {
      const Rect bounds = BoundsOf(node.toCanvas, node.area);
      const Rect visible = node.clip ? Intersection(bounds, *node.clip) : bounds;
      if (node.opacity <= 0 || visible.width <= 0 || visible.height <= 0) {
        continue;
      }
      for (const Graphic* graphic : node.graphics) {
        if (graphic->Alpha() > 0) {
          shown.push_back({Rect::At(visible.Min() * scale, visible.Size() * scale), graphic->IsSurface()});
        }
      }
    }
  }
  return shown;
}

// Reuses the last answer while the point, screen size, moves, running changes and placements are
// the same. There is no key while a canvas is unsettled, and a missing key never counts as a
// match.
GameObject* Canvases::HitTest(Vec2 screen) {
  if (_lastHitKey && _lastHitKey == KeyOfHit(screen)) {
    return _lastHit.Get();
  }
  ++_hitTestCount;
  _lastHit = nullptr;
  const std::vector<Handle<Canvas>> canvases = InDrawOrder();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend() && !_lastHit; ++canvas) {
    _lastHit = (*canvas)->HitTest(screen);
  }
  // Taken after the test, which lays out and places what waited.
  _lastHitKey = KeyOfHit(screen);
  return _lastHit.Get();
}

std::optional<Canvases::HitKey> Canvases::KeyOfHit(Vec2 screen) const {
  HitKey key{.screen = screen,
             .screenSize = Use<Screen>().Size(),
             .moves = GameObject::LocalMoves(),
             .runningChanges = Component::RunningChanges()};
  for (const Handle<Canvas>& canvas : _canvases) {
    if (!canvas->IsSettled()) {
      return std::nullopt;
    }
    key.placements.emplace_back(canvas.Get(), canvas->PlacementCount());
  }
  return key;
}

void Canvases::UpdateLayouts() {
  for (const Handle<Canvas>& canvas : _canvases) {
    Guarded([&canvas] { canvas->UpdateLayout(); });
  }
}

void Canvases::AddDraws(std::vector<CanvasDraw>& draws) {
  for (const Handle<Canvas>& canvas : InDrawOrder()) {
    draws.push_back(canvas->Draw());
  }
}

}  // namespace hg
