/*
 * Builds object trees in two passes, since a reference may point to an object that comes later.
 * From content, Create makes the objects and attaches empty components, noting each with its
 * fields in _unread; ReadComponents then fills them, and Resolve finds what they refer to,
 * starting from the component's owner in _current. Copies work alike: CopyShape makes the tree and
 * maps originals to copies, then Instantiate copies the fields. Template roots are built once per
 * path and shared through LoadedTemplates, which owns them.
 */
#include "engine/scene/tree_builder.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/start_up_reads.h"
#include "engine/reflect/json.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template_asset.h"
#include "engine/scene/template_expansion.h"

namespace hg {
namespace {

struct LoadedTemplates {
  std::map<std::string, std::unique_ptr<GameObject>> roots;
};

// The object itself is tried first, so wanted may be the type of the object or of one of its
// components. Gives null if neither fits.
void* FindPart(GameObject& object, const TypeInfo& wanted) {
  void* whole = wanted.FromObject(&object);
  return whole ? whole : wanted.FromObject(object.GetComponent(wanted));
}

void* RequirePart(GameObject& object, const TypeInfo& wanted, ValueRef reference) {
  void* part = FindPart(object, wanted);
  if (!part) {
    reference.Fail(fmt::format("\"{}\" has no {}", object.Path(), wanted.Name()));
  }
  return part;
}

void* ResolveTemplate(ValueRef reference, const TypeInfo& wanted) {
  // A reference is either the bare path or a map with the path under template. The path is passed
  // on as the user, so that a missing file is blamed on that value.
  const ValueRef path = reference.IsText() ? reference : reference.At("template");
  return RequirePart(TreeBuilder::Template(std::string(path.AsText()), path), wanted, reference);
}

std::shared_ptr<Asset> MakeTemplateAsset(const ContentFile&) {
  return std::make_shared<TemplateAsset>();
}

}  // namespace

HG_REGISTER(TemplateAsset, Asset)
HG_AT_STARTUP(Assets::AddFormat("templates", MakeTemplateAsset), Assets::SetReferenceResolver(ResolveTemplate),
              StartUpReads::AddKind("template", [](std::string_view path) { LoadTemplate(path); }))

std::vector<std::unique_ptr<GameObject>> TreeBuilder::BuildScene(const Value& file) {
  for (const auto& [key, value] : file.Members()) {
    if (key != "objects") {
      value.Fail(fmt::format("a scene has no key \"{}\"", key));
    }
  }
  const KeptExpansions kept;
  // One temporary parent lets references cross between the scene's top-level objects.
  const Value description = Value::Map{{"name", "Scene"}, {"children", ExpandObjects(file.At("objects"))}};
  // The builder keeps pointers to values inside description, so description must stay alive and
  // unchanged until ReadComponents is done.
  TreeBuilder builder;
  const std::unique_ptr<GameObject> holder = builder.Create(description, 0);
  builder.ReadComponents();
  for (const std::unique_ptr<GameObject>& root : holder->_children) {
    // The holder is destroyed on return, and the roots would be left pointing to it as their
    // parent.
    root->_parent = nullptr;
  }
  return std::move(holder->_children);
}

GameObject& TreeBuilder::Template(const std::string& path, ValueRef user) {
  // Also when it was built before, perhaps ahead by this start from what the last one noted.
  Use<StartUpReads>().Note("template", path);
  auto& roots = Use<LoadedTemplates>().roots;
  if (const auto found = roots.find(path); found != roots.end()) {
    return *found->second;
  }
  // Held until the end of this function, because expanded is a reference into the kept expansions
  // and the builder points to values inside it while reading fields.
  const KeptExpansions expansions;
  TreeBuilder builder;
  const Value& expanded = ExpandedTemplate(path, user);
  std::unique_ptr<GameObject> root = ReadingContent([&] { return builder.Create(expanded, 0); });
  // Kept before its fields are read, so that templates may refer to each other.
  GameObject& kept = *roots.emplace(path, std::move(root)).first->second;
  try {
    ReadingContent([&] { builder.ReadComponents(); });
  } catch (...) {
    // A root whose fields failed to read must not stay, or the next request would be given it half
    // read. With the entry gone, that request builds the template again.
    roots.erase(path);
    throw;
  }
  return kept;
}

std::unique_ptr<GameObject> TreeBuilder::Create(const Value& description, int parentLayer) {
  std::unique_ptr<GameObject> object(new GameObject("Object"));
  // Settled before anything else, whatever the order of the keys, since children without a layer
  // of their own inherit this one.
  object->_layer = description.Find("layer") ? ReadLayer(description.At("layer")) : parentLayer;
  for (const auto& [key, value] : description.Members()) {
    // Reflected fields of the object come first; a key that is neither one of these nor handled
    // below is taken for the name of a component type.
    if (const FieldRef field = TypeOf<GameObject>().FindField(object.get(), key)) {
      field.Read(value, *this);
    } else if (key == "name") {
      object->_name = value.AsText();
    } else if (key == "tag") {
      object->_tag = value.AsText();
    } else if (key == "components") {
      // A list, unlike the keys of the object's map, can hold several components of the same type.
      for (const Value& item : value.Items()) {
        for (const auto& [typeName, fields] : item.Members()) {
          CreateComponent(*object, typeName, fields);
        }
      }
    } else if (key != "children" && key != "layer") {
      CreateComponent(*object, key, value);
    }
  }
  if (const Value* children = description.Find("children")) {
    for (const Value& child : children->Items()) {
      GameObject::Place(Create(child, object->_layer), object.get(), nullptr);
    }
  }
  return object;
}

void TreeBuilder::CreateComponent(GameObject& object, const std::string& typeName, const Value& fields) {
  const TypeInfo* type = TypeInfo::Find(typeName);
  const std::shared_ptr<Component> component = type && type->CanCreate() ? CreateAs<Component>(*type) : nullptr;
  if (!component) {
    fields.Fail(fmt::format("\"{}\" is neither a key of an object nor a component", typeName));
  }
  object.Attach(component);
  // Only the address of the fields is kept, so the description must outlive the call to
  // ReadComponents.
  _unread.push_back({component.get(), &fields});
}

void TreeBuilder::ReadComponents() {
  for (const auto& [component, fields] : _unread) {
    // References are resolved relative to this object, so it must be set before the component's
    // fields are read.
    _current = &component->Owner();
    const Instance instance = InstanceOf(*component);
    instance.type->Read(instance.object, *fields, *this);
  }
}

// Leading ".." parts first move the start upwards. Then the path is looked for below the start,
// below its parent and so on up to the root, so the match in the closest surroundings wins. Moving
// above the root leaves nothing to search and fails.
GameObject& TreeBuilder::ResolveObject(ValueRef reference, std::string_view path) const {
  GameObject* from = _current;
  while (from && (path == ".." || path.starts_with("../"))) {
    from = from->Parent();
    // Takes off "../", or just the two characters of a final "..". From a lamp, "../Switch" thus
    // becomes "Switch", sought from the lamp's parent.
    path.remove_prefix(std::min<std::size_t>(3, path.size()));
  }
  if (from && (path.empty() || path == ".")) {
    return *from;
  }
  const std::size_t slash = path.find('/');
  for (; from; from = from->Parent()) {
    GameObject* found = from->FindDescendant(path);
    // A level's own name can be the first part of the path: at an object named Menu, "Menu/Title"
    // looks for "Title" from there, and "Menu" alone gives the object itself.
    if (!found && from->Name() == path.substr(0, slash)) {
      found = slash == std::string_view::npos ? from : from->Find(path.substr(slash + 1)).Get();
    }
    if (found) {
      return *found;
    }
  }
  reference.Fail(fmt::format("no object \"{}\" is found from \"{}\"", reference.AsText(), _current->Path()));
}

void* TreeBuilder::Resolve(ValueRef reference, const TypeInfo& wanted) {
  if (reference.IsMap()) {
    return ResolveTemplate(reference, wanted);
  }
  const std::string_view text = reference.AsText();
  // The nearest part of the wanted type, starting with the object that owns the component being
  // read.
  if (text == "^") {
    for (GameObject* object = _current; object; object = object->Parent()) {
      if (void* part = FindPart(*object, wanted)) {
        return part;
      }
    }
    reference.Fail(fmt::format("there is no {} at or above \"{}\"", wanted.Name(), _current->Path()));
  }
  // "Lamp:Light" asks for the Light component of the object Lamp, and ":Light" for that of the
  // current object, as its path is empty. Without a colon, substr(0, npos) keeps the whole text as
  // the path.
  const std::size_t colon = text.rfind(':');
  GameObject& object = ResolveObject(reference, text.substr(0, colon));
  if (colon == std::string_view::npos) {
    return RequirePart(object, wanted, reference);
  }
  const TypeInfo* named = TypeInfo::Find(text.substr(colon + 1));
  void* part = named ? wanted.FromObject(object.GetComponent(*named)) : nullptr;
  if (!part) {
    reference.Fail(fmt::format("\"{}\" is not a {}", text, wanted.Name()));
  }
  return part;
}

std::unique_ptr<GameObject> TreeBuilder::CopyShape(const GameObject& original, Copier& copier) {
  std::unique_ptr<GameObject> copy(new GameObject(original._name));
  // Each pair goes into the copier while the shape is made, so that the later copying of fields
  // can look up the counterpart of any object or component in the tree.
  copier.Map(&original, copy.get());
  copy->_tag = original._tag;
  copy->_layer = original._layer;
  copy->_activeSelf = original._activeSelf;
  copy->_localPosition = original._localPosition;
  copy->_localRotation = original._localRotation;
  copy->_localScale = original._localScale;
  for (const std::shared_ptr<Component>& component : original._components) {
    // A component that content cannot name was added by code, which will add it to the copy as well.
    if (const TypeInfo* type = InstanceOf(*component).type; type && type->CanCreate()) {
      copier.Map(component.get(), copy->AddComponent(*type));
    }
  }
  for (const std::unique_ptr<GameObject>& child : original._children) {
    // Objects already marked as doomed are left out, together with all below them.
    if (!child->_doomed) {
      GameObject::Place(CopyShape(*child, copier), copy.get(), nullptr);
    }
  }
  return copy;
}

Handle<GameObject> TreeBuilder::Instantiate(const GameObject& original, GameObject* parent,
                                            const std::function<void(GameObject&)>& prepare) {
  Copier copier;
  std::unique_ptr<GameObject> owned = CopyShape(original, copier);
  // Starts only when the whole shape exists. Components that CopyShape left out have no entry in
  // the copier and are passed over.
  original.Visit([&copier](GameObject& object) {
    for (const std::shared_ptr<Component>& component : object._components) {
      if (const Object* copy = copier.CopyOf(component.get())) {
        const Instance source = InstanceOf(*component);
        source.type->Copy(InstanceOf(*copy).object, source.object, copier);
      }
    }
  });
  GameObject& copy = GameObject::Place(std::move(owned), parent, &Use<Scenes>().Active());
  // By now the copy has its fields and its parent, but its activity has not been refreshed, so
  // prepare can still set it up beforehand.
  if (prepare) {
    prepare(copy);
  }
  if (parent) {
    parent->NotifyChildrenChanged();
  }
  copy.RefreshActivity();
  return &copy;
}

Handle<GameObject> LoadTemplate(std::string_view path) {
  // A missing file gives null here, while instantiating by path goes straight to Template and
  // fails.
  return Use<Assets>().FindFile("templates", path) ? &TreeBuilder::Template(std::string(path), Value()) : nullptr;
}

Handle<GameObject> Instantiate(const GameObject* original, GameObject* parent,
                               const std::function<void(GameObject&)>& prepare) {
  if (!original) {
    Fail("The object to instantiate is missing.");
  }
  return TreeBuilder::Instantiate(*original, parent, prepare);
}

Handle<GameObject> Instantiate(const GameObject* original, Vec3 position, Quat rotation, GameObject* parent) {
  return Instantiate(original, parent, [&](GameObject& copy) {
    copy.SetPosition(position);
    copy.SetRotation(rotation);
  });
}

Handle<GameObject> Instantiate(std::string_view templatePath, GameObject* parent) {
  return Instantiate(&TreeBuilder::Template(std::string(templatePath), Value()), parent);
}

}  // namespace hg
