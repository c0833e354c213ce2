/*
 * Loads and unloads scenes and drives the life of their components from the application's phases.
 * A load first builds the object tree, from its file or from what BuildAhead left, and Activate
 * then places it in a scene and refreshes its components. Enlist queues a component for its start,
 * and RunStarts moves it on to the tick lists that RunTick walks. Destroy only marks: what is
 * marked waits in two lists until DestroyDoomed runs the last hooks, detaches it and lets it go.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/error.h"
#include "engine/base/scheduler.h"
#include "engine/scene/tree_builder.h"

namespace hg {
namespace {

constexpr float kProgressWhenBuilt = 0.9f;

std::vector<std::unique_ptr<GameObject>> BuildScene(std::string_view name) {
  const ContentFile* file = Use<Assets>().FindFile("scenes", name);
  if (!file) {
    Fail("There is no scene \"{}\".", name);
  }
  return file->ReadYaml([](const Value& tree) { return TreeBuilder::BuildScene(tree); });
}

}  // namespace

std::vector<Handle<GameObject>> Scene::Roots() const {
  std::vector<Handle<GameObject>> roots;
  for (const std::unique_ptr<GameObject>& root : _roots) {
    roots.emplace_back(root.get());
  }
  return roots;
}

// The kept scene is held outside `_scenes`, so a Single load, which empties that list, leaves its
// objects alone.
Scenes::Scenes() : _kept(std::make_unique<Scene>("Kept")) {
  Context& app = App();
  app.On(Phase::Start).Subscribe(this, &Scenes::RunStarts);
  app.On(Phase::FixedUpdate).Subscribe(this, [this] { RunTick(Component::kFixedUpdate); });
  app.On(Phase::Update).Subscribe(this, [this] { RunTick(Component::kUpdate); });
  app.On(Phase::LateUpdate).Subscribe(this, [this] { RunTick(Component::kLateUpdate); });
  app.On(Phase::Destruction).Subscribe(this, &Scenes::DestroyDoomed);
  app.FocusChanged.Subscribe(this, [this](bool focused) {
    Broadcast([focused](Component& component) { component.OnFocusChanged(focused); });
  });
  app.Quitting.Subscribe(this, [this] { Broadcast([](Component& component) { component.OnQuit(); }); });
  app.TearingDown.Subscribe(this, &Scenes::TearDown);
}

Scenes::~Scenes() {
  TearDown();
}

void Scenes::TearDown() {
  // Objects built ahead belong to no scene, so the loop below would not find them.
  _builtAhead.reset();
  // Last hooks may create new objects, so this repeats until no root is left. The destructor's
  // call after TearingDown then finds nothing to do.
  while (!Roots().empty()) {
    for (const Handle<GameObject>& root : Roots()) {
      Doom(*root);
    }
    DestroyDoomed();
  }
}

bool Scenes::Exists(std::string_view name) const {
  return Use<Assets>().FindFile("scenes", name) != nullptr;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, LoadMode mode) {
  const auto load = std::make_shared<SceneLoad>();
  load->done = RunLoad(load, std::move(name), mode);
  return load;
}

// The parameters are taken by value because the coroutine goes on after its caller has returned.
// Progress goes from 0 to 0.9 once the objects are built, and to 1 after Activate.
Task<> Scenes::RunLoad(std::shared_ptr<SceneLoad> load, std::string name, LoadMode mode) {
  // The frames between its steps only let the screen move.
  App().HurryNextFrame();
  co_await NextFrame();
  GameObject::Owned roots = Build(name);
  load->progress = kProgressWhenBuilt;
  App().HurryNextFrame();
  co_await NextFrame();
  co_await WaitUntil([&load] { return load->allowActivation; });
  Activate(std::move(name), std::move(roots), mode);
  load->progress = 1;
}

Task<> Scenes::UnloadAsync(std::string name) {
  const Handle<Scene> scene = Find(name);
  if (!scene) {
    Fail("The scene \"{}\" is not loaded.", name);
  }
  co_await NextFrame();
  // Another unload may have removed the scene during the awaited frame, so the handle is tested
  // again.
  if (scene) {
    Unload(*scene);
  }
}

Scene& Scenes::Load(std::string_view name, LoadMode mode) {
  return Activate(std::string(name), Build(name), mode);
}

void Scenes::Validate(std::string_view name) {
  BuildScene(name);
}

void Scenes::BuildAhead(std::string name) {
  _builtAhead.reset();
  try {
    GameObject::Owned roots = BuildScene(name);
    std::vector<Handle<GameObject>> handles;
    for (const std::unique_ptr<GameObject>& root : roots) {
      handles.emplace_back(root.get());
    }
    _builtAhead = BuiltAhead{std::move(name), std::move(roots)};
    SceneBuiltAhead.Raise(handles);
  } catch (const Error&) {
    // Its load builds it again, and says what is wrong with it.
  }
}

GameObject::Owned Scenes::Build(std::string_view name) {
  // Empties the slot whether or not the name matches. After BuildAhead("A"), a Build("B") builds B
  // from its file and drops A when it returns.
  std::optional<BuiltAhead> ahead = std::exchange(_builtAhead, std::nullopt);
  return ahead && ahead->name == name ? std::move(ahead->roots) : BuildScene(name);
}

Scene& Scenes::Activate(std::string name, GameObject::Owned roots, LoadMode mode) {
  const bool isFirst = !std::exchange(_anyLoaded, true);
  if (isFirst) {
    BeforeFirstScene.Raise();
  }
  // The old scenes go before the new one joins the list. That leaves `_active` empty, so the new
  // scene becomes the active one below; an Additive load leaves an active scene in its role.
  while (mode == LoadMode::Single && !_scenes.empty()) {
    Unload(*_scenes.back());
  }
  Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
  if (!_active) {
    _active = &scene;
  }
  // Every root is placed and its flags set before the first Refresh, so a component refreshed
  // early already finds the whole scene around it.
  std::vector<Handle<Component>> components;
  for (std::unique_ptr<GameObject>& root : roots) {
    GameObject::Place(std::move(root), nullptr, &scene).UpdateActiveFlags(true, components);
  }
  for (const Handle<Component>& component : components) {
    component->Refresh();
  }
  SceneLoaded.Raise(scene);
  if (isFirst) {
    AfterFirstScene.Raise();
  }
  return scene;
}

void Scenes::Unload(Scene& scene) {
  // First out of the list, so that objects made by the last hooks go to a scene that stays.
  const auto place = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
  if (place == _scenes.end()) {
    return;
  }
  // Keeps the scene alive, and the reference to it valid, until the reset below. A nested Unload
  // of the same scene no longer finds it in the list and returns.
  std::unique_ptr<Scene> leaving = std::move(*place);
  _scenes.erase(place);
  if (_active == &scene) {
    _active = _scenes.empty() ? nullptr : _scenes.front().get();
  }
  // A last hook can still add objects to the leaving scene, so this repeats until it has no roots.
  while (!scene._roots.empty()) {
    for (const Handle<GameObject>& root : scene.Roots()) {
      Doom(*root);
    }
    DestroyDoomed();
  }
  // Copied, because the event is raised after the scene is gone.
  const std::string name = scene.Name();
  leaving.reset();
  SceneUnloaded.Raise(name);
}

Handle<Scene> Scenes::Find(std::string_view name) const {
  const auto found = std::ranges::find_if(_scenes, [name](const auto& scene) { return scene->Name() == name; });
  return found == _scenes.end() ? nullptr : found->get();
}

std::vector<Handle<Scene>> Scenes::Loaded() const {
  std::vector<Handle<Scene>> loaded;
  for (const std::unique_ptr<Scene>& scene : _scenes) {
    loaded.emplace_back(scene.get());
  }
  return loaded;
}

Scene& Scenes::Active() const {
  return _active ? *_active : *_kept;
}

void Scenes::MoveTo(GameObject& object, Scene& scene) {
  if (object.IsTemplate()) {
    Fail("The template \"{}\" cannot be moved into a scene.", object.Path());
  }
  object.SetParent(nullptr);
  GameObject::Place(object.Detach(), nullptr, &scene);
}

std::vector<Handle<GameObject>> Scenes::Roots() const {
  std::vector<Handle<GameObject>> roots;
  for (const std::unique_ptr<Scene>& scene : _scenes) {
    std::ranges::move(scene->Roots(), std::back_inserter(roots));
  }
  std::ranges::move(_kept->Roots(), std::back_inserter(roots));
  return roots;
}

void Scenes::Visit(const std::function<void(GameObject&)>& visit, Search search) const {
  for (const Handle<GameObject>& root : Roots()) {
    // A root has no parent, so its own flag decides whether it is active.
    if (search == Search::IncludeInactive || root->IsActiveSelf()) {
      root->Visit(visit, search);
    }
  }
}

Handle<GameObject> Scenes::FindObject(std::string_view name, Search search) const {
  Handle<GameObject> found;
  const auto test = [&](GameObject& object) {
    // Visit cannot be stopped early, so this test keeps the first match when several objects share
    // the name.
    if (!found && object.Name() == name) {
      found = &object;
    }
  };
  Visit(test, search);
  return found;
}

std::vector<Handle<GameObject>> Scenes::FindWithTag(std::string_view tag) const {
  std::vector<Handle<GameObject>> found;
  const auto test = [&](GameObject& object) {
    if (object.Tag() == tag) {
      found.emplace_back(&object);
    }
  };
  Visit(test, Search::ActiveOnly);
  return found;
}

int Scenes::ObjectCount() const {
  int count = 0;
  Visit([&count](GameObject&) { ++count; }, Search::IncludeInactive);
  return count;
}

// Called twice in a component's life: before its start it only joins the queue, and RunStarts
// calls again once `_started` is set. A slot is the component's index in the tick list, so with
// two entries there the next gets slot 2. The test for a negative slot keeps it from being listed
// twice.
void Scenes::Enlist(Component& component) {
  if (!component._started) {
    _awaitingStart.emplace_back(&component);
    return;
  }
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    if (component._wantsTick[tick] && component._tickSlot[tick] < 0) {
      component._tickSlot[tick] = static_cast<int>(_ticking[tick].size());
      _ticking[tick].push_back(&component);
    }
  }
}

void Scenes::Delist(Component& component) {
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    if (const int slot = std::exchange(component._tickSlot[tick], -1); slot >= 0) {
      // The entry is blanked, not erased, so the other slots stay right and a RunTick in progress
      // keeps its place. RunTick closes the gap later.
      _ticking[tick][static_cast<std::size_t>(slot)] = nullptr;
    }
  }
}

void Scenes::RunStarts() {
  // Components queued by an OnStart are started in this same call. One that is not running is
  // dropped from the queue, and one queued twice starts once, because `_started` is set before the
  // hook.
  while (!_awaitingStart.empty()) {
    for (const Handle<Component>& component : std::exchange(_awaitingStart, {})) {
      if (component && component->_running && !std::exchange(component->_started, true)) {
        // Comes before OnStart, so that a Delist during the hook finds the slots to clear.
        Enlist(*component);
        Guarded([&] { component->OnStart(); });
      }
    }
  }
}

void Scenes::RunTick(Component::Tick tick) {
  // Indexed by Component::Tick, so the order must match that enum.
  static constexpr void (Component::* kHooks[])() = {&Component::OnFixedUpdate, &Component::OnUpdate,
                                                     &Component::OnLateUpdate};
  // Lets a component that is waiting have its OnStart before its first tick.
  RunStarts();
  std::vector<Component*>& list = _ticking[tick];
  // Components enabled by these hooks join the end of the list and wait for the next round.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    if (Component* component = list[i]) {
      Guarded([&] { (component->*kHooks[tick])(); });
    }
  }
  // Closes the gaps and renumbers the slots: [A, null, C] becomes [A, C] with slots 0 and 1. A
  // component that no longer wants the tick leaves with slot -1, which lets Enlist add it again.
  std::size_t kept = 0;
  for (Component* component : list) {
    if (component && component->_wantsTick[tick]) {
      component->_tickSlot[tick] = static_cast<int>(kept);
      list[kept++] = component;
    } else if (component) {
      component->_tickSlot[tick] = -1;
    }
  }
  list.resize(kept);
}

void Scenes::Broadcast(const std::function<void(Component&)>& hook) {
  // The components are gathered before the first hook runs, so objects created by a hook do not
  // disturb the walk.
  for (const Handle<Component>& component : FindComponents<Component>()) {
    Guarded([&] { hook(*component); });
  }
}

void Scenes::Doom(GameObject& object) {
  // The flag keeps an object from being listed twice.
  if (!std::exchange(object._doomed, true)) {
    _doomedObjects.emplace_back(&object);
  }
}

void Scenes::Doom(Component& component) {
  _doomedComponents.emplace_back(&component);
}

std::vector<Handle<Component>> Scenes::DoomedComponents() const {
  std::vector<Handle<Component>> components = _doomedComponents;
  for (const Handle<GameObject>& object : _doomedObjects) {
    std::ranges::move(object->GetComponentsInChildren<Component>(Search::IncludeInactive),
                      std::back_inserter(components));
  }
  // Finished components drop out, which is what lets the loop in DestroyDoomed come to an end.
  std::erase_if(components, [](const Handle<Component>& component) { return !component || component->_finished; });
  return components;
}

void Scenes::DestroyDoomed() {
  if (_doomedObjects.empty() && _doomedComponents.empty()) {
    return;
  }
  // The last hooks still find everything in place. They may doom more, or add to what is doomed.
  for (auto components = DoomedComponents(); !components.empty(); components = DoomedComponents()) {
    // All of them stop before the first one finishes, so no Finish runs beside a doomed component
    // of the same round that is still running.
    for (const Handle<Component>& component : components) {
      component->StopRunning();
    }
    for (const Handle<Component>& component : components) {
      component->Finish();
    }
  }

  // Holds the components until the function returns, past DropAbandoned, although they have
  // already left their owners.
  std::vector<std::shared_ptr<Component>> deadComponents;
  for (const Handle<Component>& component : std::exchange(_doomedComponents, {})) {
    if (component) {
      auto& attached = component->Owner()._components;
      const auto place = std::ranges::find(attached, component.Get(), &std::shared_ptr<Component>::get);
      deadComponents.push_back(std::move(*place));
      attached.erase(place);
      component->EndLife();
    }
  }
  GameObject::Owned deadObjects;
  std::vector<Handle<GameObject>> parents;
  // The list is emptied first, so anything doomed from here on waits for the next pass.
  for (const Handle<GameObject>& object : std::exchange(_doomedObjects, {})) {
    if (object) {
      // Read before Detach takes the object out of its parent.
      parents.emplace_back(object->Parent());
      deadObjects.push_back(object->Detach());
      deadObjects.back()->Visit([](GameObject& dead) {
        dead._activeInHierarchy = false;
        dead.EndLife();
        for (const std::shared_ptr<Component>& component : dead._components) {
          component->EndLife();
        }
      });
    }
  }
  // Told only after every object is detached, so a parent sees its final children. One that lost
  // two children is told twice.
  for (const Handle<GameObject>& parent : parents) {
    if (parent) {
      parent->NotifyChildrenChanged();
    }
  }
  // Their tasks unwind while the memory they point to is still there.
  Use<Scheduler>().DropAbandoned();
}

// The object stays usable until the next DestroyDoomed, in the Destruction phase or during an
// unload. Null and templates are ignored.
void Destroy(GameObject* object) {
  if (object && !object->IsTemplate()) {
    Use<Scenes>().Doom(*object);
  }
}

void Destroy(Component* component) {
  if (component && !component->Owner().IsTemplate()) {
    Use<Scenes>().Doom(*component);
  }
}

void KeepAcrossScenes(GameObject& object) {
  Scenes& scenes = Use<Scenes>();
  // MoveTo also takes the object from its parent, so a child is kept without the rest of its tree.
  scenes.MoveTo(object, *scenes._kept);
}

}  // namespace hg
