/*
 * Runs the actions named on the command line. ProcessCommands builds a table from command names to
 * action objects, then walks the arguments, hands a known command the values that follow it and
 * passes over unknown words.
 */
#include "game/hud/developer/command_line_processor.h"

#include "engine/base/log.h"
#include "engine/reflect/type.h"

namespace hg {

HG_REGISTER(ICommandLineAction)
HG_REGISTER(ConsoleCLA, ICommandLineAction)

void ConsoleCLA::Execute(std::span<const std::string> values) {
  // Only "true" or "1" counts as on; "True" or no value at all counts as off.
  const bool isOn = !values.empty() && (values.front() == "true" || values.front() == "1");
  LogInfo("[ConsoleCLA] : {} = {}", Name(), isOn ? "True" : "False");
}

void CommandEntry::Describe(Type<CommandEntry>& type) {
  type.Field("command", &CommandEntry::command).Field("actionType", &CommandEntry::actionType);
}

void CommandLineProcessor::Describe(Type<CommandLineProcessor>& type) {
  type.Field("commandEntries", &CommandLineProcessor::commandEntries);
}
HG_REGISTER(CommandLineProcessor, Asset)

void CommandLineProcessor::ProcessCommands(std::span<const std::string> arguments) const {
  constexpr size_t kMostValues = 3;
  std::map<std::string, std::shared_ptr<ICommandLineAction>> actions;
  for (const CommandEntry& entry : commandEntries) {
    const TypeInfo* type = TypeInfo::Find(entry.actionType);
    // Entries whose type is not found, cannot be created or is no action are left out. When a
    // command is listed twice, the last usable entry wins.
    if (type && type->CanCreate() && type->IsA(TypeOf<ICommandLineAction>())) {
      actions[entry.command] = CreateAs<ICommandLineAction>(*type);
    }
  }
  for (size_t i = 1; i < arguments.size(); ++i) {
    const auto action = actions.find(arguments[i]);
    if (action == actions.end()) {
      continue;
    }
    // Tries the largest count first. For {app, cmd, a, b} and an action that takes only 1 value,
    // count drops from 2 to 1, Execute gets {a} and the walk goes on at b.
    size_t count = std::min(kMostValues, arguments.size() - i - 1);
    while (count > 0 && !action->second->Takes(count)) {
      --count;
    }
    action->second->Execute(arguments.subspan(i + 1, count));
    i += count;
  }
}

}  // namespace hg
