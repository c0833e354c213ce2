// The tasks through which quests ask the player a question and take his stats in hand. Each ends at once.

#include "engine/base/context.h"
#include "engine/localization/localization.h"
#include "game/core/quest_signals.h"
#include "game/player/player_system.h"
#include "game/quests/tasks/saved_tasks.h"
#include "game/ui/popups/dynamic_request_popup.h"
#include "game/ui/ui_manager.h"

namespace hg {

// Chooses which of the three value fields SetStatToTask reads, and with it the type that the stat
// must have.
enum class QuestStatType { Float, String, Bool };
HG_ENUM(QuestStatType, Float, String, Bool)

namespace {

// A term that is not found and one whose text is empty are treated alike: the term itself is
// returned. Content can therefore write plain text where a term is expected, and it is shown as
// written.
std::string TermOrText(const std::string& term) {
  const std::string text = Use<Localization>().Find(term).value_or("");
  return text.empty() ? term : text;
}

// The answer comes back as the signal "UI"/"Option_1", "Option_2" or "Option_3".
class OpenAreYouSurePopupTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<OpenAreYouSurePopupTask>& type) {
    using Self = OpenAreYouSurePopupTask;
    type.Field("title", &Self::_title).Field("message", &Self::_message).Field("options", &Self::_options);
  }

 private:
  void OnExecute() override {
    constexpr std::size_t kSignalledOptions = 3;
    DynamicRequestPopupData request{ToUpper(TermOrText(Get(_title))), TermOrText(Get(_message)), {}};
    for (const std::string& option : Get(_options)) {
      DynamicRequestPopupButtonData& button = request.Buttons.emplace_back();
      // The size is read after the button was added, so numbers start at 1 and the first option
      // sends "Option_1". A fourth option still gets a button, but it keeps its default data and
      // sends nothing from here.
      if (const std::size_t number = request.Buttons.size(); number <= kSignalledOptions) {
        // The number is captured by value because the callback runs on a later click, when the
        // loop is long over.
        button = {ToUpper(TermOrText(option)), [number] { SendQuestSignal("UI", fmt::format("Option_{}", number)); }};
      }
    }
    UI().GetElement<DynamicRequestPopup>(UIIDs::kDynamicRequestPopup)->Show(request);
    End();
  }

  Param<std::string> _title;
  Param<std::string> _message;
  Param<std::vector<std::string>> _options;
};
HG_REGISTER(OpenAreYouSurePopupTask, SavableActionTaskBase)

class PausePlayerStatChangesTask final : public SavableActionTaskBase {
  void OnExecute() override {
    // CheckSaved is not asked here, so the pause is applied on every run, recorded or not. It
    // outlasts the task, as nothing in this class lifts it when the task stops.
    PlayerSystem().StatManager().PauseAllStatChanges();
    End();
  }
};
HG_REGISTER(PausePlayerStatChangesTask, SavableActionTaskBase)

class ResumePlayerStatChangesTask final : public SavableActionTaskBase {
  void OnExecute() override {
    PlayerSystem().StatManager().ResumeAllStatChanges(/*restartTimers=*/false);
    End();
  }
};
HG_REGISTER(ResumePlayerStatChangesTask, SavableActionTaskBase)

class SetStatToTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<SetStatToTask>& type) {
    using Self = SetStatToTask;
    type.Field("statName", &Self::_statName).Field("statType", &Self::_statType);
    type.Field("floatValue", &Self::_floatValue).Field("stringValue", &Self::_stringValue);
    type.Field("boolValue", &Self::_boolValue);
  }

 private:
  void OnExecute() override {
    // Once a record of this task exists, the graph's own copy leaves the stat alone and just ends.
    // The record is what sets it again after a restore.
    if (!CheckSaved()) {
      switch (_statType) {
        case QuestStatType::Float:
          SetTo(Get(_floatValue));
          break;
        case QuestStatType::String:
          SetTo(Get(_stringValue));
          break;
        case QuestStatType::Bool:
          SetTo(_boolValue);
          break;
      }
    }
    End();
  }

  // T follows from the argument, so the case chosen in OnExecute also fixes which StatBase is
  // asked for. A stat of that name but of another type counts as missing and ends in Fail, which
  // has to leave the method, because the stat is used right after it without another check.
  template <class T>
  void SetTo(const T& value) {
    const auto stat = PlayerStatController().GetStatByName(Get(_statName)).template As<StatBase<T>>();
    if (!stat) {
      Fail("SetStatToTask: the player has no {} stat \"{}\".", EnumName(_statType), Get(_statName));
    }
    // A stat that already has the wanted base value is not written again.
    if (stat->BaseValue() != value) {
      stat->SetBaseValue(value);
    }
  }

  Param<std::string> _statName;
  QuestStatType _statType = QuestStatType::Float;
  Param<float> _floatValue;
  Param<std::string> _stringValue;
  bool _boolValue = false;
};
HG_REGISTER(SetStatToTask, SavableActionTaskBase)

}  // namespace
}  // namespace hg
