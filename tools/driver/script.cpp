/*
 * Turns a script into a tree of statements in two passes. ReadLines first flattens the file and
 * its includes into one list, and ReadBlock then nests that list by `repeat`, `if` and `end`. As
 * nesting comes second, a block may open in one file and close in another.
 */
#include "driver/script.h"

#include <algorithm>
#include <iostream>
#include <iterator>

#include "engine/base/build_info.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace hg {
namespace {

namespace fs = std::filesystem;

constexpr int kDeepestInclude = 16;

std::string_view WithoutComment(std::string_view text) {
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Flips at each quote mark, so a `#` between quotes stays text. Outside them it needs a space
    // before it or the start of the line: `a#b` is kept whole, `a #b` becomes `a `.
    quoted = quoted != (text[i] == '"');
    if (!quoted && text[i] == '#' && (i == 0 || text[i - 1] == ' ')) {
      return text.substr(0, i);
    }
  }
  return text;
}

// The words of the line that name a file or a folder.
std::vector<std::string> NamedFiles(const ScriptLine& line) {
  std::vector<std::string> named;
  const std::size_t first = line.verb == "export-sound" ? 1 : 0;
  if ((line.verb == "shot" || line.verb == "include" || line.verb == "export-sound") && first < line.words.size()) {
    named.push_back(line.words[first]);
  }
  // Starts at 1 because each word is judged by the flag before it.
  for (std::size_t i = 1; line.verb == "options" && i < line.words.size(); ++i) {
    if (line.words[i - 1] == "--content" || line.words[i - 1] == "--data-dir") {
      named.push_back(line.words[i]);
    }
  }
  return named;
}

void ReadLines(const fs::path& path, int depth, std::vector<ScriptLine>& lines) {
  // The first script has depth 0, so includes may nest 16 deep; a longer chain fails here even
  // without a cycle.
  if (depth > kDeepestInclude) {
    Fail("{} includes itself.", path.string());
  }
  const std::string text = path == "-" ? std::string(std::istreambuf_iterator(std::cin), {}) : ReadFile(path);
  int number = 0;
  for (const std::string& written : Split(text, '\n')) {
    // Counted before empty lines are skipped, so that `place` matches the line in the file.
    ++number;
    const std::string_view step = Trim(WithoutComment(written));
    if (step.empty()) {
      continue;
    }
    ScriptLine line = {.place = fmt::format("{}:{}", path.string(), number),
                       .verb = std::string(step.substr(0, step.find(' ')))};
    line.rest = Trim(step.substr(line.verb.size()));
    line.words = SplitWords(line.rest);
    if (line.verb == "include") {
      CheckNamedFiles(line);
      // A file next to the including one wins over one of the same name among the playthroughs.
      const fs::path beside = path.parent_path() / line.Word(0);
      ReadLines(fs::exists(beside) ? beside : BuildInfo::SourceFolder() / "tests/playthroughs" / line.Word(0),
                depth + 1, lines);
    } else {
      lines.push_back(std::move(line));
    }
  }
}

// Reads statements up to the `end` of `opener`, or to the last line when there is no opener.
std::vector<Statement> ReadBlock(const std::vector<ScriptLine>& lines, std::size_t& next, const ScriptLine* opener) {
  std::vector<Statement> block;
  while (next < lines.size()) {
    const ScriptLine& line = lines[next++];
    if (opener && line.verb == "end") {
      return block;
    }
    const bool opens = line.verb == "repeat" || line.verb == "if";
    // `next` is shared with the nested call, which moves it past its own `end`: `repeat`, `shot`,
    // `end`, `shot` gives a `repeat` holding one `shot`, then a `shot`.
    block.push_back({line, opens ? ReadBlock(lines, next, &line) : std::vector<Statement>()});
  }
  if (opener) {
    Fail("{}: this block has no end.", opener->place);
  }
  return block;
}

}  // namespace

void CheckNamedFiles(const ScriptLine& line) {
  for (const std::string& named : NamedFiles(line)) {
    const fs::path path(named);
    // Whole parts are compared, so `a..b` passes while `a/../b` fails, though it leads back
    // inside.
    if (path.is_absolute() || named.starts_with('~') ||
        std::ranges::any_of(path, [](const fs::path& part) { return part == ".."; })) {
      Fail("{}: {} lies outside the run's folders; name it relative to the folder that the driver runs in.", line.place,
           named);
    }
  }
}

std::vector<Statement> ReadScript(const fs::path& path) {
  std::vector<ScriptLine> lines;
  ReadLines(path, 0, lines);
  std::size_t next = 0;
  return ReadBlock(lines, next, nullptr);
}

}  // namespace hg
