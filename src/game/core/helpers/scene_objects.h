#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace hg {

class PropertyBlock;
class RectTransform;
enum class FilterMode;

// Depth first, beginning with the parent itself. GameObject::FindDescendant finds the nearest instead.
Handle<GameObject> FindRecursive(const GameObject& parent, std::string_view name);
std::vector<Handle<GameObject>> FindRecursiveStartWith(const GameObject& parent, std::string_view prefix);

// Where a scroll view's content must stand for its child to be at the viewport's origin.
Vec2 GetSnapToPositionToBringChildIntoView(RectTransform& viewport, RectTransform& child);
Vec2 GetAnchoredSnapToPositionToBringChildIntoView(RectTransform& viewport, RectTransform& child);

// Also clamps the texture. Does nothing when the material has none of that name. Nothing needs it yet.
void SetTextureFilterMode(const PropertyBlock& material, std::string_view propertyName, FilterMode filterMode);

}  // namespace hg
