#pragma once

#include <string>
#include <vector>

#include "game/football/career_start/section.h"

namespace hg {

class HorizontalLayout;
class Image;
class Text;

// One page's dot and label on the progress bar.
class ProgressIndicator final : public Component {
 public:
  enum class State { None, Selected, Deselected, Proceed };

  static void Describe(Type<ProgressIndicator>& type);

  void SetText(std::string text);
  void Select() { Become(State::Selected); }
  void Deselect() { Become(State::Deselected); }
  // For a page that is done.
  void SetProceed() { Become(State::Proceed); }

 private:
  void Become(State state);

  Handle<Text> _text;
  Handle<Image> _background;
  Sequence _sequence;
  State _state = State::None;
};

// Shows how far through the wizard the player is.
class PageProgressGUI final : public Component {
 public:
  static void Describe(Type<PageProgressGUI>& type);

  void Initialize(const std::vector<Handle<ISection>>& sections);
  void SetElement(const ISection::Element& element);

 private:
  float StepCount() const { return std::max(static_cast<float>(_elements.size()) - 1, 1.0f); }

  Handle<Image> _fillImage;
  Handle<HorizontalLayout> _layoutGroup;
  Handle<ProgressIndicator> _indicatorTemplate;
  Tween _fillTween;
  std::vector<Handle<ProgressIndicator>> _indicators;
  std::vector<const ISection::Element*> _elements;
};

}  // namespace hg
