/*
 * Holds the raw material of the world as plain structs, with Lists::Read as the way in from disk.
 * A Country supplies names and strength, Looks supplies the colours and shapes that all countries
 * share, and Pick draws single entries from their vectors.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "engine/base/random.h"
#include "engine/reflect/type_info.h"

// The shapes of lists/countries.yaml and lists/looks.yaml, which explain them.
namespace hg::world_generator {

// The list must not be empty, because at() then throws for any index. The result refers into the
// list and is valid only while the list lives unchanged.
template <class T>
const T& Pick(const std::vector<T>& list, Random& random) {
  return list.at(random.Range(0, static_cast<int>(list.size())));
}

struct WordParts {
  static void Describe(Type<WordParts>& type);

  // Every stem with every ending, in a random order.
  std::vector<std::string> Words(Random& random) const;

  std::vector<std::string> stems;
  std::vector<std::string> endings;
};

struct Country {
  static void Describe(Type<Country>& type);

  std::string code;
  // Added to the power of each of the country's clubs: 2 lifts a club from 80 to 82.
  int power = 0;
  std::vector<std::string> divisions;
  std::vector<std::string> firstNames;
  WordParts surnames;
  // Stems times endings must reach the number of clubs, 48 in the full world, as each club takes
  // the next town.
  WordParts towns;
  // Name patterns in which {} stands for the town.
  std::vector<std::string> clubs;
};

struct Kit {
  static void Describe(Type<Kit>& type);

  std::string main;
  std::vector<std::string> trims;
};

struct Pattern {
  static void Describe(Type<Pattern>& type);

  Vec2 from{0};
  Vec2 to{0};
  std::vector<int> bands;
};

struct LeagueBadge {
  static void Describe(Type<LeagueBadge>& type);

  std::string main;
  std::string trim;
  std::string emblem;
};

struct Looks {
  static void Describe(Type<Looks>& type);

  std::vector<Kit> kits;
  std::vector<std::string> keeperColors;
  std::vector<std::string> skinColors;
  std::vector<std::string> hairColors;
  int hairModels = 0;
  int beardModels = 0;
  std::vector<std::string> outlines;
  std::vector<Pattern> patterns;
  OrderedMap<std::string, std::string> emblems;
  std::vector<LeagueBadge> leagueBadges;
};

struct Lists {
  static Lists Read(const std::filesystem::path& folder);

  std::vector<Country> countries;
  Looks looks;
};

}  // namespace hg::world_generator
