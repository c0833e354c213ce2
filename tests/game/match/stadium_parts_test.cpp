/*
 * Runs single stadium pieces inside a live engine or career: an advertising board, the slow-motion
 * bar, the focus and energy pair and a boots entry. Each test spawns or looks up its piece, drives
 * it through its own calls, lets time pass with Wait or RunUntil and then reads the state back.
 */
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/selectable.h"
#include "game/economy/items/inventory.h"
#include "game/match/dressing/billboard.h"
#include "game/match/pre_match/shoe_selection.h"
#include "game/match/stadium/energy_and_focus.h"
#include "game/player/equipment.h"
#include "game/player/player_system.h"
#include "game/scenarios/slow_motion_service.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"
#include "support/career_test.h"

namespace hg {
namespace {

using BillboardTest = EngineTest;

TEST_F(BillboardTest, ABoardRestsWhileFarOrOutOfSightAndThenComesBackInPlace) {
  const auto camera = Spawn("Camera: {}");
  const auto board = Spawn(R"(
template: stadium/board
position: [0, 1, 20]
scale: 1
EfficientBillboardAdController: {displayTime: 1, useRandomTransitions: true, useDarkBackground: true}
)");
  const auto controller = board->GetComponent<EfficientBillboardAdController>();
  const auto renderer = board->GetComponent<Renderer>();
  // From z = -200 the board at z = 20 is 220 units off, which is too far; from z = 40 it is 20
  // units off but behind the camera.
  for (const Vec3& away : {Vec3(0, 0, -200), Vec3(0, 0, 40)}) {
    camera->SetPosition(away);
    Wait(2);
    // Read after two seconds, so a change already under way is over. With a displayTime of 1, the
    // next four seconds would bring a new picture if the board were not resting.
    const int picture = controller->CurrentTextureIndex();
    Wait(4);
    EXPECT_FALSE(renderer->IsEnabled());
    EXPECT_EQ(controller->CurrentTextureIndex(), picture);

    camera->SetPosition({0, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return controller->CurrentTextureIndex() != picture; }, 4));
    EXPECT_TRUE(renderer->IsEnabled());
    EXPECT_EQ(board->Position(), Vec3(0, 1, 20));
  }
}

using StadiumPartsTest = CareerTest;

TEST_F(StadiumPartsTest, AnEarlierSlowMotionDoesNotCutTheNextOnesBarShort) {
  const auto bar = UI().GetElement(UIIDs::kSlowMotionTimerCanvas);
  SlowMotionService::SetDuration(2);
  bar->Show();
  Wait(1.5f);
  bar->Hide();
  bar->Show();
  Wait(1.5f);
  EXPECT_TRUE(bar->IsVisible());
  // The second showing is now 2.1 s old, past its own 2 s. A timer left over from the first would
  // have hidden the bar 0.5 s into the second.
  Wait(0.6f);
  EXPECT_FALSE(bar->IsVisible());
}

TEST_F(StadiumPartsTest, FocusSetsWhatAStepCostsAndADrinkIsRefusedWhileFull) {
  const auto stadium = Spawn("{FocusAdaptor: {}, EnergyAdaptor: {focusAdaptor: .}}");
  const auto focus = stadium->GetComponent<FocusAdaptor>();
  const auto adaptor = stadium->GetComponent<EnergyAdaptor>();
  auto& energy = PlayerStat<MatchEnergyStat>();
  energy.SetBaseValue(3);
  focus->Init();
  adaptor->Init();
  ASSERT_EQ(energy.BaseValue(), energy.MaxValue());

  auto& mood = PlayerStat<MoodStat>();
  mood.SetBaseValue(50);
  // Init has filled the energy from 3 to its maximum, so the drink has nothing to give and must
  // leave the mood at 50.
  adaptor->TryUseEnergyDrink(0);
  EXPECT_EQ(mood.BaseValue(), 50);

  adaptor->DecreaseEnergy();
  const float balancedStep = energy.MaxValue() - energy.BaseValue();
  focus->ChangeActiveFocus(MatchFocusType::Offensive);
  adaptor->DecreaseEnergy();
  // The total holds both steps, so with a balanced step of 1 the offensive one must cost more than
  // 1.2.
  EXPECT_GT(energy.MaxValue() - energy.BaseValue(), 2.2f * balancedStep);

  adaptor->TryUseEnergyDrink(0);
  Wait(1);
  EXPECT_EQ(energy.BaseValue(), energy.MaxValue());
  EXPECT_GT(mood.BaseValue(), 50);
}

TEST_F(StadiumPartsTest, BootsWonThroughAnAdReplaceThePairHeWears) {
  const auto worn = ItemCatalogue().Get("shoes_maestro");
  const auto won = ItemCatalogue().Get("shoes_swift");
  PlayerStash().Add(worn->Name);
  ASSERT_TRUE(PlayerSystem().EquipmentManager().TryAddEquipment<ShoesEquipmentGroup>(worn->Guid));
  const auto entry = Instantiate("match/boots_entry");
  entry->GetComponent<PreMatchShoeItem>()->Initialize(won, true);
  entry->Find("Offer")->GetComponent<Button>()->Press();
  Wait(1);
  EXPECT_EQ(WornShoes(), won->Guid);
  EXPECT_TRUE(entry->Find("Worn")->IsActiveSelf());
}

}  // namespace
}  // namespace hg
