/*
 * Checks how a stat's value is worked out from its base and modifiers, and how needs, skills and
 * fame change over a career. The first group of tests runs on a single energy stat with no career,
 * the second on the stats of a live career whose clock is moved by minutes. Needs fall in whole
 * intervals and keep the unfinished part, so the results depend on the total of the minutes passed
 * and not on how they are split.
 */
#include "engine/reflect/json.h"
#include "game/player/player_system.h"
#include "support/game_test.h"

namespace hg {
namespace {

using enum ModifierOperationType;

template <class Kind = FloatStatModifier>
std::shared_ptr<IModifier> Modifier(ModifierOperationType operation, float value, std::string source = "test") {
  return MakeModifier<Kind>(TypeOf<EnergyStat>(), operation, value, std::move(source));
}

class StatRuleTest : public EngineTest {
 protected:
  StatRuleTest() {
    // The limits are read in before Initialize, so the stat starts with a base of 50 and a maximum
    // of 100, on which the expected figures below rest.
    ReadInto(energy, ParseJson(R"({"BaseValue": 50, "MaxValue": 100})"));
    energy.Initialize();
  }

  EnergyStat energy;
};

TEST_F(StatRuleTest, ModifiersCombineByTheValueRule) {
  using Increase = FloatStatIncreaseEffectivenessModifier;
  // Without the effectiveness modifier the first case would be (50 + 10) * 1.2 = 72, so it lifts
  // gains, while the second case shows that it leaves a loss of 10 as it is. The third case would
  // be 125 and stops at the maximum of 100. Equals replaces the whole sum and may pass the
  // maximum.
  const std::pair<ModifierList, float> cases[] = {
      {{Modifier(CumulativeAdd, 10), Modifier(PercentageAdd, 20), Modifier<Increase>(PercentageAdd, 50)}, 78},
      {{Modifier(CumulativeAdd, -10), Modifier<Increase>(PercentageAdd, 50)}, 40},
      {{Modifier(PercentageAdd, 150)}, 100},
      {{Modifier(CumulativeAdd, 10), Modifier(Equals, 140), Modifier(Equals, 3)}, 140},
      {{Modifier<LimitedFloatStatMaxCapModifier>(Equals, 10)}, 50},
  };
  for (const auto& [modifiers, expected] : cases) {
    std::ranges::for_each(modifiers, [this](const auto& modifier) { energy.AddModifier(modifier); });
    EXPECT_FLOAT_EQ(energy.ModifiedValue(), expected);
    std::ranges::for_each(modifiers, [this](const auto& modifier) { energy.RemoveModifier(modifier); });
    EXPECT_EQ(energy.ModifiedValue(), 50);
  }
}

TEST_F(StatRuleTest, RemovalTakesOneSourceFromOneFigure) {
  energy.AddModifier(Modifier(CumulativeAdd, 1, "boots"));
  energy.AddModifier(Modifier(CumulativeAdd, 2, "boots"));
  energy.AddModifier(Modifier(CumulativeAdd, 4, "drink"));
  energy.AddModifier(Modifier<FloatStatDecreaseEffectivenessModifier>(PercentageAdd, -50, "boots"));

  // The modifier passed in serves as a description: its operation and value do not matter, and
  // both additions from the boots go, which leaves 50 + 4. The boots' effectiveness modifier acts
  // on another figure and stays, so the loss of 10 is halved and the base becomes 45.
  energy.RemoveModifier(Modifier(Equals, 0, "boots"));
  EXPECT_EQ(energy.ModifiedValue(), 54);
  energy.AddValue(-10);
  EXPECT_EQ(energy.BaseValue(), 45);
  energy.AddValue(500);
  EXPECT_EQ(energy.BaseValue(), 100);
}

TEST_F(StatRuleTest, TextsShowRoundedValuesAndSignedModifiers) {
  energy.SetBaseValue(2.5f);
  EXPECT_EQ(energy.ValueString(), "2");
  EXPECT_EQ(Modifier(PercentageAdd, 10)->ValueString(), "<color=#00C113>+10%</color> Energy");
  EXPECT_EQ(Modifier<FloatStatModifierSO>(CumulativeAdd, -0.5f)->ValueString(), "-0.5 Energy");
}

class PlayerStatsTest : public GameTest {
 protected:
  void PassMinutes(int minutes) {
    GameClock()->PassTime(minutes, TimeChangeTypes::Minute);
    Settle();
  }
  static PlayerStatManager& Manager() { return PlayerSystem().StatManager(); }
  static float Energy() { return PlayerStat<EnergyStat>().BaseValue(); }
};

TEST_F(PlayerStatsTest, ANewCareerHasEveryKindOfStat) {
  int kinds = 0;
  for (const TypeInfo* type : TypeInfo::All()) {
    // A registered type counts if it is a stat and the career holds one of it. Types that are no
    // stats are not looked up at all, and a new kind of stat changes the expected number.
    kinds += type->IsA(TypeOf<IStat>()) && PlayerStatController().GetStat(type) ? 1 : 0;
  }
  EXPECT_EQ(kinds, 33);
}

TEST_F(PlayerStatsTest, OverallAndFameLevelFollowTheStats) {
  for (const Handle<SkillStat>& skill : PlayerStatController().GetStats<SkillStat>()) {
    skill->SetBaseValue(50);
  }
  PlayerStat<FameStat>().SetBaseValue(50);
  EXPECT_EQ(Manager().GetOverall(), 50);
  PlayerStat<ShootingStat>().SetBaseValue(65);
  EXPECT_EQ(Manager().GetOverall(), 51);

  // The first entry spells out the pair, from which the braced entries after it take their type.
  for (const auto& [fame, level] : {std::pair(1.0f, 1), {1.31f, 2}, {13.8f, 11}, {246.1f, 51}, {800.0f, 100}}) {
    PlayerStat<FameStat>().SetBaseValue(fame);
    EXPECT_EQ(Manager().GetFameLevel(), level) << fame;
  }
}

// The shipped energy falls by 1 every 20 minutes.
TEST_F(PlayerStatsTest, NeedsCarryAPartOfAnIntervalAcrossASave) {
  const float start = Energy();
  PassMinutes(15);
  EXPECT_EQ(Energy(), start);
  SaveAndRelaunch();
  PassMinutes(5);
  EXPECT_EQ(Energy(), start - 1);

  // The simulation returns the change and not the new value: 420 minutes / 20 are 21 steps down.
  // Over 7 days it would be 504 steps, but the loss stops at what the player has, so the value
  // does not fall below zero.
  EXPECT_EQ(Manager().GetStatChangeOvertimeHandler<EnergyStat>()->SimulateValue(GameTime().AddHours(7)), -21);
  EXPECT_EQ(Manager().GetStatChangeOvertimeHandler<EnergyStat>()->SimulateValue(GameTime().AddDays(7)), -Energy());
  PassMinutes(7 * 60);
  EXPECT_EQ(Energy(), start - 22);
}

TEST_F(PlayerStatsTest, TicksLostToAPauseOrAModifierAreNotMadeUp) {
  const Handle<StatChangeOvertimeHandler> drain = Manager().GetStatChangeOvertimeHandler<EnergyStat>();
  const float start = Energy();
  Manager().PauseAllStatChanges();
  PassMinutes(100);
  Manager().ResumeAllStatChanges(false);
  // With the change set to 0 the intervals still run, but each takes nothing. Once the modifier is
  // removed, 20 minutes cost 1 point and nothing from the 200 minutes before is caught up.
  drain->AddValueModifier(Modifier(Equals, 0, "drill"));
  PassMinutes(100);
  drain->RemoveValueModifier("drill");
  PassMinutes(20);
  EXPECT_EQ(Energy(), start - 1);

  // An interval of 20 minutes cut by 300 percent would be negative. It is held at one minute, so 7
  // minutes take 7 points on top of the one already lost.
  drain->AddTimeModifier(Modifier(PercentageAdd, -300));
  PassMinutes(7);
  EXPECT_EQ(Energy(), start - 8) << "an interval is never shorter than one unit";
}

// The shipped shooting needs 100 points at level 0 and 20 more at each level.
TEST_F(PlayerStatsTest, ExperienceRaisesAndLowersLevels) {
  // Level 5 needs 200 points and level 6 needs 220. Of the 450 points added, 420 pay for two
  // levels and 30 are left at level 7.
  PlayerStat<ShootingStat>().SetBaseValue(5);
  PlayerStat<ShootingStat>().AddXp(150);
  PlayerStat<ShootingStat>().AddXp(300);
  EXPECT_EQ(PlayerStat<ShootingStat>().XpProgressionHandler().LevelUpAmount(), 2);
  SaveAndRelaunch();

  ShootingStat& shooting = PlayerStat<ShootingStat>();
  EXPECT_EQ(std::pair(shooting.BaseValue(), shooting.CurrentXpAmount()), std::pair(7.0f, 30));
  // Taking 40 from 30 goes 10 below zero, so the level drops to 6 and the rest is counted down
  // from its 220 points, which gives 210. Level 0 with no points is the floor, and at level 100
  // there is no further threshold.
  shooting.RemoveXp(40);
  EXPECT_EQ(std::pair(shooting.BaseValue(), shooting.CurrentXpAmount()), std::pair(6.0f, 210));
  shooting.RemoveXp(100000);
  EXPECT_EQ(std::pair(shooting.BaseValue(), shooting.CurrentXpAmount()), std::pair(0.0f, 0));
  shooting.AddXp(1000000);
  EXPECT_EQ(std::pair(shooting.BaseValue(), shooting.CurrentXpThreshold()), std::pair(100.0f, 0));
}

}  // namespace
}  // namespace hg
