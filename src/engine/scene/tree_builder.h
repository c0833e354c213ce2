#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/archive.h"
#include "engine/scene/component.h"

namespace hg {

// Makes trees of objects, from content or as copies. They are in no scene yet, so no hook has run.
// While it reads a component's fields it is the Reader that resolves their references.
class TreeBuilder final : public Reader {
 public:
  static std::vector<std::unique_ptr<GameObject>> BuildScene(const Value& file);
  static GameObject& Template(const std::string& path, ValueRef user);
  static Handle<GameObject> Instantiate(const GameObject& original, GameObject* parent,
                                        const std::function<void(GameObject&)>& prepare);

  // The object that a reference names, seen from the component being read.
  GameObject& ResolveObject(ValueRef reference, std::string_view path) const;
  GameObject& CurrentObject() const { return *_current; }
  void* Resolve(ValueRef reference, const TypeInfo& wanted) override;

 private:
  struct UnreadComponent {
    Component* component;
    const Value* fields;
  };

  TreeBuilder() : Reader(Source::Content) {}

  std::unique_ptr<GameObject> Create(const Value& description, int parentLayer);
  void CreateComponent(GameObject& object, const std::string& typeName, const Value& fields);
  // After every object exists, since references may point anywhere.
  void ReadComponents();
  static std::unique_ptr<GameObject> CopyShape(const GameObject& original, Copier& copier);

  std::vector<UnreadComponent> _unread;
  GameObject* _current = nullptr;
};

}  // namespace hg
