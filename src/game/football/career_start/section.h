#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace hg {

class CanvasGroup;
class PageSelector;

// A group of the wizard's pages, of which it shows one at a time.
class ISection {
 public:
  // One page.
  class Element {
   public:
    static void Describe(Type<Element>& type);

    const std::string& Name() const { return _name; }
    // Fades the page. The callback runs before it comes in, or after it has gone; `cameIn` once it is all there.
    void SetActive(bool visible, const Tween::Callback& callback, const Tween::Callback& cameIn = {});

   private:
    std::string _name;
    Handle<CanvasGroup> _page;
    Tween _fadeTween;
  };

  virtual ~ISection() = default;

  // -1 before any was shown.
  virtual int ActiveElementIndex() const = 0;
  virtual const std::vector<Element>& Elements() const = 0;
  int ElementsCount() const { return static_cast<int>(Elements().size()); }
  bool IsLastElementSelected() const { return ElementsCount() == ActiveElementIndex() + 1; }

  virtual void Initialize(PageSelector& pageSelector) = 0;
  virtual void SelectIndex(int index) = 0;
  virtual void DeselectIndex(int index) = 0;
};

class BaseSection : public Component, public ISection {
 public:
  static void Describe(Type<BaseSection>& type);

  int ActiveElementIndex() const override { return _activeElementIndex; }
  const std::vector<Element>& Elements() const override { return _elements; }
  void Initialize(PageSelector& pageSelector) final;
  void SelectIndex(int index) override;
  void DeselectIndex(int index) override;

 protected:
  virtual void OnInitialize() = 0;
  virtual void OnBecameVisible() {}
  // Once the page has faded in, when its controls can hold the focus.
  virtual void OnCameIn() {}
  virtual void OnBecameInvisible() {}
  // For a page that must be completed. It is ignored while the page is not the one shown.
  void BlockNext(bool blocked) const;

  Handle<PageSelector> _pageSelector;

 private:
  std::vector<Element> _elements;
  int _activeElementIndex = -1;
  bool _isShown = false;
};

// Has nothing to ask yet, and is left out of the page order.
class CharacterSection final : public BaseSection {
  void OnInitialize() override {}
};

}  // namespace hg
