#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/pool.h"
#include "game/core/signals.h"
#include "game/ui/ui_element.h"
#include "game/world/input/input_manager.h"
#include "game/world/setup/game_world.h"

namespace hg {

class CustomizableItem;

class Button;
class InputAction;
class Text;

// A named view of an inspected object: its rotation in the world.
struct InspectionSideData {
  static void Describe(Type<InspectionSideData>& type);

  std::string SideName;
  Vec3 EulerAngles{0};
};

struct InspectSideClickedSignal {
  InspectionSideData side;
};

class IInspectable {
 public:
  virtual ~IInspectable() = default;
  virtual const std::vector<InspectionSideData>& InspectableSides() const = 0;
  virtual GameObject& InspectedObject() = 0;
  virtual void SetupInspectable() = 0;
  virtual void SelectSide(const InspectionSideData& side) = 0;
};

// An object that can be shown close up, with its sides.
class InspectableItem final : public Component, public IInspectable {
 public:
  static void Describe(Type<InspectableItem>& type);

  const std::vector<InspectionSideData>& InspectableSides() const override { return _sides; }
  GameObject& InspectedObject() override { return Owner(); }
  void SetupInspectable() override;
  void SelectSide(const InspectionSideData& side) override;

  Event<const InspectionSideData&> OnSideSelected;

 private:
  std::vector<InspectionSideData> _sides;
  bool _listening = false;
};

// Shows one object before the camera: dragging turns it, the wheel brings it nearer, and the screen's buttons jump to
// its sides. Only the developer tester starts an inspection.
class ItemInspectionHandler final : public Component, public IWorldSystemToGameWorld {
 public:
  static void Describe(Type<ItemInspectionHandler>& type);

  void Init() override;
  void ConstructSystem() override;
  void DeconstructSystem() override;
  void StartInspection(IInspectable& inspectable, GameObject& camera);
  void StopInspection();
  bool IsActive() const { return _isActive; }
  float CurrentZoom() const { return _currentZoom; }
  GameObject& Holder() const { return *_holder; }
  // One frame of dragging and scrolling, as the input gives them.
  void Steer(bool pressed, Vec2 pointerDelta, float scroll, float seconds);

 private:
  void OnUpdate() override;

  Handle<GameObject> _holder;
  float _rotationSpeed = 5;
  float _zoomSpeed = 5;
  float _maxZoom = 5;
  float _minZoom = 1;
  Handle<GameObject> _camera;
  InputActivation _input;
  float _currentZoom = 5;
  bool _isActive = false;
};

class InspectSideButton final : public Component {
 public:
  static void Describe(Type<InspectSideButton>& type);

  void Initialize(const InspectionSideData& side);

 private:
  void OnDisable() override;

  Handle<Button> _button;
  Handle<Text> _nameText;
  InspectionSideData _side;
};

// The inspection's screen: one button for each side.
class InspectionCanvas final : public UIElement {
 public:
  static void Describe(Type<InspectionCanvas>& type);
  InspectionCanvas();

  void Initialize() override;
  void ApplyData(const std::vector<InspectionSideData>& sides);
  void Hide() override;
  int ButtonCount() const { return static_cast<int>(_pool.InUse().size()); }

 private:
  Handle<InspectSideButton> _buttonTemplate;
  Handle<GameObject> _buttonParent;
  Pool<InspectSideButton> _pool;
};

// For developers: inspects its item before the main camera, from the console ("inspection.start" and ".stop"), with
// the buttons of its customisable's options.
class InspectionTester final : public Component {
 public:
  static void Describe(Type<InspectionTester>& type);

  void StartInspection();
  void StopInspection();

 private:
  Handle<ItemInspectionHandler> _handler;
  Handle<InspectableItem> _item;
  Handle<CustomizableItem> _customizable;
};

}  // namespace hg
