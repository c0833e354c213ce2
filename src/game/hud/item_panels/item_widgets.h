#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/ui/selectable.h"

// Small parts of the screens that show items.
namespace hg {

class Sprite;
struct ItemData;

// The pictures of the stats that an item can change.
class StatEffectSpriteContainer final : public Asset {
 public:
  static void Describe(Type<StatEffectSpriteContainer>& type);

  // Null for an unknown stat.
  std::shared_ptr<Sprite> Get(const std::string& name) const;

 private:
  std::map<std::string, std::shared_ptr<Sprite>> _pairs;
};

// A badge: a stat's picture and by how much an item changes it.
class StatEffectGUI final : public Component {
 public:
  enum class Comparison { None, Positive, Negative };

  static void Describe(Type<StatEffectGUI>& type);

  void Set(const std::string& statName, int amount, Comparison comparison);
  void Clear();

 private:
  std::shared_ptr<StatEffectSpriteContainer> _spriteContainer;
  Handle<Image> _iconImage;
  Handle<Text> _amountText;
};

// What a snack or a drink does, in whole points; all nought for anything else.
struct FoodEffects {
  int hunger = 0;
  int toilet = 0;
  int energy = 0;

  static FoodEffects Of(const ItemData& item);
  bool Any() const { return hunger >= 1 || toilet >= 1 || energy >= 1; }
};

// The badges of what a food does, one to a stat, as every screen that sells food shows them. A stat that it leaves as
// it is shows no badge, rather than a "+0".
void ShowFoodEffects(const FoodEffects& effects, StatEffectGUI& hunger, StatEffectGUI& toilet, StatEffectGUI& energy);

// A description that follows the pointer.
class HoverDescriptionGUI final : public Component {
 public:
  static void Describe(Type<HoverDescriptionGUI>& type);

  void Set(std::string text);
  void SetPosition(Vec2 screen);
  void Release();

 private:
  void OnCreate() override { Owner().SetActive(_isShown); }

  Handle<Text> _descriptionText;
  bool _isShown = false;
};

// An item's picture, name and description. No screen uses it yet.
class ContainerItemGUI final : public Component {
 public:
  static void Describe(Type<ContainerItemGUI>& type);

  void Set(std::shared_ptr<ItemData> item);
  const std::shared_ptr<ItemData>& Item() const { return _itemData; }

 private:
  Handle<Image> _iconImage;
  Handle<Text> _nameText;
  Handle<Text> _descriptionText;
  std::shared_ptr<ItemData> _itemData;
};

class GUIStyleContainer final : public Asset {
 public:
  static void Describe(Type<GUIStyleContainer>& type);

  Color SelectedColor = Color::White();
  Color DeselectedColor = Color::White();
};

// A tab of an inventory. The inventory lists one kind of item so far, and so has no tabs.
class InventoryTabButton final : public Button {
 public:
  static void Describe(Type<InventoryTabButton>& type);

  void Initialize();
  void Dispose();
  void SetSelected(bool selected);

 private:
  void SetTitle();

  std::string _title;
  Handle<GameObject> _tabView;
  Handle<GameObject> _selectedImage;
  Handle<GameObject> _backgroundImage;
  std::shared_ptr<GUIStyleContainer> _styleContainer = std::make_shared<GUIStyleContainer>();
};

// Keeps one tab selected. Content wires Initialize and Dispose, for example to a panel's opening and closing.
class InventoryTabGroup final : public Component {
 public:
  static void Describe(Type<InventoryTabGroup>& type);

  void Initialize();
  void Dispose();

 private:
  void SelectTab(const InventoryTabButton* selected);

  std::vector<Handle<InventoryTabButton>> _tabButtons;
};

}  // namespace hg
