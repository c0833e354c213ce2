/*
 * Plays the home's decoration mode as the player does and compares what a slot holds with the
 * stash and the money. The fixture's helpers form a fixed path: open a slot, select an item of its
 * vendor by index, take the decision on offer and close the panel. Placing takes an item out of
 * the stash and removing puts it back, so a piece is in one place or the other, and a refused
 * decision leaves both untouched. A panel has to be closed before another slot can open. Further
 * tests cover saving, the comfort effect, the icons and the conditions on furniture.
 */
#include <set>

#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/core/time/game_clock.h"
#include "game/economy/finance/finance.h"
#include "game/economy/items/inventory.h"
#include "game/player/effects/effect.h"
#include "game/player/effects/timed_effects.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"
#include "game/shops/decoration_panel.h"
#include "game/shops/home_decoration.h"
#include "game/shops/item_placement.h"
#include "game/world/interaction/interactable.h"
#include "game/world/player/player_controller.h"
#include "support/career_test.h"
#include "support/ui_input.h"

namespace hg {
namespace {

class DecorationTest : public CareerTest {
 protected:
  // With game time standing still, effects that work over time cannot shift the stats between two
  // exact comparisons. The comfort test resumes the clock for its own measurement.
  void SetUp() override {
    CareerTest::SetUp();
    GameClock()->PauseTime();
    Wait(1);
  }

  static EditComponent& Decor() { return *Use<Scenes>().FindComponent<EditComponent>(); }
  static ItemPlacementComponent& Slot(std::string_view name) {
    return *Use<Scenes>().FindObject(name)->GetComponent<ItemPlacementComponent>();
  }
  static DecorationPanelGUI& Panel() { return *DecorationPanelGUI::Find(); }
  static SerializableGuid GuidOf(const char* item) { return ItemCatalogue().Get(item)->Guid; }
  static bool Owns(const char* item) { return PlayerStash().Exists(GuidOf(item)); }
  // An empty slot gives an empty string, so one comparison covers both a wrong item and a missing
  // one.
  static std::string Holds(std::string_view slot) {
    const Handle<WorldItemTemplate> item = Slot(slot).WorldItem();
    return item ? ItemCatalogue().Get(item->Guid())->Name : "";
  }
  // This is the base value without modifiers, the amount that a payment can draw on.
  static float Money() { return PlayerStat<MoneyStat>().BaseValue(); }

  void Open(std::string_view slot) {
    // The key toggles the mode, so it is tapped just when the mode is off. A second tap would
    // leave the mode instead of opening the slot.
    if (!Decor().IsEditMode()) {
      Tap(Key::Y);
    }
    Slot(slot).Interact(PlayerSystem().GetPlayerController());
    Wait(1);
  }
  // Selects the vendor's item at that place and takes the decision that the panel offers, which it returns.
  std::string Decide(int index) {
    Panel().SelectIndex(index);
    // The key is read before the decision is taken, because the decision changes what the panel
    // offers next: after "Buy & Replace" the same item offers "Remove".
    const std::string offered = Panel().DecisionKey();
    Panel().Decide();
    return offered;
  }
  void Close() {
    Panel().Close();
    Wait(1);
  }
};

TEST_F(DecorationTest, EachDecisionKeepsStashMoneyAndSlotRight) {
  // The navy sofa costs 650, so 1000 leaves 350, and the leather one is then too dear.
  PlayerStat<MoneyStat>().SetBaseValue(1000);
  EXPECT_EQ(Holds("SofaSlot"), "deco_sofa_terracotta") << "a home never decorated has its default furniture";
  EXPECT_EQ(Holds("TrophyShelfSlot"), "");
  Open("SofaSlot");
  EXPECT_EQ(Panel().SelectedIndex(), 0) << "the placed item is selected first";

  EXPECT_EQ(Decide(1), "Buy & Replace");
  // The replaced sofa goes to the stash, while the new one goes straight to the slot and is not
  // counted as stashed.
  EXPECT_EQ(std::tuple(Holds("SofaSlot"), Owns("deco_sofa_terracotta"), Owns("deco_sofa_navy"), Money()),
            std::tuple(std::string("deco_sofa_navy"), true, false, 350.0f));
  // The panel names the obstacle as its decision, and taking it does nothing.
  EXPECT_EQ(Decide(2), "Not enough money");
  EXPECT_EQ(std::pair(Holds("SofaSlot"), Money()), std::pair(std::string("deco_sofa_navy"), 350.0f));
  EXPECT_EQ(Decide(1), "Remove");
  EXPECT_EQ(std::pair(Holds("SofaSlot"), Owns("deco_sofa_navy")), std::pair(std::string(), true));
  // A sofa from the stash is already paid for, so placing it and swapping it back keep the money
  // at 350.
  EXPECT_EQ(Decide(1), "Place");
  EXPECT_EQ(Decide(0), "Replace");
  EXPECT_EQ(std::tuple(Holds("SofaSlot"), Owns("deco_sofa_navy"), Owns("deco_sofa_terracotta"), Money()),
            std::tuple(std::string("deco_sofa_terracotta"), true, false, 350.0f));

  // Another copy in the stash leaves no room for the placed one: nothing changes, and nothing is paid.
  PlayerStash().Add("deco_sofa_terracotta");
  // The panel still offers the removal. The refusal comes when the decision is carried out and
  // finds a terracotta sofa in the stash.
  EXPECT_EQ(Decide(0), "Remove");
  // With 5000 the money cannot be the reason why the next purchase fails.
  PlayerStat<MoneyStat>().SetBaseValue(5000);
  EXPECT_EQ(Decide(2), "Buy & Replace");
  EXPECT_EQ(std::tuple(Holds("SofaSlot"), Owns("deco_sofa_leather"), Money()),
            std::tuple(std::string("deco_sofa_terracotta"), false, 5000.0f));
  // One entry comes from the refused removal and one from the refused purchase.
  EXPECT_EQ(TimesLogged("Cannot buy the item. NotEnoughSpace"), 2);
  Close();
  EXPECT_FALSE(PlayerSystem().GetPlayerController()->GetPlayer().IsInteracting());
}

TEST_F(DecorationTest, ABalanceThatOnlyShowsEnoughBuysNothing) {
  // The balance shown holds a bonus that a payment cannot draw on.
  PlayerStat<MoneyStat>().SetBaseValue(649);
  PlayerStatController().AddModifier(
      MakeModifier<FloatStatModifier>(TypeOf<MoneyStat>(), ModifierOperationType::CumulativeAdd, 1));
  Open("SofaSlot");
  EXPECT_EQ(Decide(1), "Buy & Replace");
  // The old sofa is still in its slot and not in the stash, so the failed payment stopped the
  // exchange before anything moved.
  EXPECT_EQ(std::tuple(Holds("SofaSlot"), Owns("deco_sofa_terracotta"), Owns("deco_sofa_navy"), Money()),
            std::tuple(std::string("deco_sofa_terracotta"), false, false, 649.0f));
  EXPECT_TRUE(WasLogged("Cannot buy the item. NotEnoughMoney"));
  Close();
}

TEST_F(DecorationTest, ASlotTellsWhichItemItHoldsAndTheFurnitureThatNeedsItFollows) {
  Object watcher;
  // The events are kept in order and compared at the end, which also shows that no extra ones were
  // sent.
  std::vector<std::tuple<SerializableGuid, bool, std::string>> told;
  Slot("SofaSlot").ItemPlaced.Subscribe(&watcher, [&](const ItemPlacedEventArgs& args) {
    told.emplace_back(args.Guid, args.IsPlaced, args.ItemName);
  });
  // A sofa can be used when it has both the component and the tag, so losing either one makes it
  // unusable.
  const auto sofaIsUsable = [] {
    const Handle<GameObject> sofa = Use<Scenes>().FindObject("Sofa");
    return sofa->GetComponent<InteracableBase>() && sofa->Tag() == InteracableBase::kTag;
  };
  ASSERT_TRUE(sofaIsUsable());

  Open("SofaSlot");
  EXPECT_EQ(Decide(0), "Remove");
  Close();
  // The tap leaves the decoration mode before the sofa is tested. The next Open finds the mode off
  // and turns it on again.
  Tap(Key::Y);
  EXPECT_FALSE(sofaIsUsable()) << "nothing to sit on";
  Open("SofaSlot");
  EXPECT_EQ(Decide(0), "Place");
  Close();
  Tap(Key::Y);
  EXPECT_TRUE(sofaIsUsable());
  const SerializableGuid terracotta = GuidOf("deco_sofa_terracotta");
  // A removal reports an empty id and an empty name, not those of the item taken away. A listener
  // that needs to know the removed item has to remember it.
  EXPECT_EQ(told, (decltype(told){{SerializableGuid(), false, ""}, {terracotta, true, "deco_sofa_terracotta"}}));
}

TEST_F(DecorationTest, ADecisionIsSavedAtOnceSoThatASaveInTheMiddleLosesAndDoublesNothing) {
  PlayerStat<MoneyStat>().SetBaseValue(1000);
  Open("LampSlot");
  // The arc lamp costs 240, which leaves the 760 expected after the relaunch.
  Decide(2);
  Open("LivingPlantSlot");
  // The key still belongs to the lamp just placed, so the attempt to open the plant's slot had no
  // effect on the panel.
  EXPECT_EQ(Panel().DecisionKey(), "Remove") << "a second slot does not open while the lamp's panel is open";
  Close();
  EXPECT_FALSE(PlayerSystem().GetPlayerController()->GetPlayer().IsInteracting());
  Open("LivingPlantSlot");
  // The placed plant comes first in the list, so index 0 removes it into the stash.
  Decide(0);
  // The day's save comes while the mode is still on; then the game is killed.
  SaveAndRelaunch();
  Wait(1);
  // The bedroom has a rubber plant of its own, the same item as the one now in the stash. The two
  // must not be taken for one another when the save is loaded.
  EXPECT_EQ(std::tuple(Holds("LampSlot"), Holds("LivingPlantSlot"), Holds("BedroomPlantSlot")),
            std::tuple(std::string("deco_lamp_arc"), std::string(), std::string("deco_plant_rubber")));
  EXPECT_EQ(std::tuple(Owns("deco_lamp_floor"), Owns("deco_lamp_arc"), Owns("deco_plant_rubber"), Money()),
            std::tuple(true, false, true, 760.0f));
  // The same plant cannot go back into a stash that holds it already.
  Open("BedroomPlantSlot");
  Decide(0);
  EXPECT_EQ(Holds("BedroomPlantSlot"), "deco_plant_rubber");
  EXPECT_TRUE(WasLogged("Cannot buy the item. NotEnoughSpace"));
}

TEST_F(DecorationTest, ComfortRaisesTheMoodByUpToFiveEveryFiveMinutes) {
  // A missing effect gives -1, which keeps it apart from an effect of strength 0.
  const auto comfort = [] {
    for (const std::shared_ptr<EffectBase>& effect : PlayerEffectController().Effects()) {
      if (effect->EffectID == EditComponent::kEffectID) {
        return std::dynamic_pointer_cast<MoodOvertimeEffect>(effect)->ChangeOverTimeAmount;
      }
    }
    return -1;
  };
  EXPECT_EQ(comfort(), 0) << "the flat's own furniture gives less than one point, an effect of 0";
  PlayerStat<MoneyStat>().SetBaseValue(10000);
  for (const auto& [slot, index] : {std::pair("SofaSlot", 2), std::pair("RugSlot", 2), std::pair("PicturesSlot", 2)}) {
    Open(slot);
    Decide(index);
    Close();
  }
  // The three named pieces make 4.5, and the effect is 4: the fraction is dropped, just as less
  // than one point gives 0.
  EXPECT_EQ(comfort(), 4) << "leather 2, stripes 1, the shirt 1.5 and the rest";
  Open("TrophyShelfSlot");
  Decide(1);
  Close();
  EXPECT_EQ(comfort(), 5) << "capped";
  Tap(Key::Y);
  PlayerStat<MoodStat>().SetBaseValue(50);
  GameClock()->ResumeTime();
  // Five game minutes last 5 * 0.5 = 2.5 seconds, so three periods take 7.5. The extra 0.2 lets
  // the third one land and stays far from the fourth at 10 seconds. The mood gains 3 * 5 and goes
  // from 50 to 65.
  Wait(5 * 0.5f * 3 + 0.2f);
  GameClock()->PauseTime();
  EXPECT_EQ(PlayerStat<MoodStat>().BaseValue(), 65);
}

TEST_F(DecorationTest, EachSlotShowsItsKindAndPicturesThatTellItsPiecesApart) {
  const std::vector<Handle<ItemPlacementComponent>> slots = Use<Scenes>().FindComponents<ItemPlacementComponent>();
  // Without a minimum the loop below could pass on an empty list.
  ASSERT_GE(slots.size(), 7U);
  std::set<std::string> kinds;
  for (const Handle<ItemPlacementComponent>& slot : slots) {
    const std::string name = slot->Owner().Name();
    ASSERT_TRUE(slot->HeaderIcon()) << name;
    kinds.insert(slot->HeaderIcon()->AssetPath());
    std::set<std::string> pictures;
    for (const std::shared_ptr<ItemData>& item : slot->Vendor()->GetAll()) {
      ASSERT_TRUE(item->Icon) << item->Name;
      pictures.insert(item->Icon->AssetPath());
    }
    // The set drops duplicates, so it is as large as the vendor's list only if no two pieces use
    // the same picture.
    EXPECT_EQ(pictures.size(), slot->Vendor()->GetAll().size()) << name << ": two pieces share a picture";
  }
  EXPECT_EQ(kinds.size(), slots.size() - 1) << "the flat's two plant slots share a kind, and no other slot does";

  // The header follows the slot that opened the panel.
  const Handle<GameObject> kind = Panel().Owner().FindDescendant("Kind");
  ASSERT_TRUE(kind);
  // Two slots in a row are needed: a header that kept the lamp's icon would fail at the sofa.
  for (const char* name : {"LampSlot", "SofaSlot"}) {
    Open(name);
    EXPECT_EQ(kind->GetComponent<Image>()->GetSprite(), Slot(name).HeaderIcon()) << name;
    Close();
  }
}

TEST_F(DecorationTest, FurnitureWithoutConditionsSuitsAnyoneAndAFameConditionWaitsForHisFame) {
  // The painting gets its fame condition from the text, while the lamp is left without one.
  const Handle<GameObject> object = Spawn(
      "DecorationPainting: {statPrerequest: [{statType: FameStat, statDataType: Float, minFloatStat: 50}]}\n"
      "components: [{DecorationLamp: {}}]");
  const DecorationItemTemplate& painting = *object->GetComponent<DecorationPainting>();
  EXPECT_TRUE(object->GetComponent<DecorationLamp>()->CheckPrequisites());
  // The minimum itself is enough: 49 fails and 50 passes.
  PlayerStat<FameStat>().SetBaseValue(49);
  EXPECT_FALSE(painting.CheckPrequisites());
  PlayerStat<FameStat>().SetBaseValue(50);
  EXPECT_TRUE(painting.CheckPrequisites());
}

}  // namespace
}  // namespace hg
