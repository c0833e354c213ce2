#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/type.h"
#include "game/economy/items/item_templates.h"
#include "game/quests/prerequisites.h"

namespace hg {

class Material;
class Renderer;

// A piece of furniture that a decoration slot holds. Its comfort lifts the mood of whoever lives there.
class DecorationItemTemplate : public WorldItemTemplate {
 public:
  static void Describe(Type<DecorationItemTemplate>& type);

  float MoodModifier() const { return _moodModifier; }
  // Whether the player meets every stat condition of the piece; none is met at once. Nothing asks it yet: any piece
  // can be bought and placed.
  bool CheckPrequisites() const;

  // Furniture is placed, not used.
  void UseOnInventory(Object* /*user*/, IInventoryComponent& /*inventory*/) override {}
  void UseOnWorld(Object* /*user*/) override {}
  void Dispose() override;

 private:
  float _moodModifier = 1;
  std::vector<StatPrerequest> _statPrerequest;
};

// The kinds of furniture, which differ in nothing the game does with them.
class DecorationCarpet final : public DecorationItemTemplate {};
class DecorationChandelier final : public DecorationItemTemplate {};
class DecorationFloorLamp final : public DecorationItemTemplate {};
class DecorationLamp final : public DecorationItemTemplate {};
class DecorationLampShade final : public DecorationItemTemplate {};
class DecorationPainting final : public DecorationItemTemplate {};
class DecorationTrinket final : public DecorationItemTemplate {};
class DecorationVase final : public DecorationItemTemplate {};
class EmptyDecorationItemTemplate final : public DecorationItemTemplate {};

// Shows objects in one material, such as the glow of what can be changed while decorating, and gives each renderer
// its own material back.
class MaterialDispatcher {
 public:
  explicit MaterialDispatcher(std::shared_ptr<Material> dispatchMaterial)
      : _dispatchMaterial(std::move(dispatchMaterial)) {}

  // A second Add of the same object is logged and ignored.
  void Add(GameObject& object);
  void Remove(const GameObject& object);
  void RemoveAt(size_t index);
  void Clear();
  size_t Count() const { return _viewArgsList.size(); }

 private:
  struct ViewArgs {
    Handle<GameObject> object;
    std::vector<Handle<Renderer>> renderers;
    std::vector<std::shared_ptr<Material>> originalMaterials;
  };

  static void Restore(const ViewArgs& args);

  std::shared_ptr<Material> _dispatchMaterial;
  std::vector<ViewArgs> _viewArgsList;
};

// A tool for trying a material out: the left button puts what lies under the middle of the view into the material,
// the right button gives it its own back, and each hit is logged. Nothing in the game places it.
class Test final : public Component {
 public:
  static void Describe(Type<Test>& type);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  std::shared_ptr<Material> _dispatchMaterial;
  std::unique_ptr<MaterialDispatcher> _materialDispatcher;
};

}  // namespace hg
