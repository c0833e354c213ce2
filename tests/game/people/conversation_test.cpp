/*
 * Drives free conversation with one NPC against a loopback server that the fixture owns. A test
 * sets the server's answer with Reply, sends a line through the talk controller or its window and
 * runs the network until the line shows. Two things are shared: the quota in AIDialogSettings,
 * which answers lower and time raises, and the NPC's record, which takes the score and the
 * summary. Reply has to come before the call it answers, unless StaySilent is holding the answer
 * back on purpose.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/time.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "game/core/game_flow.h"
#include "game/core/services.h"
#include "game/people/ai/ai_dialog_data.h"
#include "game/people/ai/npc_ai_dialog.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_data.h"
#include "game/player/player_system.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"
#include "game/world/interaction/interaction.h"
#include "game/world/player/player_controller.h"
#include "support/career_test.h"
#include "support/engine_loopback_server.h"

namespace hg {
namespace {

// Free talk with the neighbour against a stand-in that answers as the conversation service does.
class FreeTalkTest : public CareerTest {
 protected:
  FreeTalkTest() {
    // The server is a member, so it is already built when the constructor's body asks for its Url.
    // The settings are read at start-up, hence the Restart after them.
    options.settings = {{"conversation.url", server.Url()},
                        {"conversation.subscription_key", "0123456789abcdef0123456789abcdef"}};
    Restart();
  }

  static NpcAIDialogData& Quota() { return AIDialogSettings::GetNpcAIDialogData(); }

  // Looked up afresh on each call, so a test does not go on using the NPC of a world that a
  // relaunch has replaced.
  NPCController& Neighbour() const { return *dynamic_cast<NPCController*>(FindNpc("Neighbour").Get()); }
  NPCAIDialogController& Talk() const { return *Neighbour().AiDialogController(); }

  // The NPC's newest line in the window.
  static std::string Line() {
    const Handle<AIDialogUI> window = UI().GetElement<AIDialogUI>(UIIDs::kAIDialogUI);
    const Handle<GameObject> list = window->Owner().FindDescendant("List");
    // Goes from the last child upwards and skips rows that are switched off and rows that are not
    // an ActorLine. An empty text means the NPC has not spoken yet.
    for (int child = list->ChildCount() - 1; child >= 0; --child) {
      const GameObject& line = list->Child(child);
      if (line.IsActiveSelf() && line.Name() == "ActorLine") {
        return line.GetComponent<Text>()->GetText();
      }
    }
    return "";
  }

  // The doubled braces are literal ones to fmt. The line goes into the JSON as it is, so it must
  // not contain quotes or backslashes.
  static std::string Answer(std::string_view line, float value = 0) {
    return fmt::format(R"({{"isSuccess": true, "value": {{"Message": "{}", "Value": {}}}}})", line, value);
  }

  // The greeting is an answer like any other and costs a unit: a new career stands at 6 of 7 after
  // this.
  void Start() {
    server.Reply(200, Answer("Hello there"));
    Talk().StartConversation();
    ASSERT_TRUE(RunNetworkUntil([] { return Line() == "Hello there"; }));
  }

  LoopbackServer server;
};

TEST_F(FreeTalkTest, TheQuotaComesBackAUnitEveryThirtySecondsAndNeverPassesSeven) {
  struct Case {
    int remaining;
    double elapsed;
    int expected;
    int nextInSeconds;
  };
  // At 30 s a unit, 3 after 95 s gains three and is 5 s into the next, so 25 remain. 5 after 100 s
  // would reach 8 but stops at 7, with nothing to wait for. A last increase 40 s in the future
  // gives nothing and leaves 40 + 30 = 70 s.
  for (const Case& c : {Case{3, 95, 6, 25}, Case{5, 100, 7, 0}, Case{6, 29, 6, 1}, Case{0, -40, 0, 70}}) {
    Quota().RemainingCount = c.remaining;
    Quota().LastIncreaseTime = Time::UtcNow() - TimeSpan::FromSeconds(c.elapsed);
    AIDialogSettings::HandleRemainingDialogCount();
    EXPECT_EQ(Quota().RemainingCount, c.expected) << c.remaining << " after " << c.elapsed << " s";
    EXPECT_NEAR(AIDialogSettings::SecondsToNextUnit(), c.nextInSeconds, 1) << c.remaining << " after " << c.elapsed;
  }
  // The first unit of a full quota starts the clock.
  Quota().RemainingCount = 7;
  // The quota was full for ten minutes, and that time must not count. If the old moment were kept,
  // the unit just used would come straight back.
  Quota().LastIncreaseTime = Time::UtcNow() - TimeSpan::FromMinutes(10);
  AIDialogSettings::DecrementRemainingCount();
  EXPECT_EQ(Quota().RemainingCount, 6);
  EXPECT_NEAR(AIDialogSettings::SecondsToNextUnit(), 30, 1);
}

// Only a new career starts with seven: an empty quota stays empty over a restart.
TEST_F(FreeTalkTest, TheQuotaComesBackFromTheSaveAsItWasLeft) {
  for (const int left : {0, 3}) {
    Quota().RemainingCount = left + 1;
    Quota().LastIncreaseTime = Time::UtcNow();
    // Relaunch does not save on the way out, so the decrement itself must have put the new count
    // into the save. The fresh LastIncreaseTime keeps a refill from hiding a wrong number.
    AIDialogSettings::DecrementRemainingCount();
    Relaunch();
    EXPECT_EQ(Quota().RemainingCount, left);
  }
}

TEST_F(FreeTalkTest, EachAnswerCostsAUnitAndMovesTheScoreWhileAnUnreadableOneCostsNothing) {
  EXPECT_EQ(Quota().RemainingCount, 7);
  Start();
  EXPECT_EQ(Quota().RemainingCount, 6);

  server.Reply(200, Answer("Glad to hear it", 2.5f));
  AwaitNetwork(Talk().SendReply("I scored twice"));
  RunNetworkUntil([] { return Line() == "Glad to hear it"; });
  EXPECT_EQ(Quota().RemainingCount, 5);
  // The answer's Value is what moves the score, here from 0 to 2.5.
  EXPECT_FLOAT_EQ(Neighbour().GetNPCData().SocialData.SocialScore, 2.5f);

  // The status is 200 but the JSON breaks off after the colon. That must show the stock line, log
  // an error and leave the quota at 5.
  server.Reply(200, R"({"isSuccess": true, "value": )");
  AwaitNetwork(Talk().SendReply("Say that again"));
  RunNetworkUntil([] { return Line() == "(That answer made no sense.)"; });
  EXPECT_TRUE(TakeError("could not be read"));
  EXPECT_EQ(Quota().RemainingCount, 5);

  // The request carried the saved summaries first and his standing last.
  server.Reply(200, Answer("You talked about goals."));
  // Ending the talk sends one more request, for a summary. Its answer becomes the first entry of
  // the NPC's history, while the lines themselves are cleared.
  Talk().EndDialog();
  ASSERT_TRUE(RunNetworkUntil([&] { return !Neighbour().GetNPCData().AIDialogHistory->History.empty(); }));
  EXPECT_EQ(Neighbour().GetNPCData().AIDialogHistory->History.front().Content, "You talked about goals.");
  EXPECT_TRUE(Talk().DialogEntries().empty());
}

TEST_F(FreeTalkTest, AnAnswersTagsShowAsTheTextTheyAre) {
  Start();
  server.Reply(200, Answer("<size=5000>BIG</size> <color=#0000>gone</color>"));
  // Sent through the window and not through Talk, so that the player's own line is listed as well
  // and can be checked for its tags.
  UI().GetElement<AIDialogUI>(UIIDs::kAIDialogUI)->SendReply("<b>hi</b>");
  ASSERT_TRUE(RunNetworkUntil([] { return Line() == "<size=5000>BIG</size> <color=#0000>gone</color>"; }));
  const Handle<GameObject> list = UI().GetElement<AIDialogUI>(UIIDs::kAIDialogUI)->Owner().FindDescendant("List");
  std::vector<std::string> shown;
  for (int child = 0; child < list->ChildCount(); ++child) {
    if (list->Child(child).IsActiveSelf()) {
      // VisibleText is what a reader sees. Had the tags been taken as markup, they would be
      // missing from it.
      shown.push_back(list->Child(child).GetComponent<Text>()->VisibleText());
    }
  }
  for (const char* line : {"<b>hi</b>", "<size=5000>BIG</size> <color=#0000>gone</color>"}) {
    EXPECT_TRUE(std::ranges::find(shown, line) != shown.end()) << line;
  }
}

TEST_F(FreeTalkTest, TalkingFreelyIsNotMeetingHer) {
  NPCData& npc = Neighbour().GetNPCData();
  ASSERT_FALSE(npc.SocialData.HasMet);
  server.Reply(200, Answer("Hello there"));
  // Starts the talk the way the player does, through the interaction, because that is the path on
  // which a meeting might be noted.
  npc.NpcDialogData.AIDialogContainer->GetInteractionData()->Interact(PlayerSystem().GetPlayerController().Get());
  ASSERT_TRUE(RunNetworkUntil([] { return Line() == "Hello there"; }));
  EXPECT_FALSE(npc.SocialData.HasMet) << "only a quest's conversation meets her";
  Talk().EndDialog();
}

TEST_F(FreeTalkTest, TheWindowCountsWhatIsLeftOfSevenInRedAtNoneAndOpensAgainWithoutTheOldLines) {
  const Handle<AIDialogUI> window = UI().GetElement<AIDialogUI>(UIIDs::kAIDialogUI);
  const auto text = [&](std::string_view name) { return window->Owner().FindDescendant(name)->GetComponent<Text>(); };
  Start();
  EXPECT_EQ(text("Count")->GetText(), "6");
  EXPECT_EQ(text("Max")->GetText(), "/7");
  EXPECT_EQ(text("Speaker")->GetText(), "Sevim Aksoy");
  EXPECT_NE(text("Count")->GetColor(), ThemeColor("red"));

  Quota().RemainingCount = 0;
  // The last increase is set to now, so that the countdown starts at its full 30 s.
  Quota().LastIncreaseTime = Time::UtcNow();
  Frames(30);
  EXPECT_EQ(text("Count")->GetText(), "0");
  EXPECT_EQ(text("Count")->GetColor(), ThemeColor("red"));
  EXPECT_EQ(text("Timer")->GetText(), "00:30");

  Talk().EndDialog();
  Talk().StartConversation();
  Frames(3);
  EXPECT_NE(Line(), "Hello there");
  Talk().EndDialog();
}

TEST_F(FreeTalkTest, AtZeroTheNpcDeclinesAndAnAnswerAfterTheWindowClosedIsDropped) {
  Start();
  // The server takes the request and holds the answer back. The talk is closed only after that
  // request has arrived, which makes the answer late for certain.
  server.StaySilent();
  const Task<> late = Talk().SendReply("Still there?");
  RunNetworkUntil(
      [&] { return !server.Requests().empty() && server.Requests().back().target.find("send") != std::string::npos; });
  Talk().EndDialog();
  server.Reply(200, Answer("Sorry, I was miles away"));
  RunNetworkUntil([&] { return late.IsDone(); });
  EXPECT_TRUE(Talk().DialogEntries().empty());
  // The ended conversation still asks for its summary; after that nothing more may be sent.
  ASSERT_TRUE(RunNetworkUntil([&] {
    return std::ranges::any_of(server.Requests(),
                               [](const auto& request) { return request.target.find("summary") != std::string::npos; });
  }));

  Quota().RemainingCount = 0;
  Quota().LastIncreaseTime = Time::UtcNow();
  const std::size_t asked = server.Requests().size();
  // With nothing left in the quota the NPC has to decline without asking the server, so the number
  // of requests must not grow.
  Talk().StartConversation();
  Frames(3);
  EXPECT_EQ(server.Requests().size(), asked);
  Talk().EndDialog();
}

TEST_F(FreeTalkTest, ASummaryStillOnItsWayWhenTheCareerIsLeftIsDroppedAndWritesNothing) {
  Start();
  // Held by shared pointer, because the NPC's world is gone after the exit and the record still
  // has to be read at the end.
  const std::shared_ptr<NPCData> record = Neighbour().NpcData();
  server.StaySilent();
  Talk().EndDialog();
  ASSERT_TRUE(RunNetworkUntil([&] {
    return std::ranges::any_of(server.Requests(),
                               [](const auto& request) { return request.target.find("summary") != std::string::npos; });
  }));
  Service<IGamePlayFlowManager>()->ExitToMainMenu();
  ASSERT_TRUE(RunUntil([] { return UI().IsElementPresent(UIIDs::kMainMenu); }));
  // Leaving hangs up on the question rather than waiting for its answer.
  ASSERT_TRUE(RunNetworkUntil([&] { return server.Abandoned() > 0; }));
  server.Reply(200, Answer("You talked about goals."));
  Frames(10);
  EXPECT_TRUE(record->AIDialogHistory->History.empty());
}

}  // namespace
}  // namespace hg
