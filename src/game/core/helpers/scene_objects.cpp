/*
 * Searches object trees by name, works out scroll positions and sets texture sampling. The exact
 * search is built on the prefix search.
 */
#include "game/core/helpers/scene_objects.h"

#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"

namespace hg {

// An exact match is also a prefix match, so the first candidate with the full name wins: "Card"
// passes over "Card1". The whole tree is visited even when the match comes early.
Handle<GameObject> FindRecursive(const GameObject& parent, std::string_view name) {
  const std::vector<Handle<GameObject>> candidates = FindRecursiveStartWith(parent, name);
  const auto found = std::ranges::find(candidates, name, &GameObject::Name);
  return found == candidates.end() ? Handle<GameObject>() : *found;
}

std::vector<Handle<GameObject>> FindRecursiveStartWith(const GameObject& parent, std::string_view prefix) {
  std::vector<Handle<GameObject>> found;
  parent.Visit([&](GameObject& object) {
    if (object.Name().starts_with(prefix)) {
      found.push_back(&object);
    }
  });
  return found;
}

Vec2 GetSnapToPositionToBringChildIntoView(RectTransform& viewport, RectTransform& child) {
  // The layout is rebuilt first so that the positions read next are current.
  child.RebuildLayout();
  return -Vec2(viewport.Owner().LocalPosition() + child.Owner().LocalPosition());
}

Vec2 GetAnchoredSnapToPositionToBringChildIntoView(RectTransform& viewport, RectTransform& child) {
  // Asks for no layout rebuild itself. A viewport at y 10 and a child at y -300 give 290.
  return -(viewport.AnchoredPosition() + child.AnchoredPosition());
}

void SetTextureFilterMode(const PropertyBlock& material, std::string_view propertyName, FilterMode filterMode) {
  if (const std::shared_ptr<Texture> texture = material.GetTexture(propertyName)) {
    // The texture is changed itself, so everything else that shares it changes too.
    texture->filterMode = filterMode;
    texture->wrapMode = WrapMode::Clamp;
  }
}

}  // namespace hg
