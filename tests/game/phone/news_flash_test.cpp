/*
 * Schedules news flashes with a window of game time and watches the paper that shows them. A flash
 * waits in the manager until its start, then appears on the canvas and pauses the game, and
 * closing it makes room for the next one due. The tests follow that queue through a key press, a
 * restart and a change of career.
 */
#include "game/football/news_flash.h"

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/core/runtime/pause_service.h"
#include "game/core/time/game_clock.h"
#include "game/phone/news/news_flash_canvas.h"
#include "game/ui/ui_manager.h"
#include "support/career_test.h"
#include "support/ui_input.h"

namespace hg {
namespace {

class NewsFlashTest : public CareerTest {
 protected:
  // Both limits are minutes of game time counted from the moment of the call.
  static void Schedule(const char* title, int fromMinutes, int toMinutes) {
    Service<INewsFlashManager>()->Schedule({.NewsTitleText = title,
                                            .NewsInfoText = "Common/Close",
                                            .NewsImage = Load<Sprite>("emoji:🏆"),
                                            .ExpirationDate = GameTime() + TimeSpan::FromMinutes(toMinutes),
                                            .ScheduledDate = GameTime() + TimeSpan::FromMinutes(fromMinutes)});
  }

  static NewsFlashCanvas& Paper() { return *UI().GetElement<NewsFlashCanvas>(UIIDs::kNewsFlashCanvas); }
};

TEST_F(NewsFlashTest, FlashesThatFallDueTogetherShowInTurnAndReleaseTheGame) {
  Schedule("Common/New", 1, 5);
  Schedule("Common/Confirm", 1, 5);
  ASSERT_TRUE(RunUntil([] { return Paper().IsVisible(); }, 3));
  Wait(1);
  EXPECT_EQ(TextsIn(Paper().Owner()).front(), "NEW");
  EXPECT_TRUE(PauseService::IsPaused());
  Tap(Key::Escape);
  // The second flash takes over with the same key press, before another frame is run.
  EXPECT_EQ(TextsIn(Paper().Owner()).at(0), "CONFIRM");
  Frames(2);
  Tap(Key::Escape);
  EXPECT_FALSE(Paper().IsVisible() || PauseService::IsPaused());
}

TEST_F(NewsFlashTest, AScheduledFlashSurvivesARestartButNotItsWindow) {
  Schedule("Common/New", 60, 70);
  Schedule("Common/Confirm", 100, 200);
  SaveAndRelaunch();
  // Two hours are 120 minutes: past the first window of 60 to 70, but inside the second of 100 to
  // 200, so only the second may show.
  GameClock()->PassTime(2, TimeChangeTypes::Hour);
  Wait(1);
  EXPECT_EQ(TextsIn(Paper().Owner()).at(0), "CONFIRM");
  EXPECT_EQ(Paper().Owner().FindDescendant("Picture")->GetComponent<Image>()->GetSprite()->AssetPath(), "emoji:🏆");
}

TEST_F(NewsFlashTest, NothingCarriesOverToAnotherCareer) {
  Schedule("Common/New", 0, 500);
  Schedule("Common/Confirm", 0, 500);
  ASSERT_TRUE(RunUntil([] { return Paper().IsVisible(); }, 3));
  SwitchCareer(1);
  // Reporting a closed paper is what asks for the next flash, so one left over from the first
  // career would come up here.
  Service<INewsFlashManager>()->OnNewsFlashClosed();
  EXPECT_FALSE(Paper().IsVisible());
}

}  // namespace
}  // namespace hg
