/*
 * Implements furniture templates and the swapping of materials on whole objects.
 * MaterialDispatcher records each renderer's material before replacing it, and Restore puts the
 * recorded ones back when an entry is removed or the list is cleared. Test drives a dispatcher
 * with the mouse, through a ray from the main camera.
 */
#include "game/shops/decoration_items.h"

#include "engine/base/context.h"
#include "engine/input/input_devices.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/world/camera/camera_manager.h"

namespace hg {

void DecorationItemTemplate::Describe(Type<DecorationItemTemplate>& type) {
  type.Field("moodModifier", &DecorationItemTemplate::_moodModifier);
  type.Field("statPrerequest", &DecorationItemTemplate::_statPrerequest);
}
HG_REGISTER(DecorationItemTemplate, WorldItemTemplate)
HG_REGISTER(DecorationCarpet, DecorationItemTemplate)
HG_REGISTER(DecorationChandelier, DecorationItemTemplate)
HG_REGISTER(DecorationFloorLamp, DecorationItemTemplate)
HG_REGISTER(DecorationLamp, DecorationItemTemplate)
HG_REGISTER(DecorationLampShade, DecorationItemTemplate)
HG_REGISTER(DecorationPainting, DecorationItemTemplate)
HG_REGISTER(DecorationTrinket, DecorationItemTemplate)
HG_REGISTER(DecorationVase, DecorationItemTemplate)
HG_REGISTER(EmptyDecorationItemTemplate, DecorationItemTemplate)

void DecorationItemTemplate::Dispose() {
  // Removes the whole object that carries the template, not just this component.
  Destroy(&Owner());
}

bool DecorationItemTemplate::CheckPrequisites() const {
  // A piece without conditions passes, as all_of is true for an empty list.
  return std::ranges::all_of(_statPrerequest, &StatPrerequest::CheckPrequisites);
}

void Test::Describe(Type<Test>& type) {
  type.Field("dispatchMaterial", &Test::_dispatchMaterial);
}
HG_REGISTER(Test, Component)

void Test::OnCreate() {
  // The dispatcher keeps its own pointer to the material, so a later change to _dispatchMaterial
  // would not reach it.
  _materialDispatcher = std::make_unique<MaterialDispatcher>(_dispatchMaterial);
}

void Test::OnUpdate() {
  const InputDevices& devices = Use<InputDevices>();
  // When both buttons go down in the same frame, adding wins.
  const bool add = devices.WasPressed(Key::MouseLeft);
  if (!add && !devices.WasPressed(Key::MouseRight)) {
    return;
  }
  const GameObject& camera = MainCamera().CameraObject();
  const std::optional<RaycastHit> hit = Physics::Raycast({camera.Position(), camera.Forward()}, 1000);
  if (!hit || !hit->collider) {
    return;
  }
  GameObject& object = hit->collider->Owner();
  LogInfo("{} {}", object.Name(), static_cast<const void*>(&object));
  if (add) {
    _materialDispatcher->Add(object);
  } else {
    _materialDispatcher->Remove(object);
  }
}

void MaterialDispatcher::Add(GameObject& object) {
  // A second entry would record the dispatch material as the original, and the object's real
  // materials could no longer be told from it.
  if (std::ranges::any_of(_viewArgsList, [&object](const ViewArgs& args) { return args.object == &object; })) {
    LogInfo("Already added");
    return;
  }
  ViewArgs& args = _viewArgsList.emplace_back();
  args.object = &object;
  // Inactive children are included, so that parts switched on later wear the material too.
  for (const Handle<Renderer>& renderer : object.GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
    args.renderers.push_back(renderer);
    // Read before SetMaterial replaces it. Both lists grow together, so index i in one belongs to
    // index i in the other.
    args.originalMaterials.push_back(renderer->GetMaterial());
    renderer->SetMaterial(_dispatchMaterial);
  }
}

void MaterialDispatcher::Remove(const GameObject& object) {
  const auto found =
      std::ranges::find_if(_viewArgsList, [&object](const ViewArgs& args) { return args.object == &object; });
  if (found != _viewArgsList.end()) {
    RemoveAt(static_cast<size_t>(found - _viewArgsList.begin()));
  }
}

void MaterialDispatcher::RemoveAt(size_t index) {
  // at() throws for an index out of range before anything has changed. The materials go back
  // first, since erasing the entry drops the record of them.
  Restore(_viewArgsList.at(index));
  // Later entries move down by one: after index 1 of three is removed, the old index 2 is the new
  // 1.
  _viewArgsList.erase(_viewArgsList.begin() + static_cast<std::ptrdiff_t>(index));
}

void MaterialDispatcher::Clear() {
  for (const ViewArgs& args : _viewArgsList) {
    Restore(args);
  }
  _viewArgsList.clear();
}

void MaterialDispatcher::Restore(const ViewArgs& args) {
  if (!args.object) {
    return;
  }
  for (size_t i = 0; i < args.renderers.size(); ++i) {
    // A renderer whose handle is empty is skipped, and the others keep their pairing by index.
    if (args.renderers[i]) {
      args.renderers[i]->SetMaterial(args.originalMaterials[i]);
    }
  }
}

}  // namespace hg
