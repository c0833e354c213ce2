#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace hg {

class RectTransform;

// Depth first, beginning with the parent itself. GameObject::FindDescendant finds the nearest instead.
Handle<GameObject> FindRecursive(const GameObject& parent, std::string_view name);
std::vector<Handle<GameObject>> FindRecursiveStartWith(const GameObject& parent, std::string_view prefix);

// Where a scroll view's content must stand for its child to be at the viewport's origin.
Vec2 GetSnapToPositionToBringChildIntoView(RectTransform& viewport, RectTransform& child);
Vec2 GetAnchoredSnapToPositionToBringChildIntoView(RectTransform& viewport, RectTransform& child);

}  // namespace hg
