#include "game/football/records/nations.h"

#include <array>
#include <map>

#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite.h"

namespace hg {
namespace {

// Also the last step of each country's term.
constexpr std::array kNationNames = {"Turkey",    "United Kingdom", "Spain",       "Italy",        "Germany",
                                     "France",    "Russia",         "Poland",      "Belgium",      "Brazil",
                                     "Argentina", "Netherlands",    "Portugal",    "Saudi Arabia", "Azerbaijan",
                                     "Iran",      "China",          "South Korea", "Japan"};

struct NationFlags {
  NationFlags() {
    for (const CountryCode code : NationExtensions::CountryCodes()) {
      const std::string name = "T_" + EnumName(code) + "_GUI";
      byCountry[code] = Load<Sprite>("Flags/" + name);
      if (!byCountry[code]) {
        LogError("Flag sprite {} not found in the Resources folder.", name);
      }
    }
  }

  std::map<CountryCode, std::shared_ptr<Sprite>> byCountry;
};

}  // namespace

std::vector<CountryCode> NationExtensions::CountryCodes() {
  return EnumValues<CountryCode>();
}

CountryCode NationExtensions::GetCountryCode(int position) {
  return CountryCodes().at(position);
}

int NationExtensions::GetCountryIndex(CountryCode code) {
  const int index = static_cast<int>(code);
  return index >= 0 && index < std::ssize(kNationNames) ? index : -1;
}

std::string NationExtensions::GetNationName(CountryCode code) {
  const int index = GetCountryIndex(code);
  // Every code of the enumeration has its name above, and stored codes are parsed with a fallback, so only a value
  // cast from outside the enumeration by mistake comes here: it is refused as the error it is, which the caller logs.
  if (index < 0) {
    Fail("Country code {0} is not implemented.", static_cast<int>(code));
  }
  return kNationNames[index];
}

std::string NationExtensions::GetLocalizedNationalityName(CountryCode code) {
  const std::string name = GetNationName(code);
  return Use<Localization>().Find("Common/" + name).value_or(name + " (Missing Translation)");
}

std::shared_ptr<Sprite> NationExtensions::GetSprite(CountryCode code) {
  return Use<NationFlags>().byCountry[code];
}

}  // namespace hg
