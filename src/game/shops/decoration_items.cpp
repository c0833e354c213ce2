#include "game/shops/decoration_items.h"

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace hg {

void DecorationItemTemplate::Describe(Type<DecorationItemTemplate>& type) {
  type.Field("moodModifier", &DecorationItemTemplate::_moodModifier);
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
  Destroy(&Owner());
}

void MaterialDispatcher::Add(GameObject& object) {
  if (std::ranges::any_of(_viewArgsList, [&object](const ViewArgs& args) { return args.object == &object; })) {
    LogInfo("Already added");
    return;
  }
  ViewArgs& args = _viewArgsList.emplace_back();
  args.object = &object;
  for (const Handle<Renderer>& renderer : object.GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
    args.renderers.push_back(renderer);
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
  Restore(_viewArgsList.at(index));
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
    if (args.renderers[i]) {
      args.renderers[i]->SetMaterial(args.originalMaterials[i]);
    }
  }
}

}  // namespace hg
