// The developer console's screen and the debug options beside it: the template "DeveloperConsole".

#include <deque>

#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/console/console.h"
#include "engine/input/input_devices.h"
#include "engine/reflect/type.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/time/game_clock.h"
#include "game/player/player_system.h"
#include "game/services/analytics/analytics_senders.h"
#include "game/world/input/input_manager.h"

namespace hg {
namespace {

// Opens on the backquote key. It shows the end of the log, completes names on Tab and recalls lines on the arrows.
class DeveloperConsole final : public Component {
 public:
  static void Describe(Type<DeveloperConsole>& type) {
    type.Field("panel", &DeveloperConsole::_panel).Field("output", &DeveloperConsole::_output);
    type.Field("input", &DeveloperConsole::_input).Field("visibleLines", &DeveloperConsole::_visibleLines);
  }

  Event<bool> OpenChanged;

 private:
  // Counts lines, not messages: a log message of three lines takes up three.
  static constexpr size_t kKeptLines = 500;

  void OnCreate() override {
    // The log is collected from creation on, whether or not the panel is showing, so that opening
    // the console also shows what was logged before.
    App().Logged.Subscribe(this, [this](LogLevel, std::string_view message) { Print(message); });
    _input->Submitted.Subscribe(this, &DeveloperConsole::Submit);
    // The key that opens and closes the console also types a character, which would otherwise end
    // up in the command line.
    _input->SetValidator([](char32_t character) { return character != U'`'; });
    // With rich text off, markup inside a log message shows as plain characters.
    _output->SetRichText(false);
  }

  void OnUpdate() override {
    const InputDevices& keys = Use<InputDevices>();
    const bool isOpen = _panel->IsActiveSelf();
    // Backquote works both ways, but Escape only closes. A frame that toggles the panel does no
    // editing, so the other keys are read only while the console stays open.
    if (keys.WasPressed(Key::Backquote) || (isOpen && keys.WasPressed(Key::Escape))) {
      SetOpen(!isOpen);
    } else if (isOpen) {
      Edit(keys);
    }
  }

  void SetOpen(bool open) {
    _panel->SetActive(open);
    OpenChanged.Raise(open);
    if (open) {
      _input->Activate();
      // Print leaves the output alone while the panel is hidden, so the text has to be brought up
      // to date on opening.
      ShowLines();
    }
  }

  void Edit(const InputDevices& keys) {
    // A field lets go of the keyboard with each line.
    if (!Use<UiInput>().IsTyping()) {
      _input->Activate();
    }
    if (keys.WasPressed(Key::Tab)) {
      Complete();
    }
    // Up counts 1 and Down counts -1, so both in one frame cancel out and nothing is recalled.
    if (const int step = keys.WasPressed(Key::UpArrow) - keys.WasPressed(Key::DownArrow)) {
      // Position 0 is the empty line below the newest entry. With three lines in the history, 1
      // recalls index 2, the newest, and 3 recalls index 0, the oldest; a further press of Up
      // stays there.
      _recalled = Clamp(_recalled + step, 0, static_cast<int>(_history.size()));
      Prefill(_recalled == 0 ? std::string() : _history[_history.size() - _recalled]);
    }
    if (const int turn = RoundToInt(keys.ScrollDelta().y)) {
      // One turn of the wheel moves three lines. With 100 lines and 16 visible the furthest
      // position is 84, which shows the oldest lines. The inner max keeps the upper limit at 0
      // when all lines fit.
      _scrolled = Clamp(_scrolled + 3 * turn, 0, std::max(0, static_cast<int>(_lines.size()) - _visibleLines));
      ShowLines();
    }
  }

  void Prefill(std::string text) {
    _input->SetText(std::move(text));
    _input->Activate();
  }

  // A single match is filled in with a space after it, ready for the arguments. Several are listed
  // in the output and the typed text stays. With no match the joined text is empty, which Print
  // ignores.
  void Complete() {
    const std::vector<std::string> names = Use<Console>().Complete(_input->GetText());
    if (names.size() == 1) {
      Prefill(names.front() + " ");
    } else {
      Print(Join(names, "\n"));
    }
  }

  // The line is a copy, so the field can be cleared and given the keyboard back before the command
  // runs. Submitting also returns both the history and the view to their newest end, even for a
  // blank line, which is neither stored nor run.
  void Submit(std::string line) {
    Prefill({});
    _recalled = 0;
    _scrolled = 0;
    if (!Trim(line).empty()) {
      _history.push_back(line);
      // Printed before the command runs, because whatever the command logs arrives through Logged
      // in the meantime. The output then reads in order: the command, its log lines, its result.
      Print("> " + line);
      Print(Use<Console>().Execute(line).text);
    }
  }

  void Print(std::string_view text) {
    if (text.empty()) {
      return;
    }
    for (std::string& line : Split(text, '\n')) {
      _lines.push_back(std::move(line));
    }
    // The oldest lines go first. Trimming stops at the limit and so never leaves fewer lines than
    // before the call, which keeps an earlier _scrolled inside the deque.
    while (_lines.size() > kKeptLines) {
      _lines.pop_front();
    }
    if (_panel && _panel->IsActiveSelf()) {
      ShowLines();
    }
  }

  void ShowLines() {
    // The end of the view lies _scrolled lines before the newest. With 100 lines, 16 visible and
    // _scrolled at 6, indices 78 to 93 are shown. If fewer lines remain above that end, the view
    // starts at the first one.
    const auto end = _lines.end() - _scrolled;
    _output->SetText(Join({end - std::min<std::ptrdiff_t>(_visibleLines, end - _lines.begin()), end}, "\n"));
  }

  Handle<GameObject> _panel;
  Handle<Text> _output;
  Handle<InputField> _input;
  int _visibleLines = 16;

  std::deque<std::string> _lines;
  std::vector<std::string> _history;
  // Both count back from the newest.
  int _recalled = 0;
  // As this is a distance from the newest line, the view moves along when a line is printed while
  // scrolled back.
  int _scrolled = 0;
};
HG_REGISTER(DeveloperConsole, Component)

// Keeps what is typed into the console on its object from reaching the game.
class ConsoleInputBlocker final : public Component {
  void OnEnable() override {
    // The console must be on the same object. The subscription is held by _listening, so it lasts
    // from enabling to disabling and is made afresh each time.
    GetComponent<DeveloperConsole>()->OpenChanged.Subscribe(
        &_listening, [this](bool isOpen) { isOpen ? _input.Open(ActionMapGroups::kEmptyGroup) : _input.Close(); });
  }
  void OnDisable() override { _listening.Reset(); }

  Scope _listening;
  InputActivation _input;
};
HG_REGISTER(ConsoleInputBlocker, Component)

// Shortcuts for testers, wired to the controls beside the console.
class DebugOptions final : public Component {
 public:
  static void Describe(Type<DebugOptions>& type) {
    type.Field("days", &DebugOptions::_days).Field("weeks", &DebugOptions::_weeks);
    type.Method("PassDays", &DebugOptions::PassDays).Method("PassWeeks", &DebugOptions::PassWeeks);
    type.Method("SetInjuryTrue", &DebugOptions::SetInjuryTrue).Method("SetInjuryFalse", &DebugOptions::SetInjuryFalse);
    type.Method("AllStatFull", &DebugOptions::AllStatFull).Method("TestEvent", &DebugOptions::TestEvent);
  }

  void PassDays() { Pass(*_days, TimeChangeTypes::Day); }
  void PassWeeks() { Pass(*_weeks, TimeChangeTypes::Week); }
  void SetInjuryTrue() { SetInjury(true); }
  void SetInjuryFalse() { SetInjury(false); }
  void AllStatFull() {
    Fill<EnergyStat, MoodStat, HungerStat, ToiletStat, FameStat, CharismaStat, ShootingStat, DribblingStat,
         TechniqueStat, PositioningStat, MatchConditionStat, StaminaStat, AgilityStat, FitnessStat, HealthStat>();
  }
  void TestEvent() { Use<Scenes>().FindComponent<SessionEndInvoker>()->SendTestEvent(); }

 private:
  static void Pass(const InputField& amount, TimeChangeTypes unit) {
    // Text that is not a whole number counts as 0.
    GameClock()->PassTime(static_cast<int>(ParseInteger(amount.GetText()).value_or(0)), unit);
  }

  static void SetInjury(bool injured) {
    // The stat is added if the player has none yet, so the shortcut does not depend on an earlier
    // injury.
    const Handle<InjuredStat> stat = PlayerStatController().GetOrAddStat<InjuredStat>();
    stat->SetBaseValue(injured);
    stat->Reset();
    LogInfo("Injury: {}", stat->ValueString());
  }

  // Expands to one call for each stat listed, in the order of the list. It sets base values, so
  // modifiers still count in what the stats finally give.
  template <class... Stats>
  static void Fill() {
    (PlayerStat<Stats>().SetBaseValue(100), ...);
  }

  Handle<InputField> _days;
  Handle<InputField> _weeks;
};
HG_REGISTER(DebugOptions, Component)

}  // namespace
}  // namespace hg
