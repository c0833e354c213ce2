/*
 * Builds crests and league badges as SVG text by filling one shared template with an outline, a
 * banded gradient and a centre piece. A crest takes its shapes at random from the given looks,
 * while a badge follows from its division alone. Both pass through the same drawing helper, so a
 * change to the template alters both.
 */
#include "crests.h"

#include <fmt/format.h>

namespace hg::world_generator {
namespace {

// In pixels. The wizard shows league badges very large.
constexpr int kCrestSize = 256;
// Only the width and height differ between the two sizes; all coordinates stay in the 100 by 100
// view box.
constexpr int kBadgeSize = 512;

// The light rim keeps a dark crest visible on the game's dark panels.
constexpr const char* kCrest =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 100 100">
<linearGradient id="bands" gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{stops}</linearGradient>
<path d="{outline}" fill="none" stroke="#F4F4F0" stroke-width="6" stroke-linejoin="round"/>
<path d="{outline}" fill="url(#bands)" stroke="#{trim}" stroke-width="2.5" stroke-linejoin="round"/>
{centre}
</svg>
)svg";

// Each band writes its colour at both its edges, so neighbours share an offset and meet in a hard
// line instead of blending. Four bands give stops at 0, 0.25, 0.25, 0.5 and so on.
std::string Stops(const Pattern& pattern, const std::string& main, const std::string& trim) {
  std::string stops;
  const float width = 1.0f / static_cast<float>(pattern.bands.size());
  float offset = 0;
  for (const int band : pattern.bands) {
    for (const float edge : {offset, offset + width}) {
      stops += fmt::format(R"(<stop offset="{:.3f}" stop-color="#{}"/>)", edge, band == 0 ? main : trim);
    }
    offset += width;
  }
  return stops;
}

// The scale applies before the translation, so the path's own origin lands at (50, y) whatever the
// scale.
std::string Emblem(const std::string& path, const std::string& color, float y, float scale) {
  return fmt::format(R"svg(<path d="{}" fill="#{}" transform="translate(50 {}) scale({})"/>)svg", path, color, y,
                     scale);
}

std::string Draw(int size, const std::string& outline, const Pattern& pattern, const std::string& main,
                 const std::string& trim, const std::string& centre) {
  return fmt::format(kCrest, fmt::arg("size", size), fmt::arg("x1", pattern.from.x), fmt::arg("y1", pattern.from.y),
                     fmt::arg("x2", pattern.to.x), fmt::arg("y2", pattern.to.y),
                     fmt::arg("stops", Stops(pattern, main, trim)), fmt::arg("outline", outline),
                     fmt::arg("trim", trim), fmt::arg("centre", centre));
}

}  // namespace

std::string DrawCrest(const Looks& looks, const std::string& main, const std::string& trim, Random& random) {
  const std::string& outline = Pick(looks.outlines, random);
  const Pattern& pattern = Pick(looks.patterns, random);
  // The three choices draw on the same generator in turn, so reordering them changes the crests
  // that a seed gives.
  const std::string& emblem = (looks.emblems.begin() + random.Range(0, static_cast<int>(looks.emblems.size())))->second;
  if (pattern.bands.size() == 1) {
    return Draw(kCrestSize, outline, pattern, main, trim, Emblem(emblem, trim, 48, 1.45f));
  }
  // Over a pattern the emblem needs a plain roundel to be seen.
  const std::string roundel =
      fmt::format(R"(<circle cx="50" cy="49" r="24" fill="#{}" stroke="#{}" stroke-width="2.5"/>)", main, trim);
  // The emblem shares the roundel's centre, at 49, and is drawn smaller to fit its radius of 24.
  return Draw(kCrestSize, outline, pattern, main, trim, roundel + Emblem(emblem, trim, 49, 1));
}

std::string DrawLeagueBadge(const Looks& looks, int division) {
  const LeagueBadge& badge = looks.leagueBadges.at(division);
  std::string centre = Emblem(looks.emblems.at(badge.emblem), badge.trim, 37, 1.15f);
  // The division's number in Roman strokes.
  for (int stroke = 0; stroke <= division; ++stroke) {
    // Keeps the row centred on 50: division 2 puts strokes at 40, 48 and 56, spanning 40 to 60.
    const int x = 48 + 8 * stroke - 4 * division;
    centre += fmt::format(R"(<rect x="{}" y="63" width="4" height="16" rx="1" fill="#F4F4F0"/>)", x);
  }
  return Draw(kBadgeSize, looks.outlines.at(2), looks.patterns.front(), badge.main, badge.trim, centre);
}

}  // namespace hg::world_generator
