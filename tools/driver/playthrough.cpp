/*
 * Carries out a script one statement at a time, on a game that is started by the first step that
 * needs it. RunStatement handles what concerns the run, RunGameStep the conditions and loops, and
 * other verbs go to the Steps registry, whose functions call back into Frames() to let time pass.
 * Log lines arrive through OnLogged, which only collects errors; CheckErrors throws them after a
 * frame or a statement, and Play turns the exception into a printed report. Options, allowed
 * errors and noted counts belong to the run and outlive a restart.
 */
#include "driver/playthrough.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/app_bootstrapper.h"
#include "driver/player_steps.h"
#include "driver/saved_records.h"
#include "engine/backends/command_line.h"
#include "engine/backends/window.h"
#include "engine/base/build_info.h"
#include "engine/base/scheduler.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/reflect/value.h"
#include "engine/scene/scenes.h"
#include "game/core/scenes/loading_screen.h"
#include "game/world/setup/game_world.h"

namespace hg {
namespace {

constexpr float kDefaultPatience = 30;
constexpr float kDefaultRounds = 1000;

std::string LoadedScenes() {
  std::vector<std::string> names;
  for (const Handle<Scene>& scene : Use<Scenes>().Loaded()) {
    names.push_back(scene->Name());
  }
  return Join(names, ", ");
}

bool IsSceneLoaded(const std::string& name) {
  return Use<Scenes>().Find(name);
}

// The place's world is constructed and the loading screen has gone: he can be seen there and can play.
bool IsPlaceReady(const std::string& name) {
  // The world may be constructed while the loading screen still covers it, so this is asked first.
  if (LoadingSceneManager::IsShowing()) {
    return false;
  }
  return std::ranges::any_of(Use<Scenes>().FindComponents<GameWorldManager>(),
                             [&name](const auto& world) { return world->GetName() == name && world->IsConstructed(); });
}

}  // namespace

HG_AT_STARTUP(Steps::AddProbe("scene", IsSceneLoaded), Steps::AddReport("Scenes", LoadedScenes))
HG_AT_STARTUP(Steps::AddProbe("place", IsPlaceReady))

bool Playthrough::Play(const std::vector<Statement>& script) {
  try {
    // The inner try lets `quit` leave any depth of blocks and still reach Close(), which can fail
    // the run with an error logged at the end.
    try {
      RunBlock(script);
    } catch (const Quit&) {
    }
    Close();
    return true;
  } catch (const std::exception& error) {
    if (_line) {
      fmt::print("\nFAILED at {}: {} {}\n", _line->place, _line->verb, _line->rest);
    }
    fmt::print("{}\n", error.what());
    if (_context) {
      Dump();
    }
    return false;
  }
}

void Playthrough::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    if (_isWallPaced) {
      std::this_thread::sleep_for(std::chrono::duration<float>(FrameSeconds()));
    }
    _context->Step(FrameSeconds());
    if (_options.settings.contains("render")) {
      Use<Window>().DrawNow();
    }
    // Checked after each frame, so that a long wait fails at the frame that logged the error.
    CheckErrors();
  }
}

void Playthrough::RunBlock(const std::vector<Statement>& block) {
  for (const Statement& statement : block) {
    // Play names this line when a step fails. After a nested block it still points at a statement
    // inside that block.
    _line = &statement.line;
    RunStatement(statement);
    CheckErrors();
  }
}

void Playthrough::RunStatement(const Statement& statement) {
  const ScriptLine& line = statement.line;
  CheckNamedFiles(line);
  if (line.verb == "options") {
    SetOptions(line);
  } else if (line.verb == "serve") {
    Serve(line);
  } else if (line.verb == "allow") {
    _allowedErrors.push_back(line.Word(0));
  } else if (line.verb == "restart") {
    // Only closes the game. The next step that needs one launches it, so `options` in between
    // still apply to that start.
    Close();
  } else if (line.verb == "quit") {
    throw Quit();
  } else {
    if (!_context) {
      Launch();
    }
    RunGameStep(statement);
  }
}

void Playthrough::RunGameStep(const Statement& statement) {
  const ScriptLine& line = statement.line;
  std::size_t word = 0;
  if (line.verb == "wait") {
    Wait(line.Number(0));
  } else if (line.verb == "frame") {
    const float seconds = line.Number(0);
    if (seconds <= 0 || seconds > Window::kLongestFrame) {
      Fail("A frame lasts more than 0 and at most {} seconds.", Window::kLongestFrame);
    }
    SetFrameSeconds(seconds);
    // A later `frame` without "slept" turns the pacing off again.
    _isWallPaced = line.words.size() > 1 && line.Word(1) == "slept";
  } else if (line.verb == "until") {
    Until(line);
  } else if (line.verb == "expect") {
    // `expect` and `if` search the whole log since the launch, while `until` looks only at lines
    // it has not yet passed.
    if (!Holds(line, word, false)) {
      Fail("That does not hold.");
    }
  } else if (line.verb == "if") {
    if (Holds(line, word, false)) {
      RunBlock(statement.body);
    }
  } else if (line.verb == "repeat") {
    Repeat(statement);
  } else if (line.verb == "counts") {
    CompareCounts(line);
  } else if (line.verb == "dump") {
    Dump();
  } else if (const auto step = Steps::All().steps.find(line.verb); step != Steps::All().steps.end()) {
    step->second(*this, line);
  } else {
    Fail("There is no such step.");
  }
}

void Playthrough::Repeat(const Statement& statement) {
  const ScriptLine& line = statement.line;
  if (line.Word(0) != "until") {
    for (int round = RoundToInt(line.Number(0)); round > 0; --round) {
      RunBlock(statement.body);
    }
    return;
  }
  for (float round = 0;; ++round) {
    // Holds moves `word` past the condition, to where the limit may stand, so it starts afresh
    // each round. In `repeat until log "Saved" 50` it goes from 1 to 3, and word 3 is the 50. The
    // condition is tested before the block, which may therefore not run at all.
    std::size_t word = 1;
    if (Holds(line, word, true)) {
      return;
    }
    if (round >= line.Number(word, kDefaultRounds)) {
      // The block has left `_line` at one of its own statements; the failure belongs to the
      // `repeat`.
      _line = &line;
      Fail("It did not happen in {} rounds.", round);
    }
    RunBlock(statement.body);
  }
}

void Playthrough::Until(const ScriptLine& line) {
  // The seconds follow the condition: word 2 in `until log "Saved" 5`, word 3 when it begins with
  // `no`.
  const float patience = line.Number(ConditionEnd(line, 0), kDefaultPatience);
  const auto holds = [&] {
    std::size_t word = 0;
    return Holds(line, word, true);
  };
  if (!WaitUntil(holds, patience)) {
    Fail("It did not happen in {} seconds.", patience);
  }
}

void Playthrough::CompareCounts(const ScriptLine& line) {
  const std::string counts = fmt::format("{} objects, {} subscriptions, {} tasks", Use<Scenes>().ObjectCount(),
                                         EventBase::LiveSubscriptions(), Use<Scheduler>().RunningTasks());
  fmt::print("{}\n", counts);
  if (line.Word(0) == "note") {
    _notedCounts = counts;
  } else if (counts != _notedCounts) {
    Fail("There were {}.", _notedCounts);
  }
}

std::size_t Playthrough::ConditionEnd(const ScriptLine& line, std::size_t word) {
  // Passes an optional `no`, the subject and the text. In `no text "Save" on top 5` that leads to
  // word 3, and `on top` moves it on to 5.
  word += line.Word(word) == "no" ? 3 : 2;
  if (word < line.words.size() && line.words[word] == "whole") {
    return word + 1;
  }
  const bool isOnTop = word + 1 < line.words.size() && line.words[word] == "on" && line.words[word + 1] == "top";
  return word + (isOnTop ? 2 : 0);
}

bool Playthrough::Holds(const ScriptLine& line, std::size_t& word, bool onlyNewLog) {
  const std::size_t end = ConditionEnd(line, word);
  const bool negated = line.Word(word) == "no";
  word += negated ? 1 : 0;
  std::string subject = line.Word(word++);
  const std::string wanted = Recall(line.Word(word++));
  const std::string qualifier = Join(std::vector(line.words.begin() + word, line.words.begin() + end), " ");
  word = end;
  if (subject == "log") {
    // Comparing with `negated` turns the answer round for `no`.
    return FindInLog(wanted, onlyNewLog, qualifier == "whole") != negated;
  }
  if (!qualifier.empty()) {
    // A qualified subject is a probe of its own, registered under the joined name, such as "text
    // on top".
    subject += " " + qualifier;
  }
  const auto probe = Steps::All().probes.find(subject);
  if (probe == Steps::All().probes.end()) {
    Fail("\"{}\" is not something that can be looked for.", subject);
  }
  return probe->second(wanted) != negated;
}

bool Playthrough::FindInLog(const std::string& text, bool onlyNew, bool isWhole) {
  for (std::size_t i = onlyNew ? _logCursor : 0; i < _log.size(); ++i) {
    if (isWhole ? ContainsWholeValue(_log[i], text) : ContainsText(_log[i], text)) {
      // Moves past the line that was found, so that one line cannot satisfy two `until log` steps,
      // and these match in the order of the log.
      _logCursor = onlyNew ? i + 1 : _logCursor;
      return true;
    }
  }
  return false;
}

void Playthrough::SetOptions(const ScriptLine& line) {
  std::vector<std::string> flags = line.words;
  // A script names its content from the project's root, wherever it is run from.
  for (std::size_t i = 1; i < flags.size(); ++i) {
    if (flags[i - 1] == "--content") {
      flags[i] = BuildInfo::SourceFolder() / flags[i];
    }
  }
  // A result here is an exit code, which means that the flags ask the program to end instead of
  // running the game.
  if (ParseCommandLine(flags, _options)) {
    Fail("These are not the game's flags.");
  }
}

void Playthrough::Serve(const ScriptLine& line) {
  if (line.Word(0) != "conversation") {
    Fail("There is no such service.");
  }
  // The server is made once. Later `serve` lines only add replies, and may come while the game is
  // running.
  if (!_conversation) {
    // The game reads the service's address from its settings when it starts.
    if (_context) {
      Fail("The first `serve` comes before the game starts.");
    }
    _conversation = std::make_unique<LoopbackServer>();
    _options.settings["conversation.url"] = _conversation->Url();
  }
  Value answer;
  answer["isSuccess"] = true;
  answer["value"]["Message"] = line.Word(1);
  answer["value"]["Value"] = line.Number(2, 0);
  _conversation->Reply(200, WriteJson(answer));
}

void Playthrough::Launch() {
  // Each launch begins with an empty log, so a text from before a restart cannot satisfy a step
  // after it.
  _log.clear();
  _logCursor = 0;
  _context = std::make_unique<Context>(_options);
  ListenFromLaunch();
  WatchQuestsAsTheyLoad();
  OpenLog();
  _context->Logged.Subscribe(_context.get(), [this](LogLevel level, std::string_view text) { OnLogged(level, text); });
  // Comes last, so that sounds and log lines from the very start of the application are already
  // being listened to.
  StartApplication().Forget();
}

void Playthrough::Close() {
  if (_context) {
    // The next start finds the wall clock where this one left it.
    _options.virtualStartTicks = Time::UtcNow().Ticks();
    _context.reset();
  }
  // Comes after the context has gone, so that errors logged while it shuts down count too.
  CheckErrors();
}

void Playthrough::OnLogged(LogLevel level, std::string_view message) {
  _log.emplace_back(message);
  const auto allows = [message](const std::string& allowed) { return ContainsText(message, allowed); };
  // An allowed error is still in `_log`, where a script can look for it. Nothing is thrown here,
  // in the middle of the game's logging.
  if (level == LogLevel::Error && std::ranges::none_of(_allowedErrors, allows)) {
    _errors.emplace_back(message);
  }
}

void Playthrough::CheckErrors() {
  if (!_errors.empty()) {
    // Reports the first error and empties the list, so that the same ones are not raised again by
    // a later check.
    Fail("The game logged an error: {}", std::exchange(_errors, {}).front());
  }
}

void Playthrough::Dump() const {
  fmt::print("--- After {:.1f} s\n", Time::UnscaledNow());
  for (const auto& [title, report] : Steps::All().reports) {
    Guarded([&] { fmt::print("{}: {}\n", title, report()); });
  }
}

}  // namespace hg
