#pragma once

#include <map>
#include <string>

#include "game/football/career_start/section.h"
#include "game/football/records/nations.h"

namespace hg {

class InputField;

// Asks for the player's name, and can suggest one that suits his nation.
class NameSection final : public BaseSection {
 public:
  static void Describe(Type<NameSection>& type);

  // As typed, without the blanks around it: a name of blanks alone is no name.
  std::string Name() const;
  // Leaves the field alone for a nation without a list.
  void SuggestName();

 private:
  void OnInitialize() override;
  void OnBecameVisible() override;
  void OnCameIn() override;
  void ApplyPageRule() const { BlockNext(Name().empty()); }
  const std::vector<std::string>& NamesOf(CountryCode nation);

  Handle<InputField> _nameInputField;
  // Holds a text asset for each nation, called after its code, with one name a line.
  std::string _nameListFolder;
  std::map<CountryCode, std::vector<std::string>> _countryCodeNames;
};

}  // namespace hg
