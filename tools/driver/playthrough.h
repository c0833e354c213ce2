#pragma once

#include <memory>
#include <string>
#include <vector>

#include "driver/script.h"
#include "engine/base/context.h"
#include "support/engine_loopback_server.h"

namespace hg {

// Runs a script against the real game on virtual time. The steps about the run itself are here; those that touch the
// game come from the Steps registry.
class Playthrough final : public Driver {
 public:
  explicit Playthrough(ContextOptions options) : _options(std::move(options)) {}

  // False, after printing the line and what was on screen, when a step failed or the game logged an error.
  bool Play(const std::vector<Statement>& script);
  void Frames(int count) override;

 private:
  struct Quit {};

  void RunBlock(const std::vector<Statement>& block);
  void RunStatement(const Statement& statement);
  void RunGameStep(const Statement& statement);
  void Repeat(const Statement& statement);
  void Until(const ScriptLine& line);
  void CompareCounts(const ScriptLine& line);
  // Evaluates `[no] SUBJECT "X" [QUALIFIER]` from the given word on, and leaves `word` after it. The qualifiers are
  // `whole` for a log and `on top` for a text.
  bool Holds(const ScriptLine& line, std::size_t& word, bool onlyNewLog);
  // The word after the condition that begins there.
  static std::size_t ConditionEnd(const ScriptLine& line, std::size_t word);
  // A whole value is not a part of a longer word or number: "money: 1" is not found in "money: 10".
  bool FindInLog(const std::string& text, bool onlyNew, bool isWhole);

  void SetOptions(const ScriptLine& line);
  void Serve(const ScriptLine& line);
  void Launch();
  void Close();
  void OnLogged(LogLevel level, std::string_view message);
  void CheckErrors();
  void Dump() const;

  ContextOptions _options;
  const ScriptLine* _line = nullptr;
  std::vector<std::string> _log;
  // The first line that `until log` has not yet passed.
  std::size_t _logCursor = 0;
  std::vector<std::string> _allowedErrors;
  std::vector<std::string> _errors;
  std::string _notedCounts;
  // Each frame also lasts its length on the wall clock, so that work on other threads keeps pace as in a window.
  bool _isWallPaced = false;
  std::unique_ptr<Context> _context;
  // The conversation service on this machine, which outlives restarts.
  std::unique_ptr<LoopbackServer> _conversation;
};

}  // namespace hg
