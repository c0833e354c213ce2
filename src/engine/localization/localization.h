#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/text.h"
#include "engine/reflect/codec.h"

namespace hg {

// The terms of content/locale/<language code>/*.yaml: Use<Localization>(). Nested keys are joined by "/".
// A term that the chosen language lacks is taken from English.
class Localization final : public Object {
 public:
  Localization();

  // None for a missing term, which is not the same as an empty one.
  std::optional<std::string> Find(std::string_view term) const;
  bool HasTerm(std::string_view term) const;
  // In alphabetical order.
  std::vector<std::string> TermsStartingWith(std::string_view prefix) const;

  // "English", "en".
  std::string Language() const;
  // What a language that ships calls itself.
  std::string NameOf(const std::string& code) const;
  const std::string& LanguageCode() const { return _code; }
  std::vector<std::string> LanguageCodes() const;
  const Culture& GetCulture() const { return _culture; }
  // The choice is remembered. False for a language that does not ship.
  bool SetLanguageCode(const std::string& code);
  // What content that names terms the language has none of is told: the fault, and what was wrong with each file of
  // the language's terms that could not be read, which the terms may have been in.
  std::string NoTermFault(std::string_view fault) const;

  Event<> LanguageChanged;

 private:
  void LoadLanguage(const std::string& code);

  std::string _code;
  Culture _culture;
  std::unordered_map<std::string, std::string> _terms;
  std::vector<std::string> _unreadFiles;
};

// The term's text. A missing term gives an empty text and a warning; use Localization::Find where that is expected.
std::string Translate(std::string_view term);

// With "{0}", "{1}" filled in.
template <class First, class... Rest>
std::string Translate(std::string_view term, const First& first, const Rest&... rest) {
  return FormatText(Translate(term), first, rest...);
}

// A field that names a term. Content that names an unknown one fails to load.
struct Term {
  std::string key;

  bool IsEmpty() const { return key.empty(); }
  std::string Text() const { return key.empty() ? std::string() : Translate(key); }
  bool operator==(const Term&) const = default;
};

HG_DECLARE_CODEC(Term);

}  // namespace hg
