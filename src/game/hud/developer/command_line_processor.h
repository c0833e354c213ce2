#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

// Maps switches to actions that content chooses; the start-up runs it over the words the game was started with. The
// program's own flags are parsed by the engine, which leaves these words alone.
namespace hg {

class ICommandLineAction {
 public:
  virtual ~ICommandLineAction() = default;
  virtual std::string Name() const = 0;
  // Whether it takes that many values, from one to three. Every action can run with none.
  virtual bool Takes(size_t /*valueCount*/) const { return false; }
  virtual void Execute(std::span<const std::string> values) = 0;
};

// Only reports whether it was switched on.
class ConsoleCLA final : public ICommandLineAction {
 public:
  std::string Name() const override { return "-console"; }
  bool Takes(size_t valueCount) const override { return valueCount == 1; }
  void Execute(std::span<const std::string> values) override;
};

struct CommandEntry {
  static void Describe(Type<CommandEntry>& type);

  std::string command;
  std::string actionType;
};

class CommandLineProcessor final : public Asset {
 public:
  static void Describe(Type<CommandLineProcessor>& type);

  // The first argument is the program. Unknown arguments are ignored, and so are entries that name no action.
  void ProcessCommands(std::span<const std::string> arguments) const;

  std::vector<CommandEntry> commandEntries;
};

}  // namespace hg
