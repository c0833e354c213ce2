#include <algorithm>
#include <map>
#include <set>
#include <variant>

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "game/core/quest_signals.h"
#include "game/core/quests.h"
#include "game/core/time/game_clock.h"
#include "game/quests/quest_manager.h"
#include "game/world/setup/world_setup.h"
#include "support/career_test.h"

namespace hg {
namespace {

// Something that happens in town, as the quests hear of it.
struct Happening {
  const char* groupId;
  const char* signalId;
  std::variant<std::monostate, std::string, float> value;
};

const Happening kTipClosed = {"Tutorial", "MessageClosed", {}};

Happening ArrivalAt(const char* place) {
  return {"Setup", "OnConstructComplete", std::string(place)};
}

// The tour as a newcomer follows it, tip by tip.
const Happening kTour[] = {
    kTipClosed,
    ArrivalAt("MapScene"),
    kTipClosed,
    ArrivalAt("TrainingArea"),
    kTipClosed,
    {"Training", "CompleteTraining", {}},
    ArrivalAt("TrainingArea"),
    kTipClosed,
    {"GymMinigame", "DumbbellEasy", 10.0f},
    {"Player", "InteractionEnded", {}},
    kTipClosed,
    ArrivalAt("ShopScene"),
    ArrivalAt("HomeScene"),
    kTipClosed,
    {"Phone", "PhoneOpen", {}},
    {"Phone", "PhoneClose", {}},
    kTipClosed,
    {"People", "NeighbourTalk", {}},
    {"Player", "InteractionEnded", {}},
    kTipClosed,
    {"League", "MatchLose", {}},
};

// Anything else that may happen meanwhile.
const Happening kHappenings[] = {
    {"Tutorial", "MessageClosed", {}},
    {"UI", "Option_1", {}},
    {"UI", "Option_2", {}},
    {"Setup", "OnConstructComplete", std::string("MapScene")},
    {"Setup", "OnConstructComplete", std::string("HomeScene")},
    {"Setup", "OnConstructComplete", std::string("TrainingArea")},
    {"Setup", "OnConstructComplete", std::string("GymScene")},
    {"Setup", "OnConstructComplete", std::string("ShopScene")},
    {"Setup", "OnConstructComplete", std::string("CafeScene")},
    {"Setup", "OnConstructComplete", std::string("Bar Game Scene")},
    {"Training", "CompleteTraining", {}},
    {"GymMinigame", "TreadmillNormal", 200.0f},
    {"Phone", "PhoneOpen", {}},
    {"Phone", "PhoneClose", {}},
    {"Phone", "SelfiTaken", {}},
    {"People", "NeighbourTalk", {}},
    {"Player", "InteractionEnded", {}},
    {"League", "MatchWin", {}},
    {"League", "MatchLose", {}},
    {"League", "Transfer", {}},
    {"League", "Title", {}},
    {"Home", "Sleep", {}},
};

void Tell(const Happening& happening) {
  std::visit(
      [&]<class T>(const T& value) {
        if constexpr (std::is_same_v<T, std::monostate>) {
          SendQuestSignal(happening.groupId, happening.signalId);
        } else {
          SendQuestSignal(happening.groupId, happening.signalId, value);
        }
      },
      happening.value);
}

// By runner id, "Group/Quest at state".
std::map<std::string, std::string> RunningQuests() {
  const auto* manager = dynamic_cast<const QuestManager*>(Service<IQuestManager>().Get());
  std::map<std::string, std::string> quests;
  for (const std::string& line : Split(manager->Runners().DescribeRunners(), ';')) {
    const std::string quest(Trim(line));
    if (quest.empty()) {
      continue;
    }
    const std::size_t space = quest.find(' ');
    quests[quest.substr(0, space)] = quest.substr(space + 1);
  }
  return quests;
}

class StoryTest : public CareerTest {
 protected:
  StoryTest() { knowsTheTown = false; }
};

// Each round, the next steps of the tour, a seeded handful of other happenings and some hours; then the career is
// saved and loaded. Every quest that ran comes back in the state it stood in, and a quest that the load adds is one
// that the calendar has just started.
TEST_F(StoryTest, EveryQuestResumesWhereItStoodAfterEachOfTwentyRestarts) {
  Random random(31);
  int resumed = 0;
  std::size_t toured = 0;
  std::set<std::string> seen;
  for (int round = 0; round < 20; ++round) {
    for (int count = random.Range(0, 3); count > 0 && toured < std::size(kTour); --count) {
      Tell(kTour[toured++]);
      Frames(2);
    }
    for (int count = random.Range(0, 3); count > 0; --count) {
      Tell(kHappenings[random.Range(0, static_cast<int>(std::size(kHappenings)))]);
      Frames(2);
    }
    GameClock()->PassTime(random.Range(0, 30), TimeChangeTypes::Hour);
    Frames(2);

    const auto before = RunningQuests();
    SaveAndRelaunch();
    // The quests come back as the first place is built.
    ASSERT_TRUE(RunUntil([] { return !RunningQuests().empty(); }, 10))
        << round << " " << Service<IWorldSetupManager>()->CurrMainWorldId() << " " << GameTime().ToIso();
    const auto after = RunningQuests();
    for (const auto& [id, quest] : before) {
      ASSERT_TRUE(after.contains(id)) << "round " << round << ": " << quest << " is gone";
      EXPECT_EQ(after.at(id), quest) << "round " << round;
      seen.insert(quest);
      ++resumed;
    }
    for (const auto& [id, quest] : after) {
      EXPECT_TRUE(before.contains(id) || !quest.starts_with("Tutorial/")) << "round " << round << ": " << quest;
    }
  }
  // The career's own quests run throughout, so every round brings some back, and the tour is resumed at many steps.
  EXPECT_GE(resumed, 20 * 4);
  EXPECT_GE(std::ranges::count_if(seen, [](const std::string& quest) { return quest.starts_with("Tutorial/Quest"); }),
            6)
      << Join(std::vector(seen.begin(), seen.end()), "\n");
  EXPECT_EQ(toured, std::size(kTour));
}

bool IsRunningAt(const std::string& questAtState) {
  return std::ranges::any_of(RunningQuests(), [&](const auto& entry) { return entry.second == questAtState; });
}

// A career that comes back while the sponsor's photographer has the player posing finds him again: the pose binds the
// player's handle anew, since no save holds it.
TEST_F(StoryTest, ThePoseForTheSponsorResumesAfterARestart) {
  ASSERT_NE(Service<IQuestManager>()->StartQuest("Sponsors", "SponsorShoot"), 0u);
  Frames(2);
  Tell(ArrivalAt("TrainingArea"));
  ASSERT_TRUE(RunUntil([] { return IsRunningAt("Sponsors/SponsorShoot at pose"); }, 10));
  SaveAndRelaunch();
  ASSERT_TRUE(RunUntil([] { return IsRunningAt("Sponsors/SponsorShoot at pose"); }, 10));
  Frames(10);
}

}  // namespace
}  // namespace hg
