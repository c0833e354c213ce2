/*
 * Builds a list entry from a prefab with a nation's flag and name, and animates the name's colour
 * and font size when the entry is selected or deselected.
 */
#include "game/football/career_start/nation_item.h"

#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace hg {

// Being nested in the class, the factory can fill the private fields directly; the prefab must
// have a NationItemGUI with its image and text set.
Handle<NationItemGUI> NationItemGUI::Factory::Create(hg::CountryCode code, GameObject* parent) {
  const Handle<NationItemGUI> item = Instantiate("Prefabs/NationItemGUI", parent)->GetComponent<NationItemGUI>();
  item->_countryCode = code;
  item->_flagImage->SetSprite(NationExtensions::GetSprite(code));
  item->_nameText->SetText(NationExtensions::GetNationName(code));
  return item;
}

void NationItemGUI::Describe(Type<NationItemGUI>& type) {
  type.Field("flagImage", &NationItemGUI::_flagImage).Field("nameText", &NationItemGUI::_nameText);
}
HG_REGISTER(NationItemGUI, Component)

void NationItemGUI::SetSelected(bool selected) {
  constexpr Color kSelectedColor{1, 0.655f, 0.0157f, 1};
  constexpr float kMinFontSize = 40;
  constexpr float kMaxFontSize = 60;
  constexpr float kTweenDuration = 0.5f;
  _isSelected = selected;
  // Both tweens run as one sequence, so killing it stops colour and size together. There is no
  // check for an unchanged state: a repeated call starts again from the present look.
  _sequence.Kill();
  _sequence = Sequence(this)
                  .Join(TweenColor(_nameText, selected ? kSelectedColor : Color::White(), kTweenDuration))
                  .Join(TweenProperty(_nameText, &Text::FontSize, &Text::SetFontSize,
                                      selected ? kMaxFontSize : kMinFontSize, kTweenDuration));
}

HG_REGISTER(PointerMoveEventTrigger, Component)

}  // namespace hg
