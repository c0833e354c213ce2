/*
 * Lays out one dot for each page of all sections along a bar, and fills the bar up to the current
 * page. Initialize must come first, as it creates the dots and remembers the pages in order;
 * SetElement then finds the page and gives each dot its state. The dots animate themselves, and
 * only when their state changes.
 */
#include "game/football/career_start/page_progress.h"

#include <algorithm>

#include "engine/base/context.h"
#include "engine/reflect/type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace hg {
namespace {

constexpr float kDuration = 0.3f;
constexpr Ease kEase = Ease::InOutQuart;

// A page without a translation shows its own name with a marker: a page called Stats reads "STATS
// (NOT LOCALIZE)".
std::string LabelOf(const ISection::Element& page) {
  const std::optional<std::string> label = Use<Localization>().Find("UI/CreationPanel/Tab/" + page.Name());
  return ToUpper(label.value_or(page.Name() + " (Not Localize)"));
}

}  // namespace

void ProgressIndicator::Describe(Type<ProgressIndicator>& type) {
  type.Field("text", &ProgressIndicator::_text).Field("background", &ProgressIndicator::_background);
}
HG_REGISTER(ProgressIndicator, Component)

void ProgressIndicator::SetText(std::string text) {
  _text->SetText(std::move(text));
}

void ProgressIndicator::Become(State state) {
  constexpr Color kActiveColor{0.973f, 0.682f, 0, 1};
  constexpr Color kInactiveColor{0.43529409f, 0.41960779f, 0.42352939f, 1};
  constexpr float kTransformScale = 1.1f;
  constexpr float kTextScale = 1.2f;
  constexpr float kLabelHeight = -31;
  constexpr float kDelay = 0.2f;
  // The state starts as None, so the first call always animates; a repeated state is dropped and
  // leaves a running sequence alone.
  if (std::exchange(_state, state) == state) {
    return;
  }
  const bool isSelected = state == State::Selected;
  const Color color = state == State::Deselected ? kInactiveColor : kActiveColor;
  _sequence.Kill();
  _sequence = Sequence(this)
                  .Join(TweenColor(_text, color, kDuration))
                  .Join(TweenColor(_background, color, kDuration))
                  .Join(TweenScale(this, isSelected ? kTransformScale : 1, kDuration))
                  .Join(TweenScale(_text, isSelected ? kTextScale : 1, kDuration).SetEase(kEase));
  if (!isSelected) {
    _sequence.Join(TweenLocalMove(_text, PoseAxis::Y, kLabelHeight, kDuration).SetEase(kEase));
  }
  _sequence.SetDelay(kDelay);
}

void PageProgressGUI::Describe(Type<PageProgressGUI>& type) {
  type.Field("fillImage", &PageProgressGUI::_fillImage).Field("layoutGroup", &PageProgressGUI::_layoutGroup);
  type.Field("indicatorTemplate", &PageProgressGUI::_indicatorTemplate);
}
HG_REGISTER(PageProgressGUI, Component)

void PageProgressGUI::Initialize(const std::vector<Handle<ISection>>& sections) {
  for (const Handle<ISection>& section : sections) {
    for (const ISection::Element& page : section->Elements()) {
      // Pages are remembered by address, so the sections' element lists must not be moved or
      // resized after this.
      _elements.push_back(&page);
      _indicators.push_back(Instantiate(_indicatorTemplate, &_layoutGroup->Owner()));
      _indicators.back()->SetText(LabelOf(page));
    }
  }
  _fillImage->SetFillAmount(0);
  // Spreads the dots' centres evenly from one end of the bar to the other.
  const float margin = -std::trunc(RectOf(*_indicators.at(0)).Width() / 2);
  _layoutGroup->SetPadding({.left = margin, .right = margin});
  // The negative margin counts twice, once for each neighbouring half dot. On a bar 1000 wide with
  // five dots of 40, the margin is -20 and the spacing 250 - 40 = 210, which puts the centres at
  // 0, 250 and so on to 1000.
  _layoutGroup->SetSpacing(RectOf(*this).Width() / StepCount() + 2 * margin);
}

void PageProgressGUI::SetElement(const ISection::Element& element) {
  // Compares addresses, so the element must be the section's own and not a copy. The third of five
  // pages has index 2 and fills 2 / 4, half the bar.
  const auto current = std::ranges::find(_elements, &element) - _elements.begin();
  _fillTween.Kill();
  _fillTween = TweenFillAmount(_fillImage, static_cast<float>(current) / StepCount(), kDuration).SetEase(kEase);
  for (int i = 0; i < std::ssize(_indicators); ++i) {
    if (i < current) {
      _indicators[i]->SetProceed();
    } else if (i == current) {
      _indicators[i]->Select();
    } else {
      _indicators[i]->Deselect();
    }
  }
}

}  // namespace hg
