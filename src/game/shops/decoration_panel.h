#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/tween/tween.h"
#include "game/ui/animated_panel.h"
#include "game/ui/ui_element.h"

namespace hg {

class Button;
class Image;
class PlayerHUDFloatStatText;
class ScrollView;
class Sprite;
class Text;
struct ItemData;

// One piece of furniture on the decoration panel.
class DecorationItemGUI final : public Component {
 public:
  struct Info {
    bool Exists = false;
    // -1 while he does not own it.
    int Count = -1;
    // The slot holds this item.
    bool IsPlaced = false;
    // Enough money, and room in the stash.
    bool CanBuy = false;
  };
  struct DisplayItemArgs {
    int Index = 0;
    std::shared_ptr<hg::ItemData> ItemData;
    hg::DecorationItemGUI::Info Info;
  };

  static constexpr float kDoubleClickSeconds = 0.3f;

  static void Describe(Type<DecorationItemGUI>& type);

  void Initialize(const DisplayItemArgs& args);
  void Repaint(const Info& info);
  void Select();
  void Deselect();
  void Release();
  const Info& CurrentInfo() const { return _info; }
  const std::shared_ptr<ItemData>& Item() const { return _itemData; }

  Event<DecorationItemGUI&> Selected;
  Event<> WantsDecision;

 private:
  void OnPressed();

  Handle<Image> _icon;
  Handle<GameObject> _selectedImage;
  Handle<GameObject> _placedImage;
  Handle<GameObject> _countParent;
  Handle<Text> _nameText;
  Handle<Text> _countText;
  Handle<Text> _priceText;
  Color _canBuyColor = Color::White();
  Color _cannotBuyColor = Color::White();
  int _index = 0;
  std::shared_ptr<ItemData> _itemData;
  Info _info;
  double _lastClickTime = -1;
};

// The furniture of one decoration slot, as a strip of entries to browse and a button that places, buys, replaces or
// removes the one selected. Its screen holds the input group and the pointer while it is open.
class DecorationPanelGUI final : public LayoutPanelTemplate<DecorationItemGUI> {
 public:
  static constexpr const char* kResourcePath = "DecorationPanelGUI";

  static void Describe(Type<DecorationPanelGUI>& type);

  // The career's panel, made at its first use.
  static Handle<DecorationPanelGUI> Find();

  // The header shows the slot's name beside the icon of its kind, when it has one.
  void Open(const std::string& headerName, const std::vector<DecorationItemGUI::DisplayItemArgs>& displayItems,
            std::shared_ptr<Sprite> headerIcon = nullptr);
  void Close();
  // Repaints the selected entry and the decision, the slot holding the item when the info says so.
  void RepaintItem(const DecorationItemGUI::Info& info);
  void RepaintItem(const DecorationItemGUI::Info& info, int index);
  // The decision for the selected entry, given what the slot holds.
  void ArrangeControlButtons(const DecorationItemGUI::Info& info, bool stationHoldsItem, bool isSameItem);
  int SelectedIndex() const { return _selectedIndex; }
  const std::string& DecisionKey() const { return _localizedKey; }
  void SelectIndex(int index);
  void SelectPrevious();
  void SelectNext();
  void Decide();

  Event<int> SelectionChanged;
  Event<int> WantsDecision;

 protected:
  void OnAwake() override;
  void OnRelease(DecorationItemGUI& entry) override;

 private:
  void OnDestroy() override;
  Task<> CloseAndFlush();
  void OnGUISelected(DecorationItemGUI& entry);
  void SetText();

  Handle<GameObject> _closeButton;
  Handle<Text> _interactionText;
  Handle<ScrollView> _scrollRect;
  Handle<Text> _headerText;
  Handle<Image> _headerIcon;
  std::shared_ptr<Sprite> _defaultHeaderIcon;
  std::vector<Handle<DecorationItemGUI>> _elements;
  Tween _scrollTween;
  int _selectedIndex = -1;
  std::string _localizedKey;
  float _lastElementSlideCheckNumber = 0.94f;
};

// Stands in for the HUD while the home is decorated: the money, the diamonds and the settings.
class DecorationModeCanvas final : public UIElement {
 public:
  static void Describe(Type<DecorationModeCanvas>& type);
  DecorationModeCanvas();

  void Show() override;
  void Hide() override;
  void SettingsCanvas();

 private:
  Handle<PlayerHUDFloatStatText> _moneyText;
  Handle<PlayerHUDFloatStatText> _diamondText;
};

}  // namespace hg
