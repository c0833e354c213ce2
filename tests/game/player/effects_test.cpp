/*
 * Checks the effects that change the player's stats and pay for a time, together with the
 * equipment that brings such effects and the saving of it all. Effects are written as short YAML,
 * read as content and handed to the effect controller as copies, and the tests then pass game
 * minutes and look at the figures that result. Expiry and ticks are counted in game time, so the
 * expected values depend on the exact sum of the minutes passed. The last tests give a career some
 * history and compare one long text of its whole state before and after loads, or between two
 * careers.
 */
#include "engine/reflect/json.h"
#include "game/drill_records/high_scores.h"
#include "game/economy/finance/finance.h"
#include "game/economy/items/inventory.h"
#include "game/football/weekly_payment.h"
#include "game/player/effects/low_stat_effects.h"
#include "game/player/equipment.h"
#include "game/player/player_data.h"
#include "game/player/player_system.h"
#include "support/game_test.h"

namespace hg {
namespace {

class EffectsTest : public GameTest {
 protected:
  // Adds a copy of a template written as content.
  static void Add(std::string_view yaml) {
    PlayerEffectController().AddEffect(
        FromValue<std::shared_ptr<EffectBase>>(ParseYaml(yaml), Reader::Source::Content)->Copy());
  }
  // The text goes through fmt, so doubled braces stand for single ones. The extra keys land in the
  // middle of a YAML map and must bring their own closing comma, as in "IsSaveable: false,".
  static void AddBoost(std::string_view extra = "") {
    Add(
        fmt::format("{{$type: DateDependentModifierEffect, EffectID: boost, Duration: 60, {} Modifiers: "
                    "[FloatStatModifier: {{StatType: PowerStat, ModifierOperationType: CumulativeAdd, Value: 5}}]}}",
                    extra));
  }
  static void AddRaise() { Add("SalaryIncreaseEffect: {EffectID: raise, Duration: 60, EffectPercentage: 0.25}"); }
  static void AddSalary(float amount) {
    Service<IFinanceManager>()->AddPlannedTransaction(
        {.ID = "Salary",
         .Amount = amount,
         .TimeData = {.StartDate = GameTime(),
                      .RepeatType = TimeRepeatType::Weekly,
                      .TimeType = PlannedTransactionTimeType::Unlimited}});
  }
  // The plan is looked up by its id and read at once, so a Salary must have been added before this
  // is called.
  static float Salary() { return Service<IFinanceManager>()->GetPlannedTransaction("Salary")->Amount; }
  // The difference from the base value keeps the tests independent of the power that a new career
  // starts with.
  static float PowerBonus() { return PlayerStat<PowerStat>().ModifiedValue() - PlayerStat<PowerStat>().BaseValue(); }
  static bool Has(const std::string& id) { return PlayerEffectController().HasEffect(id); }
  void PassMinutes(int minutes) {
    GameClock()->PassTime(minutes, TimeChangeTypes::Minute);
    Settle();
  }

  // Everything about the player that a save must keep, and what is worked out from it.
  static std::string Snapshot() {
    // One text lets a single comparison cover everything, and a failure prints the part that
    // differs. A stat adds both its stored fields and its shown value, so a modifier that is lost
    // or applied twice shows up even where the base value is unchanged.
    std::string text;
    for (const Handle<IStat>& stat : PlayerStatController().GetStats<IStat>()) {
      text += ToJson(stat->Clone()) + stat->ValueString() + "\n";
    }
    for (const std::shared_ptr<StashItem>& item : PlayerStash().GetStashedItems()) {
      text += item->ToString() + "\n";
    }
    const Handle<IFinanceManager> finance = Service<IFinanceManager>();
    const PlayerEquipmentManager& equipment = PlayerSystem().EquipmentManager();
    return text + ToJson(PlayerEffectController().Effects()) + ToJson(finance->GetPlannedTransaction()) +
           ToJson(finance->GetMoneyTransactionLogs(TransactionTopic::All, 100, 0, TransactionType::All)) +
           ToJson(equipment.GetEquipmentGroup<ShoesEquipmentGroup>()) +
           ToJson(equipment.GetEquipmentGroup<GoalCelebrationEquipmentGroup>()) +
           ToJson(equipment.GetEquipmentGroup<VehicleEquipmentGroup>()) +
           fmt::format("{} {}", PlayerSystem().PlayerDataManager().DataController().GetGoalCount(),
                       PlayerSystem().HighScoreManager().HighScoreController().GetHighScore("ShootingLevel2HighScore"));
  }

  static void LiveALittle() {
    AddSalary(800);
    AddRaise();
    AddBoost();
    PlayerStat<HungerStat>().SetBaseValue(5);
    PlayerStat<NameStat>().SetBaseValue("Ada");
    PlayerStat<OwnedVehiclesStat>().SetBaseValue({{ItemCatalogue().Get("vehicle_car_cheap")->Guid, "left"}});
    Service<IFinanceManager>()->TrySpendMoney({TransactionTopic::Shopping, 30, "UI/Shopping/Bought", {"cons_pizza"}});
    PlayerStash().Add("cons_pizza");
    PlayerStash().Add("cons_pizza");
    PlayerEquipmentManager& equipment = PlayerSystem().EquipmentManager();
    equipment.TryAddEquipment<ShoesEquipmentGroup>(ItemCatalogue().Get("shoes_cannon")->Guid);
    // A new career already has the cheap car equipped, so the group is emptied first and the other
    // car then takes its place instead of competing for the room.
    equipment.ClearEquipments<VehicleEquipmentGroup>();
    equipment.TryAddEquipment<VehicleEquipmentGroup>(ItemCatalogue().Get("vehicle_car_mediocre")->Guid);
    PlayerSystem().PlayerDataManager().DataController().AddGoal();
    PlayerSystem().HighScoreManager().HighScoreController().RegisterScore("ShootingLevel2HighScore", 12.5f);
  }
};

// The second boost comes at minute 40 and replaces the first: the bonus stays 5 instead of 10, and
// the end moves from minute 60 to minute 100. The save at minute 80 must keep the 20 minutes that
// are left, so the bonus is still there at 99 and gone at 100.
TEST_F(EffectsTest, ATimedEffectRunsOutOnTimeAcrossASaveAndRestartsWhenReplaced) {
  AddBoost();
  PassMinutes(40);
  AddBoost();
  EXPECT_EQ(PowerBonus(), 5);
  PassMinutes(40);
  SaveAndRelaunch();
  PassMinutes(19);
  EXPECT_EQ(PowerBonus(), 5);
  PassMinutes(1);
  EXPECT_EQ(PowerBonus(), 0);
  EXPECT_FALSE(Has("boost"));
}

// The second boost is added more than 90 minutes after the first one began, which is longer than
// the duration of 60. If it took over the old starting time it would be gone at the next minute.
TEST_F(EffectsTest, AnEffectThatWasNotSavedStartsAfresh) {
  AddBoost("IsSaveable: false,");
  SaveAndRelaunch();
  EXPECT_FALSE(Has("boost"));
  PassMinutes(90);
  AddBoost("IsSaveable: false,");
  PassMinutes(1);
  EXPECT_TRUE(Has("boost"));
}

// The raise multiplies whatever the base salary is: 800 gives 1000, the new contract of 2000 gives
// 2500, and 400 more on the base give 2400 * 1.25 = 3000. A load that applied it again would show
// 3125 instead of 2500. At the end the base of 2400 is left, so the quarter is taken off one time.
TEST_F(EffectsTest, ARaiseAlsoCoversANewContractOrARenewalAndIsTakenBackOnce) {
  AddSalary(800);
  AddRaise();
  EXPECT_EQ(Salary(), 1000);
  Service<IFinanceManager>()->RemovePlannedTransaction("Salary");
  AddSalary(2000);
  SaveAndRelaunch();
  EXPECT_EQ(Salary(), 2500);
  RaiseWeeklyPayment("Salary", 400);
  EXPECT_EQ(Salary(), 3000);
  PassMinutes(60);
  EXPECT_EQ(Salary(), 2400);
}

// The drinks merge into a single effect that adds up strength and modifiers, 0.25 + 0.25 and -3 -
// 3, but not the durations. It lasts the longer 90 minutes, not the sum of 120.
TEST_F(EffectsTest, ASecondDrinkAbsorbsTheFirst) {
  const char* drink =
      "DrunkenEffect: {{EffectID: {}, Duration: {}, Effectiveness: 0.25, Modifiers: "
      "[FloatStatModifier: {{StatType: PowerStat, ModifierOperationType: CumulativeAdd, Value: -3}}]}}";
  Add(fmt::format(fmt::runtime(drink), "wine", 90));
  Add(fmt::format(fmt::runtime(drink), "beer", 30));
  ASSERT_EQ(PlayerEffectController().Effects().size(), 1u);
  EXPECT_EQ(dynamic_cast<DrunkenEffect&>(*PlayerEffectController().Effects()[0]).Effectiveness, 0.5f);
  PassMinutes(89);
  EXPECT_EQ(PowerBonus(), -6);
  PassMinutes(1);
  EXPECT_EQ(PowerBonus(), 0);
}

TEST_F(EffectsTest, AMoodEffectTicksUntilItIsRemoved) {
  // The player's own stat changes are paused so that the effect alone moves the mood. In 35
  // minutes it ticks at 10, 20 and 30, which makes 50 + 3 * 2 = 56, and the 35 minutes after its
  // removal add nothing.
  PlayerSystem().StatManager().PauseAllStatChanges();
  PlayerStat<MoodStat>().SetBaseValue(50);
  Add("MoodOvertimeEffect: {EffectID: sofa, ChangeOverTimeAmount: 2, IntervalDuration: 10}");
  PassMinutes(35);
  PlayerEffectController().RemoveEffect("sofa");
  PassMinutes(35);
  EXPECT_EQ(PlayerStat<MoodStat>().BaseValue(), 56);
}

// The shipped energy falls by 1 every 20 minutes, and every 16 from 20 down.
TEST_F(EffectsTest, ALowNeedFallsFasterUntilItIsMet) {
  EnergyStat& energy = PlayerStat<EnergyStat>();
  energy.SetBaseValue(21);
  EXPECT_FALSE(Has("Exhausted"));
  // The first 20 minutes bring energy from 21 to 20, where the faster fall begins. The next 32
  // minutes then hold two intervals of 16 and lead to 18, where the slow pace would have given 19.
  PassMinutes(20);
  PassMinutes(32);
  EXPECT_EQ(energy.BaseValue(), 18);
  EXPECT_EQ(PlayerEffectController().Effects().size(), 1u);

  energy.AddValue(50);
  EXPECT_FALSE(Has("Exhausted"));
  // From 68 the slow pace is back: 32 minutes hold one interval of 20, hence 67, while two of 16
  // would have given 66.
  PassMinutes(32);
  EXPECT_EQ(energy.BaseValue(), 67);
}

// Worn boots' effects are hidden from the bars, and a copy must not share the template's modifiers, which the stats
// would then hold twice, under the first copy's name.
TEST_F(EffectsTest, ACopyKeepsItsClassAndEveryFieldAndOwnsItsModifiers) {
  const std::string power =
      "Modifiers: [FloatStatModifier: {StatType: PowerStat, ModifierOperationType: CumulativeAdd, Value: 5}]";
  for (const std::string type : {"ModifierEffect", "DateDependentModifierEffect", "ExhaustedEffect"}) {
    const auto original = FromValue<std::shared_ptr<EffectBase>>(
        ParseYaml(fmt::format("{{$type: {}, EffectID: boots, HideUI: true, IsStackable: true, {}}}", type, power)),
        Reader::Source::Content);
    const std::shared_ptr<EffectBase> copy = original->Copy();
    const EffectBase& copied = *copy;
    const EffectBase& source = *original;
    // On a reference to a polymorphic object typeid gives the class of the object itself, so a
    // copy cut down to a base class would fail here.
    EXPECT_EQ(typeid(copied), typeid(source)) << type;
    EXPECT_TRUE(copy->HideUI && copy->IsStackable) << type;
    const ModifierList& modifiers = std::dynamic_pointer_cast<ModifierEffect>(copy)->Modifiers;
    ASSERT_EQ(modifiers.size(), 1u) << type;
    EXPECT_NE(modifiers[0], std::dynamic_pointer_cast<ModifierEffect>(original)->Modifiers[0]) << type;
    // The modifier carries the id of its effect, which is the name by which the stats can take it
    // away again.
    EXPECT_EQ(modifiers[0]->SourceID, "boots") << type;
  }
}

// A new career has three goal celebrations and the cheap car equipped. The shoe group holds one
// pair, so the second pair is refused until the first is cleared. The bonus of 2 comes and goes
// with the shoes, while the base value stays as it was.
TEST_F(EffectsTest, EquipmentHasRoomForSoManyAndBringsItsEffects) {
  PlayerEquipmentManager& equipment = PlayerSystem().EquipmentManager();
  EXPECT_EQ(equipment.GetEquipmentGroup<GoalCelebrationEquipmentGroup>()->EquipIdList.size(), 3u);
  EXPECT_EQ(equipment.GetEquipmentGroup<VehicleEquipmentGroup>()->EquipIdList,
            std::vector{ItemCatalogue().Get("vehicle_car_cheap")->Guid});

  const ShootingStat& shooting = PlayerStat<ShootingStat>();
  EXPECT_TRUE(equipment.TryAddEquipment<ShoesEquipmentGroup>(ItemCatalogue().Get("shoes_classic")->Guid));
  EXPECT_FALSE(equipment.TryAddEquipment<ShoesEquipmentGroup>(ItemCatalogue().Get("shoes_cannon")->Guid));
  EXPECT_EQ(shooting.ModifiedValue(), shooting.BaseValue() + 2);
  equipment.ClearEquipments<ShoesEquipmentGroup>();
  EXPECT_EQ(shooting.ModifiedValue(), shooting.BaseValue());
}

TEST_F(EffectsTest, TenLoadsInARowChangeNothing) {
  LiveALittle();
  const std::string before = Snapshot();
  for (int load = 1; load <= 10; ++load) {
    SaveAndRelaunch();
    // The comparison is with the state before the first load, not with the previous one, so small
    // changes that add up over several loads are caught as well. The first load that differs ends
    // the test.
    ASSERT_EQ(Snapshot(), before) << "load " << load;
  }
}

TEST_F(EffectsTest, ASecondCareerSeesNothingOfTheFirst) {
  const std::string fresh = Snapshot();
  LiveALittle();
  SwitchCareer(1);
  EXPECT_EQ(Snapshot(), fresh);

  // Both effects of the first career last 60 minutes. Passing twice that time shows that nothing
  // left over from them acts on the second career.
  PassMinutes(120);
  EXPECT_TRUE(PlayerEffectController().Effects().empty());
}

}  // namespace
}  // namespace hg
