/*
 * Checks the rules that lock content, from stat, money and date limits to opening hours and
 * cooldowns, and the text that tells the player why something is locked. A helper reads a YAML
 * list into a controller, which is then asked for its verdict or for the reason of its failure.
 * The rules look at the live career and the game clock, so a test sets stats, money, stored data
 * or the time first and asks afterwards.
 */
#include "engine/reflect/json.h"
#include "game/core/data/data_container.h"
#include "game/player/player_system.h"
#include "game/player/requirements/requirement_kinds.h"
#include "support/game_test.h"

namespace hg {
namespace {

using RequirementsTest = GameTest;

// The brackets make a list of whatever is passed, so several rules separated by commas give one
// controller that holds them all in that order.
RequirementController Rules(const std::string& yaml) {
  return FromValue<RequirementController>(ParseYaml("[" + yaml + "]"), Reader::Source::Content);
}

TEST_F(RequirementsTest, EachRuleIsMetOrSaysWhyNot) {
  PlayerStat<PowerStat>().SetBaseValue(40);
  PlayerExchange().SetMoney(100);
  PlayerStat<OwnedHousesStat>().SetBaseValue({"Loft"});
  Service<IDataContainerManager>()->SetData("Box", "share", 2.95f);
  // An empty optional means that the rules are met, while an empty string means that one failed
  // and has no text to show. Limits include their own value: 40 power meets a minimum of 40, and a
  // date is met at that very minute. The last case has two failing rules, and the text of the
  // earlier one is given.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"FloatMinStatDependentUnlockStrategy: {statType: PowerStat, requiredValue: 40}", {}},
      {"FloatMinStatDependentUnlockStrategy: {statType: PowerStat, requiredValue: 41}", "Needs Power 41."},
      {"FloatMaxStatDependentUnlockStrategy: {statType: PowerStat, requiredValue: 39.5}", "At most: Power 39.5"},
      {"HouseStatDependentUnlockStrategy: {statType: OwnedHousesStat, requiredValue: Loft}", {}},
      {"MoneyDependenttUnlockStrategy: {requiredMoney: 101}", "Not enough money."},
      {"DateTimeDependentUnlockStrategy: {unlockDate: '2025-07-31 15:00:00'}", {}},
      {"DateTimeDependentUnlockStrategy: {unlockDate: '2025-07-31 15:01:00'}", "Available from 2025-07-31 15:01:00."},
      {"EffectDependentUnlockStrategy: {effectType: DrunkenEffect}", ""},
      {"CheckFloatDataInContainer: {containerId: Box, dataId: share, targetValue: 3}", {}},
      {"CheckIntDataInContainer: {containerId: Box, dataId: visits, checkType: GreaterThan, targetValue: 4, "
       "isUseMaxValue: true, maxValue: 10, failDisplayDescription: Requirements/DateTime}",
       "Available from 7."},
      {"InjuryCheckUnlockStrategy, ManuelUnlockStrategy, {MoneyDependenttUnlockStrategy: {requiredMoney: 101}}",
       "Coming soon!"},
  };
  for (const auto& [rule, failure] : cases) {
    EXPECT_EQ(Rules(rule).GetFailedDescription(), failure) << rule;
  }
}

class RequirementTextTest : public GameTest {
 protected:
  void SetUp() override {
    // The text is written before the boot, because the locale is read while the game starts.
    WriteContent("locale/en/test.yaml", R"({Test/Twice: "{0} of {0}"})");
    Boot();
  }
};

TEST_F(RequirementTextTest, ACountFillsTheFirstPlaceOfItsTextOnly) {
  const auto rules = Rules(
      "CheckIntDataInContainer: {containerId: Box, dataId: visits, checkType: GreaterThan, "
      "targetValue: 4, failDisplayDescription: Test/Twice}");
  EXPECT_EQ(rules.GetFailedDescription(), "4 of {0}");
}

TEST_F(RequirementsTest, OpeningHoursMayCrossMidnight) {
  // With closing after opening, the closing minute still counts as open: 18:00 is open and 18:01
  // is not. Hours that cross midnight end before the closing minute, so 03:59 is open and 04:00 is
  // not. Equal times mean open all day.
  const std::tuple<const char*, const char*, TimeSpan, bool> cases[] = {
      {"09:00", "18:00", {18, 0, 0}, true},  {"09:00", "18:00", {18, 1, 0}, false},
      {"22:00", "04:00", {23, 30, 0}, true}, {"22:00", "04:00", {3, 59, 0}, true},
      {"22:00", "04:00", {4, 0, 0}, false},  {"07:00", "07:00", {6, 0, 0}, true}};
  for (const auto& [opening, closing, time, isOpen] : cases) {
    TimeDependentUnlockStrategy hours;
    hours.OpeningTime = opening;
    hours.ClosingTime = closing;
    GameClock()->SetTime(GameTime().Date() + time);
    EXPECT_EQ(hours.Check(), isOpen) << opening << " at " << time.ToString();
  }
}

TEST_F(RequirementsTest, ACopyHasItsOwnRulesAndNoneAddedAtRunTime) {
  RequirementController original = Rules("ManuelUnlockStrategy: {isUnlocked: true}");
  const auto cooldown = std::make_shared<CooldownUnlockStrategy>();
  cooldown->UnlockDate = GameTime().AddHours(1);
  original.AddRequirement(cooldown);

  const RequirementController copy = original;
  EXPECT_TRUE(copy.CheckRequirements());
  // Locking the rule in the copy must leave the original's rule unlocked. That the original then
  // fails on the cooldown, and passes once its run-time rules are cleared, shows that the two do
  // not share it.
  copy.GetSpecificRequirement<ManuelUnlockStrategy>()->IsUnlocked = false;

  RequirementController::Rule failed;
  EXPECT_FALSE(original.CheckRequirements(&failed));
  EXPECT_EQ(failed, cooldown);
  original.ClearRuntimeStrategies();
  EXPECT_TRUE(original.CheckRequirements());
}

}  // namespace
}  // namespace hg
