/*
 * Keeps the console's commands by name and runs typed lines against them. Features register
 * publishing functions during static initialization, and each console calls them as it is
 * constructed, which fills its sorted map. Execute splits a line, finds the command by its first
 * word and hands the remaining words to its runner, turning exceptions into failed replies.
 */
#include "engine/console/console.h"

#include <fmt/format.h>

namespace hg {
namespace {

// Filled before main() and only read afterwards.
std::vector<void (*)(Console&)>& Publishers() {
  // A local static exists from the first call on, so groups in other .cpp files can register in
  // whatever order their statics are initialized.
  static std::vector<void (*)(Console&)> publishers;
  return publishers;
}

}  // namespace

ConsoleCommandGroup::ConsoleCommandGroup(void (*publish)(Console&)) {
  Publishers().push_back(publish);
}

Console::Console() {
  // The stored lambda keeps `this`, so the console must stay at one address.
  Add("help", "lists the commands that start with the text", {"text"}, /*optional=*/true,
      [this](ConsoleArguments& arguments) {
        std::string prefix;
        if (!arguments.AtEnd()) {
          arguments.Read(prefix);
        }
        return Help(prefix);
      });
  for (const auto publish : Publishers()) {
    publish(*this);
  }
}

void Console::Add(std::string name, std::string help, std::initializer_list<std::string_view> parameters, bool optional,
                  Runner run) {
  // Becomes the name with its parameters, such as "weather.rain <float>", or "[float]" in brackets
  // when the argument may be left out.
  std::string usage = name;
  for (const std::string_view parameter : parameters) {
    usage += optional ? fmt::format(" [{}]", parameter) : fmt::format(" <{}>", parameter);
  }
  // Checked first because emplace would silently keep the old entry.
  if (_commands.contains(name)) {
    Fail("The console command '{}' is published twice.", name);
  }
  _commands.emplace(std::move(name), Entry{std::move(usage), std::move(help), std::move(run)});
}

ConsoleReply Console::Execute(std::string_view line) {
  // Declared outside the try so that the handler knows whether a command was found. "weather.rain"
  // without its number answers "An argument is missing. Usage: weather.rain <float>".
  const Entry* command = nullptr;
  try {
    ConsoleArguments arguments(line);
    // A blank line is a success with no text.
    if (arguments.AtEnd()) {
      return {};
    }
    std::string name;
    arguments.Read(name);
    const auto found = _commands.find(name);
    if (found == _commands.end()) {
      return {false, fmt::format("Unknown command '{}'. Try 'help'.", name)};
    }
    command = &found->second;
    return {true, command->run(arguments)};
  } catch (const ConsoleError& error) {
    if (command == nullptr) {
      return {false, error.what()};
    }
    return {false, fmt::format("{} Usage: {}", error.what(), command->usage)};
  } catch (const std::exception& error) {
    // Any other exception is not about how the line was typed, so the usage is not added.
    return {false, error.what()};
  }
}

std::vector<std::string> Console::Complete(std::string_view prefix) const {
  std::vector<std::string> names;
  // The map is sorted, so all matches stand together from lower_bound on. An empty prefix matches
  // every command.
  for (auto entry = _commands.lower_bound(prefix); entry != _commands.end() && entry->first.starts_with(prefix);
       ++entry) {
    names.push_back(entry->first);
  }
  return names;
}

std::string Console::Help(std::string_view prefix) const {
  std::vector<std::string> lines;
  for (const std::string& name : Complete(prefix)) {
    const Entry& entry = _commands.at(name);
    lines.push_back(entry.help.empty() ? entry.usage : entry.usage + " - " + entry.help);
  }
  return fmt::to_string(fmt::join(lines, "\n"));
}

}  // namespace hg
