// A rewarded offer's button and its popup, on the shipped offers and templates.

#include "game/services/watch_to_earn/watch_to_earn_button.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/core/data/save_storage.h"
#include "game/economy/items/inventory.h"
#include "game/player/player_system.h"
#include "game/services/watch_to_earn/watch_to_earn.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"
#include "support/game_test.h"
#include "support/ui_input.h"

namespace hg {
namespace {

// The drills' offer: three claims an hour, each two small energy drinks, the first under another title.
constexpr char kTrainingOffer[] = "Training/Shooting/Name";
// Yellow marks a claim already made in the current window and grey one still open. The tests
// compare them with the image colours for equality, so they have to match the button's own values
// exactly.
const Color kYellow{1, 235.0f / 255, 4.0f / 255, 1};
const Color kGrey{0.5f, 0.5f, 0.5f, 1};

// The search resumes one character after the last match, so overlapping matches count too: "aa"
// occurs twice in "aaa".
int TimesIn(const std::string& text, const std::string& part) {
  int times = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++times;
  }
  return times;
}

class WatchToEarnButtonTest : public GameTest {
 protected:
  // The id is set before Initialize, so that the button is initialized with its offer already
  // known.
  Handle<WatchToEarnButton> ButtonFor(const std::string& id) {
    const Handle<WatchToEarnButton> button =
        Instantiate("store/watch_to_earn_button")->GetComponent<WatchToEarnButton>();
    button->SetId(id);
    button->Initialize();
    return button;
  }
  // The path must name an existing part of the button, because the result is dereferenced straight
  // away.
  static GameObject& Part(const WatchToEarnButton& button, std::string_view path) {
    return *button.Owner().FindDescendant(path);
  }
  // A part that is hidden, itself or through a parent, reads as an empty string, just like one
  // without text. An expected "" therefore means that the player sees nothing there.
  static std::string Shown(const WatchToEarnButton& button, std::string_view path) {
    const Texts texts = Part(button, path).IsActiveInHierarchy() ? TextsIn(Part(button, path)) : Texts{};
    return texts.empty() ? "" : texts[0];
  }
  // Hidden pips are skipped, so the length of the result is the number of claims the button
  // displays and the colours tell how many are used.
  static std::vector<Color> Pips(const WatchToEarnButton& button) {
    std::vector<Color> pips;
    for (int i = 1; i <= 5; ++i) {
      GameObject& pip = Part(button, fmt::format("Info/State/Pips/Pip{}", i));
      if (pip.IsActiveSelf()) {
        pips.push_back(pip.GetComponent<Image>()->GetColor());
      }
    }
    return pips;
  }
  static bool Clickable(const WatchToEarnButton& button) { return button.GetComponent<Button>()->IsInteractable(); }
  // A popup that exists but is hidden counts as none. The lookup is repeated at each call, so a
  // test can ask again after a click.
  static Handle<WatchToEarnPopUp> Popup() {
    const Handle<WatchToEarnPopUp> popup = UI().GetElement<WatchToEarnPopUp>(UIIDs::kWatchToEarnPopUp);
    return popup && popup->IsVisible() ? popup : nullptr;
  }
  // The stash has no entry for an item he does not own, which counts as zero.
  static int Drinks() {
    const std::shared_ptr<StashItem> entry = PlayerStash().Find(ItemCatalogue().Get("cons_energy-drink")->Guid);
    return entry ? entry->Quantity() : 0;
  }
};

TEST_F(WatchToEarnButtonTest, EachClaimLightsAPipUntilTheWindowEndsAndANewOneBegins) {
  const Handle<WatchToEarnButton> button = ButtonFor(kTrainingOffer);
  EXPECT_EQ(Pips(*button), (std::vector<Color>{kGrey, kGrey, kGrey}));
  EXPECT_EQ(Shown(*button, "Info/State/Count"), "0/3");
  EXPECT_EQ(Shown(*button, "Info/Title"), "Energy for training");

  // Cancelling asks for no ad and claims nothing; continuing claims at once.
  button->GetComponent<Button>()->Press();
  ASSERT_TRUE(Popup());
  EXPECT_EQ(TextsIn(*Popup()->Owner().FindDescendant("Panel/Description")).at(0),
            "Two energy drinks for your bag, up to three times an hour.");
  Popup()->OnCancelClicked();
  EXPECT_FALSE(Popup());
  EXPECT_EQ(Drinks(), 0);
  button->GetComponent<Button>()->Press();
  Popup()->OnContinueClicked();
  EXPECT_EQ(Drinks(), 2);
  // The file is read afresh at each call and its count is a running total since the log began.
  const auto completions = [this] { return TimesIn(ReadFile(DataFolder() / "analytics.jsonl"), "RVComplete"); };
  // One claim may log the text more than once, so the first claim sets the unit: if it leads to 2
  // matches, three claims must lead to 6. The check for more than 0 matters, as 0 would equal 3 *
  // 0 later.
  const int eachCompletion = completions();
  EXPECT_GT(eachCompletion, 0);
  EXPECT_TRUE(ContainsText(ReadFile(DataFolder() / "analytics.jsonl"), kTrainingOffer));
  EXPECT_EQ(Pips(*button), (std::vector<Color>{kYellow, kGrey, kGrey}));
  EXPECT_EQ(Shown(*button, "Info/State/Count"), "1/3");
  EXPECT_EQ(Shown(*button, "Info/Title"), "More energy");

  // Two more claims after the first use up the three of the window.
  for (int claim = 0; claim < 2; ++claim) {
    button->GetComponent<Button>()->Press();
    Popup()->OnContinueClicked();
  }
  EXPECT_FALSE(Clickable(*button));
  EXPECT_EQ(completions(), 3 * eachCompletion) << "once for each claim";
  EXPECT_EQ(Shown(*button, "Info/State/Count"), "");
  Wait(0.6f);
  // The first six characters leave out the seconds, which depend on how long the test took to get
  // here.
  EXPECT_EQ(Shown(*button, "Info/State/Time").substr(0, 6), "00:59:");
  // Press is called on the disabled button on purpose, to show that the press itself is refused
  // and not just the look changed.
  button->GetComponent<Button>()->Press();
  EXPECT_FALSE(Popup()) << "a used-up offer takes no click";

  // At the window's end the button opens again by itself, under the first claim's title.
  Time::ShiftWallClock(TimeSpan::FromHours(1));
  // Nothing is pressed between the clock's jump and the checks, so the button has to notice the
  // new window while it waits.
  Wait(0.6f);
  EXPECT_TRUE(Clickable(*button));
  EXPECT_EQ(Shown(*button, "Info/State/Count"), "0/3");
  EXPECT_EQ(Shown(*button, "Info/Title"), "Energy for training");
  EXPECT_EQ(Shown(*button, "Info/State/Time"), "");
}

TEST_F(WatchToEarnButtonTest, AnOfferClosedForGoodSaysSoAndWritesNothingWhileItWaits) {
  // The claim comes before the button exists, so the closed state has to be read from the manager
  // at initialization and not from a click.
  Service<IWatchToEarnManager>()->Claim("welcome_gift");
  const Handle<WatchToEarnButton> button = ButtonFor("welcome_gift");
  EXPECT_TRUE(Pips(*button).empty()) << "a single claim needs no pips";
  EXPECT_EQ(Shown(*button, "Info/Title"), "Claimed");
  EXPECT_FALSE(Clickable(*button));
  Wait(1);
  // Pending writes are finished before the file is removed. Otherwise a late write of the claim
  // could bring the file back and look like a new save.
  Service<ISaveLoadManager>()->FinishWriting();
  std::filesystem::remove(DataFolder() / "WatchToEarnData.json");
  Wait(2);
  EXPECT_EQ(Shown(*button, "Info/State/Time"), "");
  EXPECT_EQ(Shown(*button, "Info/Title"), "Claimed");
  // A save requested during the two seconds may still be under way, so it is completed before the
  // file is looked for. The missing file then proves that waiting wrote nothing.
  Service<ISaveLoadManager>()->FinishWriting();
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "WatchToEarnData.json"));
}

}  // namespace
}  // namespace hg
