#include "game/scenarios/fade_handler.h"
#include "engine/ui/graphic.h"
#include "game/core/runtime/pause_service.h"
#include "support/engine_test.h"

namespace hg {
namespace {

// One screen with its fade, as a match has it, and the completions that have come so far, in order.
class FadeHandlerTest : public EngineTest {
 protected:
  FadeHandlerTest() : screen(Spawn("{CanvasGroup: {alpha: 0}, FadeHandler: {fade: .}}")) {}

  float Alpha() const { return screen->GetComponent<CanvasGroup>()->Alpha(); }
  FadeHandler& Fade() const { return *screen->GetComponent<FadeHandler>(); }
  std::function<void()> Note(const char* name) {
    return [this, name] { done.emplace_back(name); };
  }

  Handle<GameObject> screen;
  std::vector<std::string> done;
};

// A fade started over another takes the screen from it: whatever the order and lengths, the screen ends as the newest
// fade leaves it, and the older one still calls back when its own time is up.
TEST_F(FadeHandlerTest, TheNewestFadeLeavesTheScreenAndEveryFadeCallsBack) {
  struct Case {
    bool outFirst;
    float first;
    float second;
  };
  for (const Case& c : {Case{true, 0.5f, 0.5f}, {true, 1, 0.25f}, {false, 0.5f, 0.5f}, {false, 1, 0.25f}}) {
    SCOPED_TRACE(testing::Message() << c.outFirst << " " << c.first << " " << c.second);
    done.clear();
    (Fade().*(c.outFirst ? &FadeHandler::FadeOut : &FadeHandler::FadeIn))(Note("first"), c.first);
    Wait(0.2f);
    (Fade().*(c.outFirst ? &FadeHandler::FadeIn : &FadeHandler::FadeOut))(Note("second"), c.second);
    EXPECT_EQ(Fade().SettledAlpha(), c.outFirst ? 0 : 1);
    Wait(1.5f);
    EXPECT_EQ(Alpha(), c.outFirst ? 0 : 1);
    EXPECT_EQ(done.size(), 2u);
  }
}

// A pause holds every fade that is under way, the one a newer fade took the screen from as well as one begun during
// the pause; none calls back before the game goes on, and each does after.
TEST_F(FadeHandlerTest, APauseHoldsEveryFadeAndLosesNoCompletion) {
  Fade().FadeOut(Note("out"), 0.5f);
  Wait(0.2f);
  PauseService::Pause(this);
  Fade().FadeIn(Note("in"), 0.5f);
  Wait(0.1f);
  PauseService::Resume(this);
  Wait(0.1f);
  PauseService::Pause(this);
  const float held = Alpha();
  Wait(3);
  EXPECT_EQ(Alpha(), held);
  EXPECT_TRUE(done.empty());
  PauseService::Resume(this);
  Wait(1);
  EXPECT_EQ(Alpha(), 0);
  EXPECT_EQ(done, (std::vector<std::string>{"out", "in"}));
}

// The handler goes alone, or with its screen as when the stadium is left in the middle of a cut.
TEST_F(FadeHandlerTest, ADestroyedFadeCallsBackAtOnceForEveryFadeUnderWay) {
  for (const bool withScreen : {false, true}) {
    SCOPED_TRACE(withScreen);
    done.clear();
    screen = Spawn("{CanvasGroup: {alpha: 0}, FadeHandler: {fade: .}}");
    Fade().FadeOut(Note("out"), 0.5f);
    Wait(0.2f);
    Fade().FadeIn(Note("in"), 0.5f);
    withScreen ? Destroy(screen.Get()) : Destroy(&Fade());
    Frames();
    EXPECT_EQ(done, (std::vector<std::string>{"out", "in"}));
    Wait(1);
    EXPECT_EQ(done.size(), 2u);
  }
}

}  // namespace
}  // namespace hg
