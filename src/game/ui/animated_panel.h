#pragma once

#include <vector>

#include "engine/reflect/type.h"
#include "engine/scene/pool.h"
#include "engine/scene/wired_event.h"
#include "engine/tween/tween.h"

namespace hg {

class CanvasGroup;
class RectTransform;

// Base of the panels that fade, and may slide, in and out. It starts closed. The panel is the object of its canvas
// group ("panel" in content), which is switched off while closed and so should be a child of this component's object.
class AnimatedMonoGUITemplate : public Component {
 public:
  static void Describe(Type<AnimatedMonoGUITemplate>& type);

  // Each first completes the animation before it, and whoever still awaits that one gets Cancelled.
  Task<> Open(float delay = 0);
  Task<> Close(float delay = 0);

  void InitializeIfNeeded();
  void TopMost();

  Handle<GameObject> Panel() const;
  Handle<RectTransform> PanelRect() const;
  // From the start of an opening until a closing completes.
  bool IsOpen() const { return _isOpen; }
  bool IsOpening() const { return _isOpening; }
  bool IsClosing() const { return _isClosing; }
  bool IsInitialized() const { return _isInitialized; }

  // Raised when the animation starts.
  WiredEvent<> Opened;
  WiredEvent<> Closed;

 protected:
  void OnCreate() override;
  void OnStart() override;

  Handle<CanvasGroup> PanelCanvasGroup;

 private:
  void OpenNow() { Open().Forget(); }
  void CloseNow() { Close().Forget(); }
  void FinishAnimation();
  Task<> Animate(bool opens, float delay);

  bool _openAtStart = false;
  float _duration = 0.3f;
  Ease _fadeEase = Ease::InOutSine;
  bool _hasMoveAnimation = false;
  Vec2 _openAnchorPosition{0};
  Vec2 _closeAnchorPosition{0};
  Ease _moveEase = Ease::InOutSine;

  Tween _sequence;
  CompletionSource<> _animation;
  bool _isOpen = false;
  bool _isOpening = false;
  bool _isClosing = false;
  bool _isInitialized = false;
};

// An animated panel with a pool of entries ("elementTemplate", placed under "layoutParent").
//   HG_REGISTER(ShopPanelGUI, LayoutPanelTemplate<ShopItemGUI>)
template <class T>
class LayoutPanelTemplate : public AnimatedMonoGUITemplate {
 public:
  static void Describe(Type<LayoutPanelTemplate>& type) {
    type.template Base<AnimatedMonoGUITemplate>();
    type.Field("elementTemplate", &LayoutPanelTemplate::_elementTemplate);
    type.Field("layoutParent", &LayoutPanelTemplate::_layoutParent);
  }

  // The entry comes last in the layout.
  Handle<T> Get() {
    if (!_hasPool) {
      _pool = Pool<T>(_elementTemplate, _layoutParent);
      _hasPool = true;
      LogInfo("Created pool for: {}", TypeOf<T>().Name());
    }
    const Handle<T> item = _pool.Get();
    item->Owner().SetAsLastSibling();
    IsDirty = true;
    OnGet(*item);
    return item;
  }

  // Gives one entry back to the pool.
  void Release(T& item) {
    OnRelease(item);
    _pool.Release(&item);
  }

  void Flush() {
    const std::vector<Handle<T>> items = _pool.InUse();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
      if (*item) {
        OnRelease(**item);
      }
    }
    _pool.ReleaseAll();
    IsDirty = false;
  }

  const std::vector<Handle<T>>& ActiveItems() const { return _pool.InUse(); }
  Handle<GameObject> LayoutParent() const { return _layoutParent; }

  // True from a Get until the next Flush.
  bool IsDirty = false;

 protected:
  void OnCreate() override {
    AnimatedMonoGUITemplate::OnCreate();
    OnAwake();
  }
  virtual void OnAwake() {}
  // The pool itself activates and deactivates the entries.
  virtual void OnGet(T& /*item*/) {}
  virtual void OnRelease(T& /*item*/) {}

 private:
  Handle<T> _elementTemplate;
  Handle<GameObject> _layoutParent;
  Pool<T> _pool;
  bool _hasPool = false;
};

}  // namespace hg
