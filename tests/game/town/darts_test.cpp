#include "game/scenarios/darts/darts.h"

#include <array>

#include "engine/input/input_devices.h"
#include "engine/render/camera.h"
#include "game/scenarios/shooting/shooting_controller.h"
#include "game/world/interaction/interaction.h"
#include "town_test.h"

namespace hg {
namespace {

constexpr int kStrokeFrames = 16;

// The bar's board, played at full skill, game after game.
class DartsTest : public TownTest {
 protected:
  // What a dart scored, and where it stuck on the board's face, in metres from the bull.
  struct Landed {
    float points;
    Vec2 at;
  };

  void SetUp() override {
    TownTest::SetUp();
    GoTo("Bar Game Scene");
    PlayerStat<ShootingStat>().SetBaseValue(100);
    PlayerStat<TechniqueStat>().SetBaseValue(100);
    game = Find<DartGameController>("Darts");
    board = Find<DartBoard>("Darts");
    shooting = Use<Scenes>().FindComponent<ShootingController>();
    ASSERT_TRUE(game && board && shooting);
  }

  // One game of three darts, each drawn from the waiting dart to its point of the board, in metres from the bull.
  std::vector<Landed> PlayGame(const std::array<Vec2, 3>& aims) {
    std::vector<Landed> darts;
    game->Interaction(PlayerSystem().GetPlayerController(), {});
    for (const Vec2& aim : aims) {
      EXPECT_TRUE(RunUntil([this] { return shooting->IsAiming(); }, 5));
      Wait(0.5f);
      Scope listening;
      shooting->ShootableItem->OnScored.Subscribe(&listening, [&darts, this](float points) {
        const Vec3 stuck = shooting->ShootableItem->Owner().Position();
        darts.push_back({points, Vec2(board->Owner().InverseTransformPoint(stuck))});
      });
      const std::size_t before = darts.size();
      Draw(aim);
      EXPECT_TRUE(RunUntil([&] { return darts.size() > before; }, 5)) << "the dart at " << aim.x << " " << aim.y;
    }
    EXPECT_TRUE(RunUntil([this] { return !game->IsPlaying(); }, 5));
    Wait(0.5f);
    return darts;
  }

  // As a player draws it: pressed on the dart, through to the aim, and let go there.
  void Draw(Vec2 aim) {
    const Handle<Camera> camera = Camera::Main();
    const Vec2 from = camera->WorldToScreenPoint(shooting->ShootableItem->Owner().Position());
    const Vec2 to = camera->WorldToScreenPoint(board->Owner().TransformPoint({aim, 0}));
    InputDevices& devices = Use<InputDevices>();
    for (int frame = 0; frame <= kStrokeFrames; ++frame) {
      devices.Post(input_event::MouseAt{Lerp(from, to, static_cast<float>(frame) / kStrokeFrames)});
      devices.Post(input_event::Button{Key::MouseLeft, true});
      Frames();
    }
    devices.Post(input_event::Button{Key::MouseLeft, false});
    Frames();
  }

  Handle<DartGameController> game;
  Handle<DartBoard> board;
  Handle<ShootingController> shooting;
};

// With no scatter a dart sticks where its line was let go, all over the board and in every game: the contact with the
// board does not turn it off its line on its way into the face.
TEST_F(DartsTest, WithoutScatterADartSticksWhereItsLineEnds) {
  shooting->TargetingData.AccuracyIndicatorMinSize = 0;
  shooting->TargetingData.AccuracyIndicatorMaxSize = 0;
  const std::array<Vec2, 3> games[] = {{Vec2(0, 0.175f), Vec2(0.175f, 0), Vec2(0, 0)},
                                       {Vec2(-0.2f, 0.2f), Vec2(0, -0.275f), Vec2(0.3f, -0.2f)},
                                       {Vec2(0, 0.175f), Vec2(-0.35f, 0), Vec2(0.1f, 0.33f)}};
  for (const std::array<Vec2, 3>& aims : games) {
    const std::vector<Landed> darts = PlayGame(aims);
    ASSERT_EQ(darts.size(), 3u);
    for (std::size_t dart = 0; dart < 3; ++dart) {
      EXPECT_LT(glm::distance(darts[dart].at, aims[dart]), 0.005f)
          << "aimed at " << aims[dart].x << " " << aims[dart].y << ", stuck at " << darts[dart].at.x << " "
          << darts[dart].at.y;
    }
  }
}

// The scatter at full skill is 0.015 from the aim, well inside a ring 0.05 wide: a treble twenty, a double twenty and
// the bull, game after game.
TEST_F(DartsTest, AtFullSkillEveryDartScoresTheRingItIsAimedAt) {
  for (int round = 0; round < 8; ++round) {
    const std::vector<Landed> darts = PlayGame({Vec2(0, 0.175f), Vec2(0, 0.275f), Vec2(0, 0)});
    ASSERT_EQ(darts.size(), 3u);
    EXPECT_EQ(std::vector({darts[0].points, darts[1].points, darts[2].points}), std::vector({60.0f, 40.0f, 50.0f}))
        << "game " << round + 1;
  }
}

}  // namespace
}  // namespace hg
