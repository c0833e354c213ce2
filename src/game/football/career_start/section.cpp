/*
 * Shows and hides a section's pages with a fade, and tells the section when a page becomes
 * visible, has come in or is gone. It also lets a section block the next button, but only while
 * one of its own pages is shown.
 */
#include "game/football/career_start/section.h"

#include "engine/reflect/type.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"
#include "game/football/career_start/page_selector.h"

namespace hg {

void ISection::Element::Describe(Type<Element>& type) {
  type.Field("name", &Element::_name).Field("page", &Element::_page);
}

void ISection::Element::SetActive(bool visible, const Tween::Callback& callback, const Tween::Callback& cameIn) {
  constexpr float kFadeDuration = 0.4f;
  constexpr float kDelayDuration = 0.2f;
  // Stops a hide that is still fading, which would otherwise switch off a page that has just been
  // shown again.
  _fadeTween.Kill();
  _fadeTween = TweenFade(_page, visible ? 1 : 0, kFadeDuration);
  _page->SetCatchesPointer(visible);
  if (visible) {
    _fadeTween.SetDelay(kDelayDuration);
    if (cameIn) {
      _fadeTween.OnComplete(cameIn);
    }
    _page->Owner().SetActive(true);
    // Runs at once, before the fade; cameIn follows when the fade ends, about 0.6 seconds later
    // with the delay.
    callback();
  } else {
    _fadeTween.OnComplete([page = _page, callback] {
      page->Owner().SetActive(false);
      callback();
    });
  }
}

void BaseSection::Describe(Type<BaseSection>& type) {
  type.Field("elements", &BaseSection::_elements);
}
HG_REGISTER(BaseSection, Component)
HG_REGISTER(CharacterSection, BaseSection)

void BaseSection::Initialize(PageSelector& pageSelector) {
  _pageSelector = &pageSelector;
  OnInitialize();
}

void BaseSection::SelectIndex(int index) {
  // Set before the page is activated, because OnBecameVisible runs inside that call and BlockNext
  // does nothing while this is false.
  _isShown = true;
  _elements.at(index).SetActive(true, Bind(this, &BaseSection::OnBecameVisible), Bind(this, &BaseSection::OnCameIn));
  _activeElementIndex = index;
}

void BaseSection::DeselectIndex(int index) {
  if (index < 0 || index >= ElementsCount()) {
    LogError("Invalid index passed to SelectIndex");
    return;
  }
  _isShown = false;
  _elements[index].SetActive(false, Bind(this, &BaseSection::OnBecameInvisible));
}

void BaseSection::BlockNext(bool blocked) const {
  if (_isShown) {
    _pageSelector->SetNextButtonInteractable(!blocked);
  }
}

}  // namespace hg
