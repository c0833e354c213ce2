/*
 * Reads, checks and suggests the player's name on its wizard page. Each edit and each showing of
 * the page runs the same rule, which blocks the next button while the trimmed name is empty.
 * Suggestions come from a list for the nation chosen in the nationality section, loaded when first
 * asked for and then kept.
 */
#include "game/football/career_start/name_section.h"

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/input/input_devices.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text/font_library.h"
#include "game/core/helpers/random_picks.h"
#include "game/football/career_start/page_selector.h"
#include "game/football/career_start/strip_sections.h"

namespace hg {

void NameSection::Describe(Type<NameSection>& type) {
  type.Field("nameInputField", &NameSection::_nameInputField).Field("nameListFolder", &NameSection::_nameListFolder);
  type.Method("SuggestName", &NameSection::SuggestName);
}
HG_REGISTER(NameSection, BaseSection)

std::string NameSection::Name() const {
  return std::string(Trim(_nameInputField->GetText()));
}

void NameSection::SuggestName() {
  const std::vector<std::string>& names = NamesOf(_pageSelector->NationalitySection()->Country());
  if (!names.empty()) {
    _nameInputField->SetText(GetRandom(names));
  }
}

void NameSection::OnInitialize() {
  constexpr int kMaxNameLength = 32;
  _nameInputField->SetText("");
  _nameInputField->SetCharacterLimit(kMaxNameLength);
  _nameInputField->SetValidator(
      [](char32_t typed) { return typed == ' ' || IsLetter(typed) || (typed >= '0' && typed <= '9'); });
  _nameInputField->ValueChanged.Subscribe(this, &NameSection::ApplyPageRule);
}

void NameSection::OnBecameVisible() {
  // The page selector enables the next button before it shows a page, so the rule has to be
  // applied again here.
  ApplyPageRule();
  if (Name().empty()) {
    _nameInputField->Activate();
  }
}

// The page's first layout can take the focus from the field; with keys to type on, he should not have to click it.
void NameSection::OnCameIn() {
  if (Name().empty() && !_nameInputField->IsTyping() && Use<InputDevices>().LastUsedDevice() != DeviceKind::Gamepad) {
    _nameInputField->Activate();
  }
}

const std::vector<std::string>& NameSection::NamesOf(CountryCode nation) {
  std::vector<std::string>& names = _countryCodeNames[nation];
  // A nation without a list keeps an empty entry, so its asset is looked up again at each request.
  if (names.empty()) {
    if (const std::shared_ptr<TextAsset> list = Load<TextAsset>(_nameListFolder + "/" + EnumName(nation))) {
      names = Split(list->text, '\n');
      // Blank lines, such as the one after a final line break, would otherwise be suggested as
      // names.
      std::erase(names, "");
    }
  }
  return names;
}

}  // namespace hg
