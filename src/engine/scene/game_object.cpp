/*
 * Keeps the tree of objects, their poses and their activity. Owning pointers sit in the parent's
 * child list or the scene's root list, and a change of parent is a Detach followed by a Place.
 * Setters store local poses and mark the subtree as moved; the world pose is worked out when it is
 * next read, parents first. Activity spreads down as flags, and then the affected components are
 * refreshed. Hooks may change the tree, so they are called from lists of handles gathered
 * beforehand.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <deque>

#include "engine/reflect/type.h"
#include "engine/scene/scenes.h"

namespace hg {

// The pose is described in local terms, and "active" is the object's own switch, not its state in
// the hierarchy.
void GameObject::Describe(Type<GameObject>& type) {
  type.Property("position", &GameObject::LocalPosition, &GameObject::SetLocalPosition);
  type.Property("rotation", &GameObject::LocalEuler, &GameObject::SetLocalEuler);
  type.Property("scale", &GameObject::LocalScale, &GameObject::SetLocalScale);
  type.Property("active", &GameObject::IsActiveSelf, &GameObject::SetActive);
  type.Method("SetActive", &GameObject::SetActive);
}
HG_REGISTER(GameObject)

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() {
  EndLife();
}

Handle<GameObject> GameObject::Create(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
  GameObject& object = Place(std::move(owned), parent, &Use<Scenes>().Active());
  object._layer = parent ? parent->_layer : 0;
  // A new object starts out inactive in the hierarchy. This takes on the parent's state, so that
  // components added later come to life at once.
  object.RefreshActivity();
  if (parent) {
    parent->NotifyChildrenChanged();
  }
  return &object;
}

void GameObject::SetLayerOfTree(int layer) {
  _layer = layer;
  for (const std::unique_ptr<GameObject>& child : _children) {
    child->SetLayerOfTree(layer);
  }
}

std::string GameObject::Path() const {
  return _parent ? _parent->Path() + "/" + _name : _name;
}

Scene* GameObject::GetScene() const {
  return _parent ? _parent->GetScene() : _scene;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf != active) {
    _activeSelf = active;
    RefreshActivity();
  }
}

bool GameObject::IsBeingDestroyed() const {
  return _doomed || (_parent && _parent->IsBeingDestroyed());
}

void GameObject::RefreshActivity() {
  // Every flag is set before any hook runs, so that hooks see the whole tree in its new state.
  std::vector<Handle<Component>> affected;
  // An object at the top of a scene counts as having an active parent. The root of a template has
  // neither parent nor scene, so its whole tree stays inactive and no hooks run.
  UpdateActiveFlags(_parent ? _parent->_activeInHierarchy : _scene != nullptr, affected);
  for (const Handle<Component>& component : affected) {
    // A hook run earlier in this loop may have ended the life of a component further on.
    if (component) {
      component->Refresh();
    }
  }
}

void GameObject::UpdateActiveFlags(bool parentActive, std::vector<Handle<Component>>& affected) {
  const bool active = parentActive && _activeSelf;
  // What lies below depends on this flag and its own switches, so an unchanged flag ends the walk.
  // A child switched off by itself stays off when its parent turns on, and its subtree is skipped.
  if (std::exchange(_activeInHierarchy, active) == active) {
    return;
  }
  for (const std::shared_ptr<Component>& component : _components) {
    affected.emplace_back(component.get());
  }
  for (const std::unique_ptr<GameObject>& child : _children) {
    child->UpdateActiveFlags(active, affected);
  }
}

GameObject& GameObject::Root() {
  return _parent ? _parent->Root() : *this;
}

GameObject::Owned* GameObject::Siblings() const {
  if (_parent) {
    return &_parent->_children;
  }
  return _scene ? &_scene->_roots : nullptr;
}

// Must not be called on the root of a template, which has no sibling list. The index is looked up
// while the links still stand. The result is the sole owner: dropping it destroys the subtree.
std::unique_ptr<GameObject> GameObject::Detach() {
  Owned& siblings = *Siblings();
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<GameObject> self = std::move(*place);
  siblings.erase(place);
  _parent = nullptr;
  _scene = nullptr;
  return self;
}

GameObject& GameObject::Place(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene) {
  // Siblings() reads these links to find the list to join, so they are set first. A scene is
  // stored on top-level objects only; the others find theirs through the parent.
  object->_parent = parent;
  object->_scene = parent ? nullptr : scene;
  object->MarkMoved();
  Owned& siblings = *object->Siblings();
  return *siblings.emplace_back(std::move(object));
}

void GameObject::SetParent(GameObject* parent, Keep keep) {
  if (parent == _parent) {
    return;
  }
  // IsChildOf is true for the object itself too, so this rules out both being one's own parent and
  // moving below a descendant.
  if (IsTemplate() || (parent && (parent->IsTemplate() || parent->IsChildOf(*this)))) {
    Fail("\"{}\" cannot be moved to that parent.", Path());
  }
  // The world pose and the scene are read before Detach cuts the links they are worked out from.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  GameObject* oldParent = _parent;
  Scene* scene = GetScene();
  Place(Detach(), parent, scene);
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
    // A world scale of 6 under a parent scaled by 2 becomes a local 3. If the parent is flat along
    // some axis there is no quotient, and the local scale stays as it was.
    if (parentScale.x * parentScale.y * parentScale.z != 0) {
      SetLocalScale(scale / parentScale);
    }
  }
  for (const Handle<Component>& component : GetComponentsInChildren<Component>(Search::IncludeInactive)) {
    Guarded([&] { component->OnParentChanged(); });
  }
  for (GameObject* changed : {oldParent, parent}) {
    if (changed) {
      changed->NotifyChildrenChanged();
    }
  }
  // Activity comes last, so the hooks about parents and children run before any OnEnable or
  // OnDisable that the move brings.
  RefreshActivity();
}

void GameObject::NotifyChildrenChanged() {
  for (const Handle<Component>& component : GetComponents<Component>()) {
    Guarded([&] { component->OnChildrenChanged(); });
  }
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

GameObject& GameObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    Fail("\"{}\" has no child number {}.", Path(), index);
  }
  return *_children[static_cast<std::size_t>(index)];
}

std::vector<Handle<GameObject>> GameObject::Children() const {
  std::vector<Handle<GameObject>> children;
  for (const std::unique_ptr<GameObject>& child : _children) {
    children.emplace_back(child.get());
  }
  return children;
}

int GameObject::SiblingIndex() const {
  const Owned* siblings = Siblings();
  if (!siblings) {
    return 0;
  }
  return static_cast<int>(std::ranges::find(*siblings, this, &std::unique_ptr<GameObject>::get) - siblings->begin());
}

void GameObject::SetSiblingIndex(int index) {
  Owned* siblings = Siblings();
  if (!siblings) {
    return;
  }
  const auto from = siblings->begin() + SiblingIndex();
  const auto to = siblings->begin() + Clamp(index, 0, static_cast<int>(siblings->size()) - 1);
  // Rotating shifts the objects in between by one place and keeps their order: in a b c d, moving
  // 1 to 3 gives a c d b, and moving 3 to 1 gives a d b c.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  if (_parent && from != to) {
    _parent->NotifyChildrenChanged();
  }
}

void GameObject::SetAsLastSibling() {
  // SetSiblingIndex clamps this to the last place.
  SetSiblingIndex(std::numeric_limits<int>::max());
}

Handle<GameObject> GameObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const std::unique_ptr<GameObject>& child : _children) {
    if (child->_name != path.substr(0, slash)) {
      continue;
    }
    // Siblings may share a name. If the first "Panel" has no "Title", the search goes on to the
    // next "Panel".
    if (Handle<GameObject> found =
            slash == std::string_view::npos ? Handle(child.get()) : child->Find(path.substr(slash + 1))) {
      return found;
    }
  }
  return nullptr;
}

Handle<GameObject> GameObject::FindDescendant(std::string_view name) const {
  // Goes level by level: Find looks through the children of the object in front before they are
  // queued themselves, so a nearer match wins over a deeper one.
  for (std::deque<const GameObject*> queue = {this}; !queue.empty(); queue.pop_front()) {
    if (Handle<GameObject> found = queue.front()->Find(name)) {
      return found;
    }
    for (const std::unique_ptr<GameObject>& child : queue.front()->_children) {
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

void GameObject::Visit(const std::function<void(GameObject&)>& visit, Search search) const {
  visit(const_cast<GameObject&>(*this));
  for (const std::unique_ptr<GameObject>& child : _children) {
    // The search filter is not applied to the starting object. An inactive child hides everything
    // below it, even objects whose own switch is on.
    if (search == Search::IncludeInactive || child->_activeSelf) {
      child->Visit(visit, search);
    }
  }
}

void GameObject::SetLocalPosition(Vec3 position) {
  if (_localPosition != position) {
    _localPosition = position;
    MarkMoved();
  }
}

void GameObject::SetLocalRotation(Quat rotation) {
  if (_localRotation != rotation) {
    _localRotation = rotation;
    MarkMoved();
  }
}

void GameObject::SetLocalScale(Vec3 scale) {
  if (_localScale != scale) {
    _localScale = scale;
    MarkMoved();
  }
}

// An object's pose is only ever refreshed after its parent's, so the children of a marked object are marked too.
void GameObject::MarkMoved() {
  localMoves.fetch_add(1, std::memory_order_relaxed);
  // A marked object already has its whole subtree marked, so moving it many times between two
  // reads walks the subtree only once.
  if (!std::exchange(_moved, true)) {
    for (const std::unique_ptr<GameObject>& child : _children) {
      child->MarkMoved();
    }
  }
}

const Mat4& GameObject::WorldMatrix() const {
  if (std::exchange(_moved, false)) {
    ++_poseVersion;
    _worldMatrix = ComposeMatrix(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (_parent) {
      // This call also refreshes the parent's `_worldRotation`, which the next line reads
      // directly; swapping the two could use a stale rotation. Rotation is multiplied separately
      // because the matrix has scale mixed into it.
      _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
      _worldRotation = _parent->_worldRotation * _worldRotation;
    }
  }
  return _worldMatrix;
}

std::uint32_t GameObject::PoseVersion() const {
  // A move raises the version only when the pose is worked out, so a pending one is settled first.
  // Several moves between two reads count as one.
  WorldMatrix();
  return _poseVersion;
}

Quat GameObject::Rotation() const {
  WorldMatrix();
  return _worldRotation;
}

Vec3 GameObject::WorldScale() const {
  // Undoing the rotation leaves the scale on the diagonal. Uneven scales under turned parents also
  // leave skew beside it, which is dropped, so the result is then an approximation.
  const glm::mat3 unturned = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(WorldMatrix());
  return {unturned[0][0], unturned[1][1], unturned[2][2]};
}

void GameObject::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(Quat rotation) {
  // The conjugate is the inverse only for a unit quaternion; normalizing keeps that true as
  // rounding errors add up.
  SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
  return Vec3(WorldMatrix() * Vec4(local, 1));
}

// Takes off the position, then the axes: for an object at x = 10 with a scale of 2, world 14
// becomes local 2.
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
  const glm::mat3 axes(WorldMatrix());
  // Something scaled to nothing has no local space to speak of.
  return std::abs(glm::determinant(axes)) < 1e-30f ? Vec3(0) : glm::inverse(axes) * (world - Position());
}

void GameObject::Attach(std::shared_ptr<Component> component) {
  // Refresh may run OnCreate and OnEnable at once, and these may use Owner() or look up other
  // components, so the owner and the list entry come first. The local pointer stays good even if a
  // hook adds components and the list reallocates.
  component->_owner = this;
  _components.push_back(component);
  component->Refresh();
}

Handle<Component> GameObject::AddComponent(const TypeInfo& type) {
  const std::shared_ptr<Component> component = CreateAs<Component>(type);
  if (!component) {
    Fail("{} is not a component.", type.Name());
  }
  Attach(component);
  return component.get();
}

Handle<Component> GameObject::GetComponent(const TypeInfo& type) const {
  // With several matches, the one attached first wins.
  const auto found =
      std::ranges::find_if(_components, [&type](const auto& each) { return type.FromObject(each.get()); });
  return found == _components.end() ? nullptr : found->get();
}

}  // namespace hg
