/*
 * Turns the two YAML lists into the structs that the generator draws from. Each Describe ties a
 * struct's members to the keys of the file, and FromValue uses these descriptions to fill nested
 * structs as well, so Lists::Read only names the files and the types. WordParts::Words then
 * combines short word pieces into full lists of names.
 */
#include "lists.h"

#include "engine/base/files.h"
#include "engine/reflect/json.h"

namespace hg::world_generator {
namespace {

Value ReadYaml(const std::filesystem::path& file) {
  return ParseYaml(ReadFile(file), file.string());
}

}  // namespace

// The strings are the keys in the YAML, so a changed string needs the same change in the list
// file.
void WordParts::Describe(Type<WordParts>& type) {
  type.Field("stems", &WordParts::stems).Field("endings", &WordParts::endings);
}

// Two stems and three endings give six words; if either list is empty, so is the result. Equal
// words are not merged: "a" with "bc" and "ab" with "c" both stay.
std::vector<std::string> WordParts::Words(Random& random) const {
  std::vector<std::string> words;
  for (const std::string& stem : stems) {
    for (const std::string& ending : endings) {
      words.push_back(stem + ending);
    }
  }
  // Callers take words from the front by index; unshuffled, neighbours would share a stem.
  random.Shuffle(words);
  return words;
}

void Country::Describe(Type<Country>& type) {
  type.Field("code", &Country::code).Field("power", &Country::power).Field("divisions", &Country::divisions);
  type.Field("firstNames", &Country::firstNames).Field("surnames", &Country::surnames);
  type.Field("towns", &Country::towns).Field("clubs", &Country::clubs);
}

void Kit::Describe(Type<Kit>& type) {
  type.Field("main", &Kit::main).Field("trims", &Kit::trims);
}

void Pattern::Describe(Type<Pattern>& type) {
  type.Field("from", &Pattern::from).Field("to", &Pattern::to).Field("bands", &Pattern::bands);
}

void LeagueBadge::Describe(Type<LeagueBadge>& type) {
  type.Field("main", &LeagueBadge::main).Field("trim", &LeagueBadge::trim).Field("emblem", &LeagueBadge::emblem);
}

void Looks::Describe(Type<Looks>& type) {
  type.Field("keeperColors", &Looks::keeperColors);
  type.Field("kits", &Looks::kits).Field("skinColors", &Looks::skinColors).Field("hairColors", &Looks::hairColors);
  type.Field("hairModels", &Looks::hairModels).Field("beardModels", &Looks::beardModels);
  type.Field("outlines", &Looks::outlines).Field("patterns", &Looks::patterns).Field("emblems", &Looks::emblems);
  type.Field("leagueBadges", &Looks::leagueBadges);
}

Lists Lists::Read(const std::filesystem::path& folder) {
  return {FromValue<std::vector<Country>>(ReadYaml(folder / "countries.yaml"), Reader::Source::Content),
          FromValue<Looks>(ReadYaml(folder / "looks.yaml"), Reader::Source::Content)};
}

}  // namespace hg::world_generator
