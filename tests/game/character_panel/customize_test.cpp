/*
 * Checks that a boot's edits stay apart from its stored look until they are saved. SaveData puts
 * them in the CustomShoesDatas table, DiscardChanges returns the boot to what the table holds, and
 * a newly spawned boot starts from it. The boot tests share one catalogue item, whose Guid is the
 * key into that table. A last test covers the sign in an effect value's text.
 */
#include "engine/scene/game_object.h"
#include "game/character_panel/customize/shoes_content.h"
#include "game/core/data/data_manager.h"
#include "game/economy/items/item_data.h"
#include "game/economy/items/shoe_customization.h"
#include "support/career_test.h"

namespace hg {
namespace {

class ShoeCustomizationTest : public CareerTest {
 protected:
  void SetUp() override {
    CareerTest::SetUp();
    _item = ItemCatalogue().Get("shoes_swift");
    _shoe = Spawn();
  }
  Handle<ShoeCustomizableItem> Spawn() {
    const Handle<ShoeCustomizableItem> shoe =
        Instantiate("character_panel/customize/boot")->GetComponent<ShoeCustomizableItem>();
    shoe->Initialize(_item);
    return shoe;
  }
  // Reads the table and not the boot, so an edit that was not saved cannot show up here.
  CustomShoePartData Stored(const std::string& part) const {
    const auto table = Service<IDataManager>()->GetData<CustomShoesTable>("CustomShoesDatas");
    return table->Get(_item->Guid.ToString())->ShoeData.at(part);
  }
  bool ShowsLogo() const { return static_cast<bool>(_shoe->Owner().FindDescendant("StripeLogo")); }

  std::shared_ptr<ItemData> _item;
  Handle<ShoeCustomizableItem> _shoe;
};

TEST_F(ShoeCustomizationTest, AFirstLookIsStoredFromTheBootsDefaults) {
  // SetUp has only initialized the boot, so these entries come from Initialize without a SaveData.
  // A LogoIdx of -1 means no logo.
  EXPECT_EQ(Stored("Upper").ColorIdx, 3);
  EXPECT_EQ(Stored("Upper").LogoIdx, -1);
  EXPECT_EQ(Stored("Collar").ColorIdx, 0);
  EXPECT_FALSE(ShowsLogo());
}

TEST_F(ShoeCustomizationTest, EditsAfterASaveStayOutOfTheStoredLookAndDiscardBringsItBack) {
  // The updates below name no part; they act on the one selected here.
  _shoe->SelectShoePart("Upper");
  _shoe->UpdateColor(2);
  _shoe->UpdateLogo(0);
  _shoe->SaveData();
  _shoe->UpdateColor(5);
  EXPECT_EQ(Stored("Upper").ColorIdx, 2);
  EXPECT_EQ(Stored("Upper").LogoIdx, 0);
  _shoe->DiscardChanges();
  EXPECT_EQ(_shoe->GetSelectedColorIdx("Upper"), 2);
  EXPECT_TRUE(ShowsLogo());
}

TEST_F(ShoeCustomizationTest, NoLogoIsStoredAndDiscardTakesOffALogoAddedSince) {
  _shoe->SelectShoePart("Upper");
  _shoe->UpdateLogo(0);
  _shoe->SaveData();
  // The removal must be saved as -1. If the earlier 0 stayed in the table, the discard below would
  // bring the logo back.
  _shoe->UpdateLogo(-1);
  EXPECT_FALSE(ShowsLogo());
  _shoe->SaveData();
  EXPECT_EQ(Stored("Upper").LogoIdx, -1);
  _shoe->UpdateLogo(0);
  EXPECT_TRUE(ShowsLogo());
  _shoe->DiscardChanges();
  EXPECT_FALSE(ShowsLogo());
  // A boot spawned again shows the stored look.
  _shoe = Spawn();
  EXPECT_FALSE(ShowsLogo());
  EXPECT_EQ(_shoe->GetSelectedLogoIdx("Upper"), -1);
}

TEST(ShoeStatLineTest, AValueReadsWithItsSign) {
  EXPECT_EQ(SignedEffectValue(5), "+5");
  EXPECT_EQ(SignedEffectValue(-2.5f), "-2.5");
  EXPECT_EQ(SignedEffectValue(0), "0");
}

}  // namespace
}  // namespace hg
