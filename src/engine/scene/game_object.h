#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/reflect/type_info.h"

namespace hg {

class Component;
class Scene;

// Whether a search also looks at inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

// What stays the same when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

// A node of a scene's tree: a name, a pose and components. Its parent, or its scene, owns it.
class GameObject final : public Object {
 public:
  static void Describe(Type<GameObject>& type);

  // An empty object under `parent`, or at the top of the active scene.
  static Handle<GameObject> Create(std::string name, GameObject* parent = nullptr);

  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // "Canvas/Panel/Title".
  std::string Path() const;
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  // An index into the layers of "engine/scene/layers.h".
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  // This object's layer and that of everything below it.
  void SetLayerOfTree(int layer);
  // Null for a template.
  Scene* GetScene() const;
  bool IsTemplate() const { return GetScene() == nullptr; }

  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);
  // Destroy was called on it or on an ancestor.
  bool IsBeingDestroyed() const;

  GameObject* Parent() const { return _parent; }
  GameObject& Root();
  // A null parent puts the object at the top of its scene.
  void SetParent(GameObject* parent, Keep keep = Keep::WorldPose);
  // True for the object itself too.
  bool IsChildOf(const GameObject& ancestor) const;
  int ChildCount() const { return static_cast<int>(_children.size()); }
  GameObject& Child(int index) const;
  // A snapshot, safe to walk while the tree changes.
  std::vector<Handle<GameObject>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A child by name, or a descendant by a path such as "Panel/Title". Inactive ones count.
  Handle<GameObject> Find(std::string_view path) const;
  // The nearest descendant of that name, at any depth.
  Handle<GameObject> FindDescendant(std::string_view name) const;
  // This object and its descendants, parents first. The visitor must not change the tree.
  void Visit(const std::function<void(GameObject&)>& visit, Search search = Search::IncludeInactive) const;

  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalEuler() const { return ToEuler(_localRotation); }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }

  const Mat4& WorldMatrix() const;
  // Changes whenever the world pose may have, so that caches know when to refresh.
  std::uint32_t PoseVersion() const;
  // Counts the changes of every object's local position, rotation or scale: while it stands still, nothing has moved.
  static std::uint64_t LocalMoves() { return localMoves.load(std::memory_order_relaxed); }
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(Rotation()) * world; }

  // On an active object the component is created and enabled before this returns.
  template <class T, class... Args>
  Handle<T> AddComponent(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    Handle<T> handle = component.get();
    Attach(std::move(component));
    return handle;
  }
  Handle<Component> AddComponent(const TypeInfo& type);
  const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

  // T may be an interface.
  template <class T>
  Handle<T> GetComponent() const {
    for (const std::shared_ptr<Component>& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) {
        return found;
      }
    }
    return nullptr;
  }
  Handle<Component> GetComponent(const TypeInfo& type) const;
  template <class T>
  Handle<T> GetOrAddComponent() {
    Handle<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }
  template <class T>
  std::vector<Handle<T>> GetComponents() const {
    std::vector<Handle<T>> found;
    Collect(found);
    return found;
  }
  // These three begin with the object itself, active or not.
  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    std::vector<Handle<T>> found;
    Visit([&found](GameObject& object) { object.Collect(found); }, search);
    return found;
  }
  template <class T>
  Handle<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
    Handle<T> found = GetComponent<T>();
    for (std::size_t i = 0; !found && i < _children.size(); ++i) {
      if (search == Search::IncludeInactive || _children[i]->_activeSelf) {
        found = _children[i]->GetComponentInChildren<T>(search);
      }
    }
    return found;
  }
  template <class T>
  Handle<T> GetComponentInParent() const {
    Handle<T> found = GetComponent<T>();
    return found || !_parent ? found : _parent->GetComponentInParent<T>();
  }

 private:
  friend class Scene;
  friend class Scenes;
  friend class TreeBuilder;
  using Owned = std::vector<std::unique_ptr<GameObject>>;

  explicit GameObject(std::string name);

  template <class T>
  void Collect(std::vector<Handle<T>>& found) const {
    for (const std::shared_ptr<Component>& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) {
        found.push_back(match);
      }
    }
  }

  void Attach(std::shared_ptr<Component> component);
  Owned* Siblings() const;
  std::unique_ptr<GameObject> Detach();
  // Hands the object to a parent or, without one, to a scene. No hooks run.
  static GameObject& Place(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene);
  void RefreshActivity();
  void UpdateActiveFlags(bool parentActive, std::vector<Handle<Component>>& affected);
  void NotifyChildrenChanged();
  void MarkMoved();

  std::string _name;
  std::string _tag;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _doomed = false;
  mutable bool _moved = true;
  mutable std::uint32_t _poseVersion = 0;
  static inline std::atomic<std::uint64_t> localMoves{0};
  // Set on top-level objects only.
  Scene* _scene = nullptr;
  GameObject* _parent = nullptr;
  Owned _children;
  std::vector<std::shared_ptr<Component>> _components;
  Vec3 _localPosition{0};
  Quat _localRotation{1, 0, 0, 0};
  Vec3 _localScale{1};
  mutable Mat4 _worldMatrix{1};
  mutable Quat _worldRotation{1, 0, 0, 0};
};

// Destruction waits for the end of the frame; until then handles stay valid. Null is harmless.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Moves the object to the top of the scene that is never unloaded.
void KeepAcrossScenes(GameObject& object);

// The template at a path below content/templates; null when there is none. A template is a tree of objects that is
// in no scene and never comes to life: it is there to be read and instantiated.
Handle<GameObject> LoadTemplate(std::string_view path);

// Copies a template or a live object, with the described fields of its components; references inside the tree point
// into the copy. The copy keeps its local pose under `parent`, or goes to the top of the active scene. `prepare`
// runs before the copy's OnCreate and OnEnable, which run before this returns. A missing original is an Error.
Handle<GameObject> Instantiate(const GameObject* original, GameObject* parent = nullptr,
                               const std::function<void(GameObject&)>& prepare = {});
Handle<GameObject> Instantiate(const GameObject* original, Vec3 position, Quat rotation, GameObject* parent = nullptr);
Handle<GameObject> Instantiate(std::string_view templatePath, GameObject* parent = nullptr);

// Copies the component's object and gives the component's copy.
template <class T>
  requires(!std::is_same_v<T, GameObject>)
Handle<T> Instantiate(const Handle<T>& original, GameObject* parent = nullptr) {
  return Instantiate(&original->Owner(), parent)->template GetComponent<T>();
}

}  // namespace hg
