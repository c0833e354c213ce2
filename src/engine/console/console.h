#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/console/console_arguments.h"

namespace hg {

struct ConsoleReply {
  bool succeeded = true;
  std::string text;  // what the command answered, or why it did not run
};

// The developer console's commands, without a screen. Reach it with Use<Console>().
class Console {
 public:
  // Holds "help" and everything published with HG_CONSOLE_COMMANDS.
  Console();

  // The parameters of `action` are the command's arguments; what it returns is printed.
  template <class Action>
  void Command(std::string name, std::string help, Action action) {
    AddTyped(std::move(name), std::move(help), std::function(std::move(action)));
  }

  // Prints its value when run alone, and sets it when run with one.
  template <class Getter, class Setter>
  void Property(std::string name, std::string help, Getter get, Setter set) {
    using Value = std::decay_t<std::invoke_result_t<Getter>>;
    Add(std::move(name), std::move(help), {kConsoleTypeName<Value>}, /*optional=*/true,
        [get, set](ConsoleArguments& arguments) {
          if (arguments.AtEnd()) {
            return ToConsoleText(get());
          }
          Value value{};
          arguments.Read(value);
          arguments.ExpectEnd();
          set(value);
          return std::string();
        });
  }

  // Runs one typed line. A mistake in the line or an error in the command is a failed reply.
  ConsoleReply Execute(std::string_view line);

  // The command names that start with `prefix`, sorted.
  std::vector<std::string> Complete(std::string_view prefix) const;

  // One line for each command that starts with `prefix`: name, arguments and help text.
  std::string Help(std::string_view prefix) const;

 private:
  using Runner = std::function<std::string(ConsoleArguments&)>;

  struct Entry {
    std::string usage;
    std::string help;
    Runner run;
  };

  template <class Result, class... Parameters>
  void AddTyped(std::string name, std::string help, std::function<Result(Parameters...)> action) {
    Add(std::move(name), std::move(help), {kConsoleTypeName<std::decay_t<Parameters>>...},
        /*optional=*/false, [action](ConsoleArguments& arguments) {
          std::tuple<std::decay_t<Parameters>...> values;
          std::apply([&](auto&... value) { (arguments.Read(value), ...); }, values);
          arguments.ExpectEnd();
          if constexpr (std::is_void_v<Result>) {
            std::apply(action, values);
            return std::string();
          } else {
            return ToConsoleText(std::apply(action, values));
          }
        });
  }

  void Add(std::string name, std::string help, std::initializer_list<std::string_view> parameters, bool optional,
           Runner run);

  std::map<std::string, Entry, std::less<>> _commands;
};

// Behind HG_CONSOLE_COMMANDS: remembers a function that every new console runs.
struct ConsoleCommandGroup {
  explicit ConsoleCommandGroup(void (*publish)(Console&));
};

// Publishes commands from the .cpp file of the feature they belong to:
//
//   HG_CONSOLE_COMMANDS(Weather) {
//     console.Command("weather.rain", "starts a shower", [](float minutes) { ... });
//   }
#define HG_CONSOLE_COMMANDS(Group)                                                      \
  static void Publish##Group##Commands(::hg::Console& console);                         \
  static const ::hg::ConsoleCommandGroup k##Group##Commands(&Publish##Group##Commands); \
  static void Publish##Group##Commands(::hg::Console& console)

}  // namespace hg
