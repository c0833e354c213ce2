/*
 * Loads a language's YAML files into one flat table of terms, fills its gaps from English and
 * answers lookups from that table. LoadLanguage replaces the table, the culture and the list of
 * unreadable files together, both at the start and when SetLanguageCode changes the language.
 * Terms are checked twice: Codec<Term> fails content that names an unknown one, while Translate
 * only warns and gives an empty text.
 */
#include "engine/localization/localization.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/preferences.h"

namespace hg {
namespace {

using Terms = std::unordered_map<std::string, std::string>;

constexpr const char* kEnglish = "en";
constexpr std::string_view kPreferenceKey = "Language";

// "de/menu.yaml" gives "de". A path without a slash is returned whole.
std::string CodeOf(const ContentFile& file) {
  return file.path.substr(0, file.path.find('/'));
}

// Walks nested maps and joins their names: Start inside Menu becomes "Menu/Start". The root's key
// is empty, so top-level names get no leading slash.
void AddTerms(const std::string& key, const Value& value, Terms& terms) {
  if (value.IsMap()) {
    for (const auto& [name, member] : value.Members()) {
      AddTerms(key.empty() ? name : key + "/" + name, member, terms);
    }
    return;
  }
  // One faulty term should not take the game's other texts with it.
  Guarded([&] {
    // A key without a value is a term with an empty text, which Find reports as present.
    const std::string text = value.IsNull() ? "" : value.AsText();
    // The first definition stands. The table covers all files of one language, so a repeat in
    // another file of that language is a fault too, but a term that English also has is not.
    if (!terms.try_emplace(key, text).second) {
      value.Fail(fmt::format("the term \"{}\" is defined twice", key));
    }
  });
}

// With `unread`, what was wrong with each file that could not be read.
Terms ReadTerms(const std::string& code, std::vector<std::string>* unread = nullptr) {
  Terms terms;
  for (const ContentFile* file : Use<Assets>().Files("locale")) {
    if (CodeOf(*file) != code) {
      continue;
    }
    try {
      AddTerms("", file->ReadYaml([](const Value& tree) { return tree.Members(); }), terms);
    } catch (const std::exception& failure) {
      // The other files' terms still stand.
      LogError("{}", failure.what());
      if (unread) {
        unread->emplace_back(failure.what());
      }
    }
  }
  return terms;
}

template <std::size_t Count>
void SetNames(std::array<std::string, Count>& names, const std::optional<std::string>& list) {
  // All names or none: a list of eleven months leaves the names as they were, as does a missing
  // list.
  const std::vector<std::string> words = SplitWords(list.value_or(""));
  if (words.size() == Count) {
    std::ranges::copy(words, names.begin());
  }
}

}  // namespace

Localization::Localization() {
  const std::string remembered = Use<Preferences>().GetString(kPreferenceKey, kEnglish);
  // The remembered language may not ship any more, and then English is loaded without changing the
  // preference.
  LoadLanguage(std::ranges::count(LanguageCodes(), remembered) > 0 ? remembered : kEnglish);
}

void Localization::LoadLanguage(const std::string& code) {
  _code = code;
  _unreadFiles.clear();
  _terms = ReadTerms(code, &_unreadFiles);
  if (code != kEnglish) {
    // merge adds only keys that are not there yet, so the chosen language's own texts win. It has
    // to come before the culture is read, because Find looks in _terms.
    _terms.merge(ReadTerms(kEnglish, &_unreadFiles));
  }
  const Culture& english = Culture::English();
  // Each entry comes from the chosen language, else from English's files, else from the built-in
  // English culture.
  _culture = {.name = Find("Language/Culture").value_or(english.name),
              .decimalSeparator = Find("Language/DecimalSeparator").value_or(english.decimalSeparator),
              .groupSeparator = Find("Language/GroupSeparator").value_or(english.groupSeparator),
              .currencySymbol = Find("Language/CurrencySymbol").value_or(english.currencySymbol)};
  SetNames(_culture.months, Find("Language/Months"));
  SetNames(_culture.days, Find("Language/Days"));
}

std::optional<std::string> Localization::Find(std::string_view term) const {
  const auto found = _terms.find(std::string(term));
  return found == _terms.end() ? std::nullopt : std::optional(found->second);
}

bool Localization::HasTerm(std::string_view term) const {
  return _terms.contains(std::string(term));
}

std::vector<std::string> Localization::TermsStartingWith(std::string_view prefix) const {
  std::vector<std::string> keys;
  for (const auto& [key, text] : _terms) {
    if (key.starts_with(prefix)) {
      keys.push_back(key);
    }
  }
  std::ranges::sort(keys);
  return keys;
}

std::string Localization::NoTermFault(std::string_view fault) const {
  if (_unreadFiles.empty()) {
    return std::string(fault);
  }
  return fmt::format("{}, perhaps for want of a file of terms: {}", fault, Join(_unreadFiles, "; "));
}

std::string Localization::Language() const {
  return Find("Language/Name").value_or(_code);
}

// Reads the other language's files anew at each call and without English behind them, so a
// language that does not name itself gives its code rather than English's name. The unread files
// noted for the current language stay untouched.
std::string Localization::NameOf(const std::string& code) const {
  if (code == _code) {
    return Language();
  }
  return ReadTerms(code).try_emplace("Language/Name", code).first->second;
}

std::vector<std::string> Localization::LanguageCodes() const {
  std::vector<std::string> codes;
  for (const ContentFile* file : Use<Assets>().Files("locale")) {
    // Compares only with the last code, so it relies on Files listing each language's files next
    // to one another.
    if (codes.empty() || codes.back() != CodeOf(*file)) {
      codes.push_back(CodeOf(*file));
    }
  }
  return codes;
}

bool Localization::SetLanguageCode(const std::string& code) {
  if (std::ranges::count(LanguageCodes(), code) == 0) {
    return false;
  }
  // Choosing the current language again succeeds without a reload or an event.
  if (code != _code) {
    LoadLanguage(code);
    Use<Preferences>().SetString(kPreferenceKey, code);
    // Raised last, so that listeners find the new terms already loaded.
    LanguageChanged.Raise();
  }
  return true;
}

std::string Translate(std::string_view term) {
  std::optional<std::string> text = Use<Localization>().Find(term);
  if (!text) {
    LogWarning("Missing term \"{}\".", term);
  }
  return std::move(text).value_or("");
}

void Codec<Term>::Read(Term& target, ValueRef value, Reader& reader) {
  Codec<std::string>::Read(target.key, value, reader);
  // An empty key means no term and passes. Outside content an unknown term is read without a
  // failure.
  if (reader.IsContent() && !target.IsEmpty() && !Use<Localization>().HasTerm(target.key)) {
    value.Fail(Use<Localization>().NoTermFault(fmt::format("there is no term \"{}\"", target.key)));
  }
}

void Codec<Term>::Write(const Term& source, Writer& writer) {
  // Writes the key and not its text, so what is written does not depend on the language.
  writer.Text(source.key);
}

}  // namespace hg
