#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/context.h"
#include "engine/scene/component.h"

namespace hg {

// The objects of one file of content/scenes, and those added since.
class Scene final : public Object {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  std::vector<Handle<GameObject>> Roots() const;

 private:
  friend class GameObject;
  friend class Scenes;

  std::string _name;
  GameObject::Owned _roots;
};

enum class LoadMode {
  // Unloads every other scene and becomes the active one.
  Single,
  Additive,
};

// A scene on its way in. Progress stops at 0.9 while activation is held back.
struct SceneLoad {
  float progress = 0;
  bool allowActivation = true;
  // Ends after the scene's objects were created and enabled. Fails for a missing or broken scene.
  Task<> done;
};

// Owns the scenes and runs their components' hooks: Use<Scenes>().
class Scenes final : public Object {
 public:
  Scenes();
  ~Scenes() override;

  bool Exists(std::string_view name) const;
  // Loads and unloads belong to this service, so they outlive a scene that starts them.
  std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadMode mode);
  // Fails with an Error when the scene is not loaded.
  Task<> UnloadAsync(std::string name);
  // At once, for start-up and tests; never from a hook or a handler that a scene's own code is running.
  Scene& Load(std::string_view name, LoadMode mode);
  // Builds a scene without bringing it to life, to see that its file is sound.
  void Validate(std::string_view name);
  // Builds a scene now, while there is time to spare, for its next load, which then only brings it to life; the next
  // load of another scene lets it go. A scene that cannot be built is left for its load to report.
  void BuildAhead(std::string name);

  Handle<Scene> Find(std::string_view name) const;
  // In the order of loading.
  std::vector<Handle<Scene>> Loaded() const;
  // Where new objects go; the scene of kept objects while no other is loaded.
  Scene& Active() const;
  void SetActive(Scene& scene) { _active = &scene; }
  // Moves the object to the top of a scene.
  void MoveTo(GameObject& object, Scene& scene);

  // The top-level objects of every scene, kept objects last.
  std::vector<Handle<GameObject>> Roots() const;
  Handle<GameObject> FindObject(std::string_view name, Search search = Search::ActiveOnly) const;
  std::vector<Handle<GameObject>> FindWithTag(std::string_view tag) const;
  template <class T>
  std::vector<Handle<T>> FindComponents(Search search = Search::ActiveOnly) const {
    std::vector<Handle<T>> found;
    Visit([&found](GameObject& object) { object.Collect(found); }, search);
    return found;
  }
  template <class T>
  Handle<T> FindComponent(Search search = Search::ActiveOnly) const {
    const std::vector<Handle<T>> found = FindComponents<T>(search);
    return found.empty() ? Handle<T>() : found.front();
  }
  void Visit(const std::function<void(GameObject&)>& visit, Search search) const;
  int ObjectCount() const;

  Event<> BeforeFirstScene;
  Event<> AfterFirstScene;
  Event<Scene&> SceneLoaded;
  // The top-level objects of a scene just built ahead, not yet alive.
  Event<const std::vector<Handle<GameObject>>&> SceneBuiltAhead;
  Event<std::string> SceneUnloaded;

 private:
  friend class Component;
  friend void Destroy(GameObject* object);
  friend void Destroy(Component* component);
  friend void KeepAcrossScenes(GameObject& object);

  Task<> RunLoad(std::shared_ptr<SceneLoad> load, std::string name, LoadMode mode);
  // The scene's objects, built ahead or now.
  GameObject::Owned Build(std::string_view name);
  Scene& Activate(std::string name, GameObject::Owned roots, LoadMode mode);
  void Unload(Scene& scene);
  void TearDown();

  void Enlist(Component& component);
  void Delist(Component& component);
  void RunStarts();
  void RunTick(Component::Tick tick);
  void Broadcast(const std::function<void(Component&)>& hook);

  void Doom(GameObject& object);
  void Doom(Component& component);
  std::vector<Handle<Component>> DoomedComponents() const;
  void DestroyDoomed();

  std::vector<std::unique_ptr<Scene>> _scenes;
  std::unique_ptr<Scene> _kept;
  Handle<Scene> _active;
  bool _anyLoaded = false;
  struct BuiltAhead {
    std::string name;
    GameObject::Owned roots;
  };
  std::optional<BuiltAhead> _builtAhead;
  std::vector<Handle<Component>> _awaitingStart;
  std::vector<Component*> _ticking[Component::kTickCount];
  std::vector<Handle<GameObject>> _doomedObjects;
  std::vector<Handle<Component>> _doomedComponents;
};

}  // namespace hg
