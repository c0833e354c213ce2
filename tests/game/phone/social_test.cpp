/*
 * Checks the phone's social media on two levels: the manager's rules for posting and for the feed,
 * and the app pages that show the posts. The tests that need a career share a fixture that stops
 * the game clock, so the daily limit and the age of the feed move when a test sets the time and
 * not by themselves. Posts are written through the manager and read back either from its lists or
 * as the texts found under a page. After a jump in time the feed needs some running frames before
 * its new content can be compared.
 */
#include <set>

#include "engine/localization/localization.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/phone/shell/phone.h"
#include "game/phone/social/social_app.h"
#include "game/phone/social/social_media.h"
#include "support/career_test.h"

namespace hg {
namespace {

// Ages are cut down, not rounded, to the largest whole unit: 3599 seconds are 59m and 86399 are
// 23h. One minute is the least that is shown, so 0 and even -30, a post dated ahead of the clock,
// give 1m.
TEST(PostAge, CountsMinutesHoursThenDays) {
  const std::vector<std::pair<double, std::string>> cases{
      {0, "1m"},      {59, "1m"},    {119, "1m"},     {3599, "59m"}, {3600, "1h"},
      {86399, "23h"}, {86400, "1d"}, {864000, "10d"}, {-30, "1m"},
  };
  for (const auto& [seconds, shown] : cases) {
    EXPECT_EQ(PostAge(TimeSpan::FromSeconds(seconds)), shown) << seconds;
  }
}

class SocialMediaTest : public CareerTest {
 protected:
  void SetUp() override {
    CareerTest::SetUp();
    Wait(2);
    GameClock()->PauseTime();
  }

  static ISocialMediaManager& Social() { return *Service<ISocialMediaManager>(); }
};

// The posts are made at first and at first + 1 h. The refusal at first + 23 h 59 min already falls
// on the next date, so midnight alone does not lift the limit. Two minutes later the second post
// is just 23 h 1 min old, so it is enough that the older one has aged a day.
TEST_F(SocialMediaTest, TwoPostsADayThenTheRefusalUntilADayAfterTheFirst) {
  const std::vector<PlayerAnswerData> answers = Social().GetRandomPlayerAnswerPost(TopicType::General);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers.front().PlayerAnswerLocalizationKey.rfind("System/SocialMedia/General/Player/Positive/", 0), 0u);
  const DateTime first = GameTime();
  for (int post = 0; post < 2; ++post) {
    ASSERT_TRUE(Social().CanSendPost());
    Social().CreatePlayerPost(answers.front());
    GameClock()->SetTime(GameTime().AddHours(1));
  }
  EXPECT_FALSE(Social().CanSendPost());
  EXPECT_EQ(Social().GetCanNotPostText(), "You can post 2 times a day. Come back tomorrow.");
  GameClock()->SetTime(first.AddDays(1).AddMinutes(-1));
  EXPECT_FALSE(Social().CanSendPost());
  GameClock()->SetTime(first.AddDays(1).AddMinutes(1));
  EXPECT_TRUE(Social().CanSendPost());
  EXPECT_EQ(Social().GetPlayerPosts().size(), 2u);
  SaveAndRelaunch();
  EXPECT_EQ(Social().GetPlayerPosts().size(), 2u);
}

// The feed returns to a fixed size: the player's post makes it one longer at once, and the refresh
// after three hours brings it back to the former count. A topic without content gives an empty
// name and an empty list instead of an error.
TEST_F(SocialMediaTest, TheFeedKeepsItsSizeAndUnknownTopicsGiveNothing) {
  const size_t size = Social().GetMediaPosts().size();
  ASSERT_GT(size, 0u);
  Social().CreatePlayerPost(Social().GetRandomPlayerAnswerPost(TopicType::General).front());
  EXPECT_EQ(Social().GetMediaPosts().size(), size + 1);
  GameClock()->SetTime(GameTime().AddHours(3));
  Wait(1);
  EXPECT_EQ(Social().GetMediaPosts().size(), size);
  EXPECT_EQ(Social().GetTopicName(TopicType::Vomit), "");
  EXPECT_TRUE(Social().GetRandomPlayerAnswerPost(TopicType::Vomit).empty());
}

// Strangers' posts, as the feed shows them: no two of them carry the same words, when it starts and as it rolls on
// through two days and a won match's talk.
TEST_F(SocialMediaTest, NoTwoStrangersPostTheSameWords) {
  const auto expectEachTextOnce = [](const std::string& when) {
    std::set<std::string> texts;
    for (const MediaPost& post : Social().GetMediaPosts()) {
      // The second member of insert's result is false when the text is already in the set, so a
      // repeat fails here and the message names the later of the two posters.
      EXPECT_TRUE(texts.insert(post.PostTextLocalizationKey).second)
          << when << ": " << post.PostTextLocalizationKey << " again, by " << post.UserName;
    }
  };
  expectEachTextOnce("at the start");
  for (int hour = 0; hour < 48; hour += 2) {
    // The topic is added before the clock moves on, so the check labelled 14 hours is the first
    // that can meet talk of the win, and 18 of the 24 checks run with it.
    if (hour == 12) {
      Social().AddTopic(TopicType::MatchWin);
    }
    GameClock()->SetTime(GameTime().AddHours(2));
    Wait(1);
    expectEachTextOnce("after " + std::to_string(hour + 2) + " hours");
  }
}

// What a page of the app shows, top to bottom: "Post: its text" or "Separator".
std::vector<std::string> Shown(const Component& page) {
  const std::vector<Handle<SocialMediaPostUI>> posts = page.Owner().GetComponentsInChildren<SocialMediaPostUI>();
  std::vector<std::string> shown;
  if (posts.empty()) {
    return shown;
  }
  // Posts and separators are siblings, so the parent of the first post gives both in the order
  // shown. Children switched off are left out, and one without a Content child is listed by its
  // own name.
  for (const Handle<GameObject>& child : posts.front()->Owner().Parent()->Children()) {
    if (child->IsActiveSelf()) {
      const Handle<GameObject> content = child->Find("Content");
      shown.push_back(content ? "Post: " + content->GetComponent<Text>()->GetText() : child->Name());
    }
  }
  return shown;
}

TEST_F(SocialMediaTest, APostWrittenWhileTheFeedIsHiddenIsOnTopWhenItComesBackAndLinesPartThePosts) {
  Phone& phone = *Use<Scenes>().FindComponent<Phone>(Search::IncludeInactive);
  phone.Show();
  phone.OpenApp("socialApp");
  auto& app = *dynamic_cast<SocialApp*>(phone.FindApp("socialApp"));
  const HomePage& home = *app.Owner().GetComponentInChildren<HomePage>(Search::IncludeInactive);
  const ProfilePage& profile = *app.Owner().GetComponentInChildren<ProfilePage>(Search::IncludeInactive);
  app.SwitchTab(app.Tabs().back().Get());

  const std::vector<PlayerAnswerData> answers = Social().GetRandomPlayerAnswerPost(TopicType::General);
  Social().CreatePlayerPost(answers.at(0));
  Social().CreatePlayerPost(answers.at(1));
  app.SwitchTab(app.Tabs().front().Get());
  const std::vector<std::string> feed = Shown(home);
  // Two posts and the line between them make three. With n posts there are n - 1 lines, so the
  // count is odd and the lines stand at the odd indexes.
  ASSERT_GE(feed.size(), 3u);
  EXPECT_EQ(feed.front(), "Post: " + Translate(answers.at(1).PlayerAnswerLocalizationKey));
  EXPECT_EQ(feed.size() % 2, 1u);
  for (size_t index = 0; index < feed.size(); ++index) {
    EXPECT_EQ(feed[index] == "Separator", index % 2 == 1) << index;
  }

  app.SwitchTab(app.Tabs().back().Get());
  EXPECT_EQ(Shown(profile),
            (std::vector<std::string>{"Post: " + Translate(answers.at(1).PlayerAnswerLocalizationKey), "Separator",
                                      "Post: " + Translate(answers.at(0).PlayerAnswerLocalizationKey)}));
}

}  // namespace
}  // namespace hg
