/*
 * Shows an item close up in front of a camera. The handler hangs the item on a holder placed along
 * the camera's view; dragging turns the holder, and scrolling moves it nearer or farther. The side
 * buttons on the canvas raise a signal, and an item that has been set up answers it by turning to
 * that side's angles. StartInspection supplies the camera, without which steering does nothing,
 * and StopInspection closes the canvas and gives the input group back. The tester and its console
 * commands drive all this.
 */
#include "game/town/inspection/inspection.h"

#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/console/console.h"
#include "engine/input/input_action.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/character_panel/customize/color_picker.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/input/inputs.h"

namespace hg {

void InspectionSideData::Describe(Type<InspectionSideData>& type) {
  type.Field("SideName", &InspectionSideData::SideName).Field("EulerAngles", &InspectionSideData::EulerAngles);
}

void InspectableItem::Describe(Type<InspectableItem>& type) {
  type.Field("InspectableSides", &InspectableItem::_sides);
}
HG_REGISTER(InspectableItem, Component)

void InspectableItem::SetupInspectable() {
  // The exchange returns the old value, so only the first call subscribes. An item inspected twice
  // would otherwise handle each click twice.
  if (std::exchange(_listening, true)) {
    return;
  }
  Signals().SubscribeTo<InspectSideClickedSignal>(
      this, [this](const InspectSideClickedSignal& signal) { SelectSide(signal.side); });
}

void InspectableItem::SelectSide(const InspectionSideData& side) {
  Owner().SetEulerAngles(side.EulerAngles);
  // Raised after the turn, so listeners find the item already facing the new side.
  OnSideSelected.Raise(side);
}

void ItemInspectionHandler::Describe(Type<ItemInspectionHandler>& type) {
  using Handler = ItemInspectionHandler;
  type.Field("holder", &Handler::_holder).Field("rotationSpeed", &Handler::_rotationSpeed);
  type.Field("zoomSpeed", &Handler::_zoomSpeed)
      .Field("maxZoom", &Handler::_maxZoom)
      .Field("minZoom", &Handler::_minZoom);
}
HG_REGISTER(ItemInspectionHandler, Component, IWorldSystemToGameWorld)

void ItemInspectionHandler::Init() {
  _holder->SetRotation(Quat(1, 0, 0, 0));
}

void ItemInspectionHandler::ConstructSystem() {
  _currentZoom = _maxZoom;
}

void ItemInspectionHandler::DeconstructSystem() {
  // Gives the input group back even if the system is taken down in the middle of an inspection.
  _input.Close();
}

void ItemInspectionHandler::StartInspection(IInspectable& inspectable, GameObject& camera) {
  _camera = &camera;
  // Zoom is a distance from the camera, so _maxZoom is the farthest point, and the item starts
  // there.
  _holder->SetPosition(camera.Position() + camera.Forward() * _maxZoom);
  inspectable.SetupInspectable();
  inspectable.InspectedObject().SetParent(_holder.Get());
  // After the parenting, so that zero means the holder's own position. Turning the holder then
  // spins the item in place instead of swinging it around.
  inspectable.InspectedObject().SetLocalPosition(Vec3(0));
  // Starts on the first side listed. An item with no sides keeps the rotation it has.
  if (!inspectable.InspectableSides().empty()) {
    inspectable.SelectSide(inspectable.InspectableSides().front());
  }
  if (const Handle<InspectionCanvas> canvas = UI().OpenUI<InspectionCanvas>(UIIDs::kInspectionCanvas)) {
    canvas->ApplyData(inspectable.InspectableSides());
  }
  // The pointer's group is held while something is inspected, not for the whole visit, which would hold the player.
  if (!_input.IsOpen()) {
    // Opened only when closed, so starting on another item without a stop in between does not take
    // the group twice.
    _input.Open(ActionMapGroups::kUIPanelGroup);
  }
  _isActive = true;
}

void ItemInspectionHandler::StopInspection() {
  UI().CloseUI(UIIDs::kInspectionCanvas);
  _input.Close();
  _isActive = false;
}

void ItemInspectionHandler::OnUpdate() {
  // While the pointer is over the UI both dragging and scrolling are ignored, so pressing a side
  // button does not turn the item as well.
  if (!_isActive || Use<UiInput>().IsPointerOverUI()) {
    return;
  }
  auto& ui = GetInputs().UI;
  Steer(ui.Click.IsPressed(), ui.PointerDelta.ReadVector(), ui.ScrollWheel_Normalized.ReadVector().y, Time::Delta());
}

void ItemInspectionHandler::Steer(bool pressed, Vec2 pointerDelta, float scroll, float seconds) {
  if (!_camera) {
    return;
  }
  if (pressed) {
    // Both turns in the world, the one about the camera's up axis last.
    const Quat horizontal = AngleAxis(-pointerDelta.x * _rotationSpeed, _camera->Up());
    const Quat vertical = AngleAxis(pointerDelta.y * _rotationSpeed, _camera->Right());
    // The new turns are multiplied on the left, so they act about the camera's axes and not the
    // item's: a drag to the right turns it the same way on screen however it already lies.
    _holder->SetRotation(horizontal * vertical * _holder->Rotation());
  }
  // Scrolling up brings the item nearer. With a speed of 2 and limits of 1 and 3, a scroll of 1
  // over 0.1 seconds takes 3 to 2.8. _minZoom must not exceed _maxZoom, as std::clamp is undefined
  // then.
  _currentZoom = std::clamp(_currentZoom - scroll * _zoomSpeed * seconds, _minZoom, _maxZoom);
  // Placed again on each call, even with no input, so the item follows a camera that moves.
  _holder->SetPosition(_camera->Position() + _camera->Forward() * _currentZoom);
}

void InspectSideButton::Describe(Type<InspectSideButton>& type) {
  type.Field("button", &InspectSideButton::_button).Field("nameText", &InspectSideButton::_nameText);
}
HG_REGISTER(InspectSideButton, Component)

void InspectSideButton::Initialize(const InspectionSideData& side) {
  _side = side;
  _nameText->SetText(side.SideName);
  // Buttons come from a pool and are initialized again; without this a reused one could raise its
  // signal twice for one click.
  _button->Clicked.Unsubscribe(this);
  _button->Clicked.Subscribe(this, [this] { Signals().Raise(InspectSideClickedSignal{_side}); });
}

void InspectSideButton::OnDisable() {
  // A button switched off stops listening; Initialize subscribes it again when it is next used.
  _button->Clicked.Unsubscribe(this);
}

void InspectionCanvas::Describe(Type<InspectionCanvas>& type) {
  type.Field("buttonTemplate", &InspectionCanvas::_buttonTemplate)
      .Field("buttonParent", &InspectionCanvas::_buttonParent);
}
HG_REGISTER(InspectionCanvas, UIElement)

InspectionCanvas::InspectionCanvas() : UIElement(UIIDs::kInspectionCanvas, UIType::Panel, {.freesPointer = true}) {}

void InspectionCanvas::Initialize() {
  _pool = Pool<InspectSideButton>(_buttonTemplate, _buttonParent);
}

void InspectionCanvas::ApplyData(const std::vector<InspectionSideData>& sides) {
  for (const InspectionSideData& side : sides) {
    _pool.Get()->Initialize(side);
  }
}

void InspectionCanvas::Hide() {
  // ApplyData only adds buttons, so they are returned here, before the canvas goes, and the next
  // opening does not begin with the last item's sides.
  _pool.ReleaseAll();
  UIElement::Hide();
}

void InspectionTester::Describe(Type<InspectionTester>& type) {
  type.Field("handler", &InspectionTester::_handler).Field("item", &InspectionTester::_item);
  type.Field("customizable", &InspectionTester::_customizable);
  type.Method("StartInspection", &InspectionTester::StartInspection);
  type.Method("StopInspection", &InspectionTester::StopInspection);
}
HG_REGISTER(InspectionTester, Component)

void InspectionTester::StartInspection() {
  Camera& camera = MainCamera().Cam();
  camera.backgroundColor = Color(0, 0, 0, 1);
  camera.clear = CameraClear::SolidColor;
  _handler->StartInspection(*_item, camera.Owner());
  // Customizing is optional: without a customizable the item is inspected with the side buttons
  // alone.
  if (_customizable) {
    if (const auto canvas = UI().OpenUI<CustomizationCanvas>(UIIDs::kCustomizationCanvas)) {
      canvas->ApplyData(_customizable->CustomizationOptions());
    }
  }
}

void InspectionTester::StopInspection() {
  _handler->StopInspection();
  UI().CloseUI(UIIDs::kCustomizationCanvas);
}

// Nothing in the game starts an inspection; developers do, at a place that has the tester.
HG_CONSOLE_COMMANDS(Inspection) {
  // Looks for the tester each time a command runs, not when the commands are registered, because
  // it belongs to the scene he is in at that moment.
  const auto tester = [] {
    const Handle<InspectionTester> found = Use<Scenes>().FindComponent<InspectionTester>();
    if (!found) {
      Fail("Nothing here can be inspected.");
    }
    return found;
  };
  console.Command("inspection.start", "shows this place's inspectable item close up",
                  [tester] { tester()->StartInspection(); });
  console.Command("inspection.stop", "ends the inspection", [tester] { tester()->StopInspection(); });
}

}  // namespace hg
