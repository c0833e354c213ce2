#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/enum.h"

namespace hg {

class Sprite;

enum class CountryCode { TR, UK, ES, IT, DE, FR, RU, PL, BE, BR, AR, NL, PT, SA, AZ, IR, CN, KR, JP };
HG_ENUM(CountryCode, TR, UK, ES, IT, DE, FR, RU, PL, BE, BR, AR, NL, PT, SA, AZ, IR, CN, KR, JP)

// The names and flags of the countries.
class NationExtensions {
 public:
  static std::vector<CountryCode> CountryCodes();
  static CountryCode GetCountryCode(int position);
  // -1 for a value that is no country.
  static int GetCountryIndex(CountryCode code);
  // In English.
  static std::string GetNationName(CountryCode code);
  static std::string GetLocalizedNationalityName(CountryCode code);
  // Null when the flag is missing.
  static std::shared_ptr<Sprite> GetSprite(CountryCode code);
};

}  // namespace hg
