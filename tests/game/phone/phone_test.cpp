/*
 * Tests the phone from its text and number helpers up to whole apps. The helper tests need no
 * game, while the others start a career, raise the phone and reach apps, calls and widgets through
 * it. Raising and lowering are the centre of it: they open and close apps, lock the phone while it
 * moves and change how screens beneath it are drawn. Many steps depend on elapsed time, so the
 * waits are chosen to fall before or after a given delay.
 */
#include "game/phone/shell/phone.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/save_storage.h"
#include "game/economy/items/inventory.h"
#include "game/phone/apps/camera_app.h"
#include "game/phone/apps/small_apps.h"
#include "game/phone/shell/phone_calls.h"
#include "game/ui/widgets/effect_canvas.h"
#include "game/world/player/player_controller.h"
#include "support/career_test.h"

namespace hg {
namespace {

class PhoneTest : public CareerTest {
 protected:
  void SetUp() override {
    CareerTest::SetUp();
    Wait(2);
  }

  static Phone& GetPhone() { return *Use<Scenes>().FindComponent<Phone>(Search::IncludeInactive); }
  static GameObject& Graphic() { return *GetPhone().Owner().Find("Graphic"); }
};

TEST(PhoneInitials, SkipEmptyPartsAndStopAtTheLimit) {
  // Runs of spaces yield no initials, and the limit counts the parts used: "Ada  Byron King" with
  // two gives AB, without the K. The last case has a first letter of more than one byte, which
  // must come out whole.
  const std::vector<std::tuple<std::string, size_t, std::string>> cases{
      {"Ada Lovelace", 2, "AL"},    {"Ada", 2, "A"}, {"  Ada  ", 2, "A"},
      {"Ada  Byron King", 2, "AB"}, {"", 2, ""},     {"   ", 2, ""},
      {"Émile Zola", 1, "É"},
  };
  for (const auto& [name, parts, initials] : cases) {
    EXPECT_EQ(InitialsOf(name, parts), initials) << name;
  }
}

TEST(PhoneApps, AddressesAndZoomSteps) {
  EXPECT_EQ(FormatUrl("HTTPS://www.Town Gazette.com"), "towngazette.com");
  EXPECT_EQ(FormatUrl("http://club.org/www./x y"), "club.org//xy");
  // The field of view is divided by the square root of the zoom: 75 over the root of 2 is 53.03,
  // and a zoom of 0.5 widens it to 106.07.
  const std::vector<std::pair<float, float>> zooms{{0.5f, 106.07f}, {1, 75}, {2, 53.03f}, {5, 33.54f}};
  for (const auto& [zoom, fov] : zooms) {
    EXPECT_NEAR(ZoomedFieldOfView(75, zoom), fov, 0.01f) << zoom;
  }
}

TEST(PhoneNumbers, TheDiallerTakesItsKeysAndNothingElse) {
  for (const char32_t key : std::u32string_view(U"0123456789*#")) {
    EXPECT_TRUE(PhoneNumberInputValidator::IsValid(key)) << static_cast<char>(key);
  }
  // The last two are an accented letter and a digit of another script; only the ten ASCII digits
  // count as digits.
  for (const char32_t other : std::u32string_view(U"ap+ -\u00e9\u0661")) {
    EXPECT_FALSE(PhoneNumberInputValidator::IsValid(other)) << static_cast<int>(other);
  }
  std::string number = "12";
  size_t caret = 1;
  // A key that is taken goes in at the caret, which moves on by one, and is returned. One that is
  // refused returns zero and leaves both text and caret alone.
  EXPECT_EQ(PhoneNumberInputValidator::Validate(number, caret, U'#'), U'#');
  EXPECT_EQ(number, "1#2");
  EXPECT_EQ(caret, 2u);
  EXPECT_EQ(PhoneNumberInputValidator::Validate(number, caret, U'x'), 0u);
  EXPECT_EQ(number, "1#2");
  EXPECT_EQ(caret, 2u);
}

TEST_F(PhoneTest, ItRisesOnceAndAHideDuringTheFallIsIgnored) {
  int opened = 0;
  int closed = 0;
  Phone::OpenPhone().Subscribe(&GetPhone(), [&opened] { ++opened; });
  Phone::ClosedPhone().Subscribe(&GetPhone(), [&closed] { ++closed; });
  GetPhone().Show();
  EXPECT_TRUE(Graphic().IsActiveSelf());
  // The player's interaction locks it, so a second press changes nothing.
  GetPhone().Show();
  EXPECT_EQ(opened, 1);

  GetPhone().OpenApp("settingsApp");
  GetPhone().OpenApp("settingsApp");
  // Opening an app that is already showing does not add it a second time.
  EXPECT_EQ(GetPhone().ShowingApps().size(), 1u);

  // The second Hide and the Show both come while the phone is still falling, so neither may raise
  // its event again.
  GetPhone().Hide();
  GetPhone().Hide();
  GetPhone().Show();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(opened, 1);
  Wait(1);
  EXPECT_FALSE(Graphic().IsActiveSelf());
  EXPECT_TRUE(GetPhone().ShowingApps().empty());
  EXPECT_FALSE(GetPhone().IsLocked());
}

TEST_F(PhoneTest, ACallToAKnownNumberTalksAndASecondCallIsNotCutOff) {
  GetPhone().Show();
  PhoneCallService& calls = GetPhone().CallService();
  calls.Call("5550123");
  CallPopup& popup = *calls.Popup();
  EXPECT_TRUE(popup.IsOpen());
  Wait(3.2f);
  EXPECT_EQ(popup.Owner().Find("Content/Name")->GetComponent<Text>()->GetText(), "Mum");
  EXPECT_EQ(popup.Owner().Find("Content/Time")->GetComponent<Text>()->GetText().substr(0, 3), "00:");
  popup.CallEnd();
  calls.Call("999");
  // An ended call closes its popup after about a second. Waiting longer than that shows that the
  // first call's closing does not take the second one down.
  Wait(1.5f);
  EXPECT_TRUE(popup.IsOpen());
  EXPECT_TRUE(popup.IsCallActive());
  // The busy tone lasts two seconds, and the popup goes a second after.
  Wait(5);
  EXPECT_FALSE(popup.IsOpen());
}

// Answered, an incoming call plays its own caller's voice, not the last one's.
TEST_F(PhoneTest, AnIncomingCallIsFromItsOwnCaller) {
  GetPhone().Show();
  CallPopup& popup = *GetPhone().CallService().Popup();
  popup.Call("5550123");
  popup.CallEnd();
  Wait(1.2f);
  popup.InComingCall("112");
  EXPECT_EQ(popup.Owner().Find("Content/Name")->GetComponent<Text>()->GetText(), "Emergency");
  ASSERT_TRUE(popup.Owner().Find("Buttons/Start")->IsActiveSelf());
  // Answering starts the time at zero, though the popup has carried another call before.
  popup.StartCall();
  EXPECT_EQ(popup.Owner().Find("Content/Time")->GetComponent<Text>()->GetText(), "00:00");
  EXPECT_FALSE(popup.Owner().Find("Buttons/Start")->IsActiveSelf());
  popup.CallEnd();
  Wait(1.2f);
  EXPECT_FALSE(popup.IsOpen());
}

// Two photos within the two seconds that the first is shown: the thumbnail ends on the second, never on nothing.
TEST_F(PhoneTest, TwoQuickPhotosLeaveTheLaterAsTheThumbnail) {
  // As a window would draw it.
  Use<Screen>().capture = [](Camera*) { return Bitmap(6, 4, Color::White()); };
  GetPhone().Show();
  GetPhone().OpenApp("cameraApp");
  auto& camera = *dynamic_cast<CameraApp*>(GetPhone().FindApp("cameraApp"));
  camera.TakePhotoInput();
  Wait(1.5f);
  camera.TakePhotoInput();
  ASSERT_EQ(camera.PhotoCount(), 2);
  // 2.5 seconds after the first photo, its two seconds are over, but the second one is still being
  // shown.
  Wait(1);
  const Image& thumbnail = *camera.Owner().Find("Controls/Thumbnail/Photo")->GetComponent<Image>();
  // Now the second photo's time has run out as well, and its picture must be the one that remains.
  Wait(1.5f);
  EXPECT_TRUE(thumbnail.Owner().IsActiveSelf());
  EXPECT_EQ(thumbnail.GetSprite(), camera.Photos().back().picture);
  // Pending writes are finished first; otherwise a folder still to be written would be missed by
  // the check.
  Service<ISaveLoadManager>()->FinishWriting();
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "Save_0" / "Media")) << "photos are kept in memory only";
}

// Screens under the phone draw with the world's camera while it is up, and over everything once it goes down.
TEST_F(PhoneTest, TheEffectsCanvasGoesUnderThePhoneWhileItIsUp) {
  const Canvas& canvas = *Use<Scenes>().FindComponent<EffectCanvas>(Search::IncludeInactive)->GetComponent<Canvas>();
  EXPECT_EQ(canvas.Space(), CanvasSpace::Overlay);
  GetPhone().Show();
  EXPECT_EQ(canvas.Space(), CanvasSpace::Camera);
  // The canvas goes back as soon as the phone starts down, without waiting for the end of the
  // fall.
  GetPhone().Hide();
  EXPECT_EQ(canvas.Space(), CanvasSpace::Overlay);
}

TEST_F(PhoneTest, AnAddressOpensItsSiteAndAnyOtherTheNotFoundPage) {
  GetPhone().Show();
  GetPhone().OpenApp("browserApp");
  auto& browser = *dynamic_cast<BrowserApp*>(GetPhone().FindApp("browserApp"));
  const auto shown = [&browser] {
    std::vector<std::string> names;
    // Inactive pages are left out, so the names are those of the pages on show.
    for (const Handle<BaseWebsite>& page : browser.Owner().GetComponentsInChildren<BaseWebsite>()) {
      names.push_back(page->Owner().Name());
    }
    return names;
  };
  browser.SearchUrl("HTTPS://www.Auto Mart.com");
  EXPECT_EQ(shown(), std::vector<std::string>{"CarShopWebpage"});
  EXPECT_FALSE(browser.Owner().Find("Sites")->IsActiveSelf());
  browser.SearchUrl("nowhere.town");
  EXPECT_EQ(shown(), std::vector<std::string>{"Webpage_404"});
  browser.SearchUrl("automart.com");
  EXPECT_EQ(shown(), std::vector<std::string>{"CarShopWebpage"});
  // Counted with the hidden ones, there is still one shop page after two visits: the page is kept
  // and shown again.
  EXPECT_EQ(browser.Owner().GetComponentsInChildren<CarShopWebpage>(Search::IncludeInactive).size(), 1u);

  // Closing the app forgets the open page, so it comes up again with its list of sites.
  GetPhone().CloseApp("browserApp", false);
  GetPhone().OpenApp("browserApp");
  EXPECT_TRUE(shown().empty());
  EXPECT_TRUE(browser.Owner().Find("Sites")->IsActiveSelf());
}

TEST_F(PhoneTest, TheCollectionShowsEachVendorUnderItsTitleAndUnlocksWhatHeGets) {
  GetPhone().Show();
  GetPhone().OpenApp("collectionApp");
  // The app is found by its phone interface, so a cast across to Component is needed to reach its
  // object.
  GameObject& app = dynamic_cast<Component*>(GetPhone().FindApp("collectionApp"))->Owner();
  EXPECT_EQ(app.Find("Scroll/Column/TrophiesTitle")->GetComponent<Text>()->GetText(), "Trophies");
  GameObject& trophy = *app.Find("Scroll/Column/Trophies")->Children().back();
  EXPECT_TRUE(trophy.Find("Locked")->IsActiveSelf());
  PlayerStash().Add("etc_cup_league-champion");
  // The app is opened again so that it takes in the new item. The trophy's object outlives this,
  // as the reference taken before is used after it.
  GetPhone().CloseApp("collectionApp", false);
  GetPhone().OpenApp("collectionApp");
  EXPECT_FALSE(trophy.Find("Locked")->IsActiveSelf());
  EXPECT_TRUE(trophy.Find("Picture")->IsActiveSelf());
}

TEST_F(PhoneTest, TheHomeScreensClockShowsTheGameTimeOnItsFaceAndInWords) {
  GetPhone().Show();
  GameClock()->SetTime({2025, 8, 4, 15, 30});  // a Monday
  Wait(0.1f);
  GameObject& clock = *GetPhone().Owner().FindDescendant("ClockWidget");
  EXPECT_EQ(clock.FindDescendant("Time")->GetComponent<Text>()->GetText(), "15:30");
  EXPECT_EQ(clock.FindDescendant("Date")->GetComponent<Text>()->GetText(), "Monday, 4 August");
  // The hour hand stands on the whole hour, a quarter turn clockwise; the minute hand points down.
  const auto turnedBy = [&clock](const char* hand, float degrees) {
    // A quaternion and its negative are the same turn, hence the absolute value. The limit of
    // 0.9999 allows a difference of about 1.6 degrees.
    return std::abs(glm::dot(clock.FindDescendant(hand)->LocalRotation(), Euler(0, 0, degrees))) > 0.9999f;
  };
  EXPECT_TRUE(turnedBy("Hour", -90));
  EXPECT_TRUE(turnedBy("Minute", -180));
  // Fifteen hours at 30 degrees each make -450, the same position as -90. The half hour adds
  // nothing; it would otherwise be -465.
  EXPECT_EQ(AnalogClock::HourHandAngle({2025, 8, 4, 15, 30}), -450);
}

}  // namespace
}  // namespace hg
