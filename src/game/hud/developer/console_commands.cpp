// The console's commands for time, the player and graphics. Other subsystems publish theirs beside their own code.

#include "engine/base/time.h"
#include "engine/console/console.h"
#include "engine/reflect/type.h"
#include "engine/render/screen.h"
#include "game/core/quest_signals.h"
#include "game/core/quests.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/time/game_clock.h"
#include "game/hud/settings/setting_manager.h"
#include "game/phone/social/social_media.h"
#include "game/player/player_system.h"
#include "game/world/input/inputs.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

// Lists the enabled actions one by one as map/action. A map with no enabled action leaves no line
// in the log.
void ShowActiveInputMaps() {
  for (const InputActionMap& map : GetInputs().Maps()) {
    for (const std::shared_ptr<InputAction>& action : map.Actions()) {
      if (action->IsEnabled()) {
        LogInfo("{}/{}", map.Name(), action->Name());
      }
    }
  }
}

// Checks the unit and then the amount before it touches the clock, so a refused call passes no
// time at all. Fail must not return here: the code after the first check reads the entry that was
// found.
void PassTime(const std::string& type, int value) {
  struct Unit {
    TimeChangeTypes change;
    int inAYear;
  };
  // The second number is the largest amount accepted, a leap year in that unit: 366 days, 8784
  // hours or 527040 minutes. So "days 366" passes and "days 367" is refused, as are 0 and negative
  // amounts.
  static const std::map<std::string, Unit> kUnits = {{"minutes", {TimeChangeTypes::Minute, 366 * 24 * 60}},
                                                     {"hours", {TimeChangeTypes::Hour, 366 * 24}},
                                                     {"days", {TimeChangeTypes::Day, 366}}};
  const auto unit = kUnits.find(type);
  if (unit == kUnits.end()) {
    Fail("\"{}\" is not minutes, hours or days; no time passed", type);
  }
  // The clock never runs back, and every day passed is a day of league to play out.
  if (value < 1 || value > unit->second.inAYear) {
    Fail("{} {} is not from 1 to a year; no time passed", value, type);
  }
  // The amount goes on in the unit it was typed in. The clock is told the unit and does the
  // conversion.
  GameClock()->PassTime(value, unit->second.change);
  LogInfo("{} {} time Passed", value, type);
}

void Teleport(const std::string& sceneName) {
  const Handle<IWorldSetupManager> setups = Service<IWorldSetupManager>();
  const auto isOutsideCareer = [](const std::string& id) {
    return id == SceneIDs::kMainMenuScene || id == SceneIDs::kTeamSelectionScene;
  };
  // Both ends of the journey count: the menu and team selection scenes can be neither left nor
  // reached this way.
  if (isOutsideCareer(setups->CurrMainWorldId()) || isOutsideCareer(sceneName)) {
    Fail("Can't teleport from this location");
  }
  // An unknown name is caught before the load starts, so a typing mistake leaves the player in the
  // present world.
  if (!setups->GetSetupData(sceneName)) {
    Fail("There is no place \"{}\".", sceneName);
  }
  LogInfo("Teleporting to {}", sceneName);
  setups->LoadSetupImmediate(sceneName, /*save=*/true).Forget();
  LogInfo("Teleported to {}", sceneName);
}

// Time that runs backwards, or so fast that one frame would take an age to work out, is refused.
float SpeedFromConsole(float speed) {
  constexpr float kFastest = 100;
  // Both ends pass: 0 and 100 are returned unchanged, while 100.5 fails before the caller's setter
  // has run.
  if (speed < 0 || speed > kFastest) {
    Fail("{} is not a speed from 0 to {}", speed, kFastest);
  }
  return speed;
}

// Publishes one stat as a console property. The value type is taken from the stat's own BaseValue,
// so stats of different types share this template. Neither lambda holds on to a stat; it is looked
// up again at each read or write.
template <class Stat>
void PublishStat(Console& console, const std::string& name) {
  using StatValue = std::decay_t<decltype(PlayerStat<Stat>().BaseValue())>;
  // Reading gives the modified value but writing sets the base value. While a modifier is in
  // force, the number read back can therefore differ from the one just written.
  console.Property(
      "player.stat." + name, "player " + name, [] { return PlayerStat<Stat>().ModifiedValue(); },
      [](StatValue value) {
        PlayerStat<Stat>().SetBaseValue(value);
        // The injury stat alone is also reset after its base value is set, the same pair of calls
        // that the debug options make. The choice falls at compile time, so other stats need no
        // Reset of their own.
        if constexpr (std::is_same_v<Stat, InjuredStat>) {
          PlayerStat<Stat>().Reset();
        }
      });
}

// The setting is named by a pointer to member, which lets one function serve any whole-number
// field. Both lambdas capture only that pointer and fetch the settings object at each use.
void PublishGraphicsNumber(Console& console, std::string name, std::string help, int GraphicsSettings::* setting) {
  console.Property(
      std::move(name), std::move(help), [setting] { return Use<GraphicsSettings>().*setting; },
      [setting](int value) { Use<GraphicsSettings>().*setting = value; });
}

// A topic goes by its number in the feed's flags: 1 general, 2 a match won, 4 a match lost and so on.
TopicType ToTopic(int value) {
  // A cast to the enum also accepts numbers that belong to no topic, so the result is looked up
  // among the declared values before it reaches the feed. By the numbering above, 4 finds the
  // topic for a lost match.
  const std::vector<TopicType> topics = EnumValues<TopicType>();
  const auto topic = std::ranges::find(topics, static_cast<TopicType>(value));
  if (topic == topics.end()) {
    Fail("{} is not a topic of the social feed.", value);
  }
  return *topic;
}

}  // namespace

HG_CONSOLE_COMMANDS(General) {
  console.Command("Language", "", [](const std::string& name) {
    // SetLanguage answers false for a name it does not take, and that becomes an error on the
    // console instead of a silent no.
    if (!Service<ISettingManager>()->SetLanguage(name)) {
      Fail("There is no language \"{}\".", name);
    }
  });
  console.Command("ShowActiveInputMaps", "", ShowActiveInputMaps);
  console.Command("socialmedia.CreateSignalForTopic", "",
                  [](const std::string& group, const std::string& id) { SendQuestSignal(group, id); });
  // ToTopic runs first, so a number that is no topic fails before the social media service is
  // asked for.
  console.Command("socialmedia.AddTopic", "",
                  [](int topic) { Service<ISocialMediaManager>()->AddTopic(ToTopic(topic)); });
  console.Command("socialmedia.RemoveTopic", "",
                  [](int topic) { Service<ISocialMediaManager>()->RemoveTopic(ToTopic(topic)); });
  console.Command("Quest.Start", "starts a quest", [](const std::string& groupId, const std::string& questId) {
    // A result of 0 means that no quest was started.
    if (Service<IQuestManager>()->StartQuest(groupId, questId) == 0) {
      Fail("The quest {}/{} did not start.", groupId, questId);
    }
  });
  console.Command("training.complete", "complete training", [](const std::string&, float) { LogInfo("Coming soon"); });

  // The input layer decides about the cursor, so these do nothing.
  console.Command("cursor.show", "locks the cursor to the center of the screen.", [] {});
  console.Command("cursor.hide", "unlocks the cursor.", [] {});
  console.Command("cursor.Reset", "", [] {});
}

HG_CONSOLE_COMMANDS(Time) {
  // The getter is handed over as it is, while the setter goes through SpeedFromConsole. The
  // in-game scale below shares that check, so both speeds keep to the same range.
  console.Property("real-time.scale", "the scale at which time is passing by.", Time::Scale,
                   [](float scale) { Time::SetScale(SpeedFromConsole(scale)); });
  console.Property(
      "in-game-time.scale", "in game time scale, default: 1", [] { return GameClock()->GetTimeSpeed(); },
      [](float speed) { GameClock()->SetTimeSpeed(SpeedFromConsole(speed)); });
  console.Command("in-game-time.resume", "resume the game", [] {
    GameClock()->ResumeTimeForce();
    LogInfo("In game time Resumed");
  });
  console.Command("in-game-time.pause", "pauses the game", [] {
    GameClock()->PauseTimeForce();
    LogInfo("In game time Paused");
  });
  // The words after the name become the type and value of PassTime, as in "in-game-time.pass days
  // 3".
  console.Command("in-game-time.pass", "advances the clock by a number of minutes, hours or days", PassTime);
  // This moves the wall clock and not the game clock, which the command above advances. Hours may
  // be fractions: 0.5 is thirty minutes.
  console.Command("real-time.pass", "moves the wall clock on by a number of hours, as time away from the game",
                  [](float hours) { Time::ShiftWallClock(TimeSpan::FromHours(hours)); });
}

HG_CONSOLE_COMMANDS(Player) {
  console.Command("player.teleport", "player teleport", Teleport);
  // The text completes the property's name, so this one becomes "player.stat.money". It need not
  // match the stat's type: InjuredStat goes by "injury".
  PublishStat<MoneyStat>(console, "money");
  PublishStat<DiamondStat>(console, "diamond");
  PublishStat<TicketStat>(console, "ticket");
  PublishStat<EnergyStat>(console, "energy");
  PublishStat<FameStat>(console, "fame");
  PublishStat<HungerStat>(console, "hunger");
  PublishStat<ToiletStat>(console, "toilet");
  PublishStat<MoodStat>(console, "mood");
  PublishStat<StaminaStat>(console, "stamina");
  PublishStat<ShootingStat>(console, "shooting");
  PublishStat<DribblingStat>(console, "dribbling");
  PublishStat<PositioningStat>(console, "positioning");
  PublishStat<TechniqueStat>(console, "technique");
  PublishStat<PowerStat>(console, "power");
  PublishStat<FitnessStat>(console, "fitness");
  PublishStat<MatchConditionStat>(console, "MatchCondition");
  PublishStat<MatchEnergyStat>(console, "MatchEnergy");
  PublishStat<AgilityStat>(console, "agility");
  PublishStat<HealthStat>(console, "health");
  PublishStat<TeamStat>(console, "team");
  PublishStat<InjuredStat>(console, "injury");
  // Every call makes a new modifier and adds it to the energy stat. None of these commands takes
  // one off again.
  console.Command("player.stat.AddModifier", "", [] {
    PlayerStat<EnergyStat>().AddModifier(MakeModifier<FloatStatDecreaseEffectivenessModifier>(
        &TypeOf<EnergyStat>(), ModifierOperationType::PercentageAdd, 100));
  });
}

HG_CONSOLE_COMMANDS(Graphics) {
  // The last argument picks the field that the property reads and writes, so a further number
  // takes one more call of this kind.
  PublishGraphicsNumber(console, "max-fps", "the maximum FPS imposed on the application. Set to -1 for unlimited.",
                        &GraphicsSettings::targetFrameRate);
  PublishGraphicsNumber(console, "msaa",
                        "Gets or sets the number of msaa samples in use. Valid values are 0, 2, 4 and 8.",
                        &GraphicsSettings::antiAliasing);
  // A switch laid over a count. Any count above 0 reads as on, but switching on writes 1, so a
  // count of 2 reads as on and becomes 1 once it is set to on.
  console.Property(
      "vsync", "enables or disables vsync for the application.", [] { return Use<GraphicsSettings>().vSyncCount > 0; },
      [](bool on) { Use<GraphicsSettings>().vSyncCount = on ? 1 : 0; });
}

}  // namespace hg
