/*
 * Drives the player's screens inside a running career: the HUD, the time dial, the settings, the
 * save and main menus, the feedback form and the console. The usual test opens a screen through
 * UI(), presses or points at parts found by name, then reads the text, position, stat or saved
 * file that results. Leaving a career or starting another takes several frames, so those tests run
 * the game until the wanted screen or state is there before they go on. The quality and command
 * line tests at the end need no career and run on the engine alone.
 */
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/console/console.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/game_settings.h"
#include "game/core/data/profiles.h"
#include "game/core/data/save_storage.h"
#include "game/core/game_flow.h"
#include "game/core/time/game_clock.h"
#include "game/hud/bottom_info_panel.h"
#include "game/hud/developer/command_line_processor.h"
#include "game/hud/developer/feedback_panel.h"
#include "game/hud/menus/corrupted_save.h"
#include "game/hud/menus/main_menu.h"
#include "game/hud/player_hud.h"
#include "game/hud/quality/quality_config.h"
#include "game/hud/quality/quality_resolver.h"
#include "game/hud/stat_counter.h"
#include "game/hud/time_skip_dial.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_rewards.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/pop_up_text.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/input/input_manager.h"
#include "support/career_test.h"
#include "support/ui_input.h"

namespace hg {
namespace {

// Keeps saves as the game does, but cannot delete a folder.
class UndeletableSaves final : public Object, public ISaveLoadManager {
 public:
  // Takes over the folder of the career being played from the manager registered so far, so one of
  // these has to be made before it is registered in that manager's place.
  UndeletableSaves() { _saves.SetCurrentDirectory(Service<ISaveLoadManager>()->CurrentLoadedGameDirectory()); }

  const std::string& CurrentLoadedGameDirectory() const override { return _saves.CurrentLoadedGameDirectory(); }
  void SetCurrentDirectory(std::string name) override { _saves.SetCurrentDirectory(std::move(name)); }
  bool CameBackFromEarlierSave() const override { return _saves.CameBackFromEarlierSave(); }
  bool ComeBackFromSaveBefore() override { return _saves.ComeBackFromSaveBefore(); }
  Task<> ReadAhead(std::string name) override { return _saves.ReadAhead(std::move(name)); }
  std::shared_ptr<const GameData> ReadAheadRoot(std::string_view name) const override {
    return _saves.ReadAheadRoot(name);
  }
  std::vector<std::string> GetAllSaves() const override { return _saves.GetAllSaves(); }
  bool IsSaveValid(std::string_view folder) const override { return _saves.IsSaveValid(folder); }
  // Reports failure and leaves the files where they are. The logged text, such as "cannot delete
  // Save_0", is what the test looks for through TakeError.
  bool Delete(const std::filesystem::path& path) override {
    LogError("cannot delete {}", path.filename().string());
    return false;
  }
  Task<std::shared_ptr<GameData>> Load(std::filesystem::path path, const TypeInfo* type) override {
    return _saves.Load(std::move(path), type);
  }
  void Save(const std::shared_ptr<GameData>& data, const std::filesystem::path& path) override {
    _saves.Save(data, path);
  }
  void SaveTogether(const std::vector<std::shared_ptr<GameData>>& roots) override { _saves.SaveTogether(roots); }
  void FinishWriting() override { _saves.FinishWriting(); }

 private:
  SaveLoadManager _saves;
};

class HudTest : public CareerTest {
 protected:
  // Looks the screen up by name in the loaded scenes, then the part below it. Neither result is
  // checked, so both names must exist. The part may be a path such as Save_0/Load, which tells
  // apart the equal buttons of several entries.
  template <class T>
  static Handle<T> Part(std::string_view screen, std::string_view name) {
    return Use<Scenes>().FindObject(screen)->FindDescendant(name)->GetComponent<T>();
  }
  // Presses the button directly, with no pointer that has to reach it, so it does not show that a
  // player could hit the button. The test of the full save slots uses Click where that matters.
  static void Press(std::string_view screen, std::string_view button) { Part<Button>(screen, button)->Press(); }
  static std::string Counter(std::string_view name) {
    return Part<PlayerHUDFloatStatText>("PlayerHUD", name)->GetText();
  }
};

TEST_F(HudTest, BorrowedCountersAreFilledAndTheHudCatchesUpAfterwards) {
  const Handle<PlayerHUDCanvas> hud = UI().GetElement<PlayerHUDCanvas>(UIIDs::kPlayerHUD);
  const auto money = Instantiate("hud/currency_counter")->GetComponent<PlayerHUDFloatStatText>();
  const auto diamonds = Instantiate("hud/currency_counter")->GetComponent<PlayerHUDFloatStatText>();
  PlayerStat<MoneyStat>().SetBaseValue(1500);
  PlayerStat<DiamondStat>().SetBaseValue(12);

  hud->SetMoneyDiamondForShop(money, diamonds);
  EXPECT_EQ(money->GetText() + " " + diamonds->GetText(), "1.5K 12");
  FloatStatBaseChangeReward reward;
  reward.Stat = TypeOf<MoneyStat>();
  reward.Change = -501;
  reward.ClaimReward();
  // While the shop's counters are borrowed they take the changes and the HUD's own stands still:
  // 1500 - 501 = 999 shows there, and the HUD keeps 1.5K until they are given back.
  EXPECT_EQ(money->GetText() + " " + Counter("Money"), "999 1.5K");
  hud->SetMoneyDiamondForPlayerHud(money, diamonds);
  EXPECT_EQ(Counter("Money"), "999");
}

// The reminders and the notifications' bell are canvases of their own, which come back with the HUD as it fades in.
TEST_F(HudTest, ANeedDrainsWithoutAFallingNumberAndMoneyDropsItsChange) {
  // Any pop-up in the scene would be counted, so whatever the start of the career still shows has
  // to be gone first.
  Settle();
  const auto falling = [] {
    std::vector<std::string> texts;
    for (const Handle<PopUpText>& popUp : Use<Scenes>().FindComponents<PopUpText>()) {
      texts.push_back(popUp->Owner().GetComponentInChildren<Text>()->GetText());
    }
    return texts;
  };
  PlayerStat<HungerStat>().SetBaseValue(PlayerStat<HungerStat>().BaseValue() - 1);
  Frames(2);
  EXPECT_EQ(falling(), std::vector<std::string>{});
  PlayerStat<MoneyStat>().SetBaseValue(PlayerStat<MoneyStat>().BaseValue() + 50);
  Frames(2);
  EXPECT_EQ(falling(), std::vector<std::string>{"+50"});
}

TEST_F(HudTest, TheRemindersAndTheBellFadeInWithTheHud) {
  const Handle<PlayerHUDCanvas> hud = UI().GetElement<PlayerHUDCanvas>(UIIDs::kPlayerHUD);
  const auto alphaOf = [](std::string_view screen, std::string_view part) {
    return UI().GetElement(screen).As<Component>()->Owner().FindDescendant(part)->GetComponent<CanvasGroup>()->Alpha();
  };
  const auto alphas = [&] {
    return std::vector{alphaOf(UIIDs::kReminderUIController, "Groups"), alphaOf(UIIDs::kNotificationCanvas, "Bell")};
  };
  UI().OpenUI(UIIDs::kReminderUIController);
  UI().OpenUI(UIIDs::kNotificationCanvas);
  hud->Hide();
  Frames();
  EXPECT_EQ(alphas(), std::vector<float>(2, 1)) << "without the HUD they show whole";
  hud->Show();
  Wait(0.2f);
  // The 0.2 seconds have to land inside the fade, which the two bounds below make sure of; a fade
  // already over would prove nothing about the three moving together.
  const float halfway = hud->ContentAlpha();
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 1);
  EXPECT_EQ(alphas(), std::vector<float>(2, halfway));
  Wait(0.5f);
  EXPECT_EQ(alphas(), std::vector<float>(2, 1));
}

TEST_F(HudTest, TheDialIsPulledBackToTheMorningAndWorksAgainAtTheSameHour) {
  // Moving the pointer chooses an hour but lets no time pass, so the second opening meets the same
  // hour and must answer the same.
  for (int opening = 0; opening < 2; ++opening) {
    UI().OpenUI(UIIDs::kTimeSkipPanel);
    const auto dial = Part<TimeSkipFillController>("TimeSkipUIPanel", "Dial");
    PointerEventData nineOClock;
    nineOClock.position = dial->GetRect().ScreenPosition() + Vec2(-80, 100);
    dial->OnPointerMove(nineOClock);
    // Seventeen hours on from 16:00 is nine the next morning: 24 - 16 + 9.
    EXPECT_EQ(dial->PassableHours(), 17);
    EXPECT_TRUE(GameClock()->IsTimePaused());
    UI().CloseUI(UIIDs::kTimeSkipPanel);
    EXPECT_FALSE(GameClock()->IsTimePaused());
  }
}

TEST_F(HudTest, TheDialWarnsOfTheNeedsThatTheWaitEmptiesAndOnlyOfThose) {
  // All four needs are set, so that the values of a fresh career play no part. Hunger at 3 runs
  // out within the 17 hours to nine o'clock, and the others at 100 do not.
  PlayerStat<EnergyStat>().SetBaseValue(100);
  PlayerStat<HungerStat>().SetBaseValue(3);
  PlayerStat<MoodStat>().SetBaseValue(100);
  PlayerStat<ToiletStat>().SetBaseValue(100);
  UI().OpenUI(UIIDs::kTimeSkipPanel);
  const auto dial = Part<TimeSkipFillController>("TimeSkipUIPanel", "Dial");
  const Handle<Text> warning = Part<Text>("TimeSkipUIPanel", "Warning");
  EXPECT_FALSE(warning->Owner().IsActiveInHierarchy()) << "no wait, no warning";
  PointerEventData nineOClock;
  nineOClock.position = dial->GetRect().ScreenPosition() + Vec2(-80, 100);
  dial->OnPointerMove(nineOClock);
  ASSERT_TRUE(warning->Owner().IsActiveInHierarchy());
  EXPECT_EQ(warning->GetText(), "Careful, empty by then: Hunger. Eat, rest or sleep first.");
  EXPECT_FALSE(Part<Text>("TimeSkipUIPanel", "Hint")->Owner().IsActiveInHierarchy());
  const auto value = [](std::string_view need) {
    return Use<Scenes>()
        .FindObject("TimeSkipUIPanel")
        ->FindDescendant(need)
        ->FindDescendant("Value")
        ->GetComponent<Text>();
  };
  EXPECT_EQ(value("Hunger")->GetColor(), ThemeColor("red"));
  EXPECT_NE(value("Energy")->GetColor(), ThemeColor("red"));
  UI().CloseUI(UIIDs::kTimeSkipPanel);
}

TEST_F(HudTest, EachHourOfTheDialIsAroundItsLabel) {
  UI().OpenUI(UIIDs::kTimeSkipPanel);
  Wait(1);
  const auto dial = Part<TimeSkipFillController>("TimeSkipUIPanel", "Dial");
  const Vec2 centre = dial->GetRect().ScreenPosition();
  const int now = GameTime().Hour();
  for (const int hour : {16, 18, 23, 0, 6}) {
    const Vec2 label = Part<Text>("TimeSkipUIPanel", fmt::format("Hour {}", hour))->GetRect().ScreenPosition();
    // A step at right angles to the line from the centre to the label, a tenth of its length,
    // turns the pointer by about 5.7 degrees to either side. If 24 hours share the circle equally,
    // each reaches 7.5 degrees to both sides of its middle, so the two points still belong to the
    // label's hour.
    const Vec2 across = Vec2(label.y - centre.y, centre.x - label.x) * 0.1f;
    for (const Vec2& pointer : {label, label + across, label - across}) {
      PointerEventData event;
      event.position = pointer;
      dial->OnPointerMove(event);
      // The added 24 keeps the difference from going negative: from 16 o'clock to 6 it is (6 - 16
      // + 24) % 24 = 14, and the present hour itself gives 0.
      EXPECT_EQ(dial->PassableHours(), (hour - now + 24) % 24) << "at the label of " << hour;
    }
  }
}

// Refusing an hour, the toast finds room on the screen rather than over the dial's hours and what it says.
TEST_F(HudTest, TheDialsRefusalHidesNoneOfItsWords) {
  UI().OpenUI(UIIDs::kTimeSkipPanel);
  Wait(1);
  const auto dial = Part<TimeSkipFillController>("TimeSkipUIPanel", "Dial");
  PointerEventData now;
  // The present hour would be no wait at all, so the dial refuses it. The click is the mouse's,
  // because a finger's first click would just choose the hour and ask for nothing yet.
  now.pointerId = PointerEventData::kMouse;
  now.position = Part<Text>("TimeSkipUIPanel", fmt::format("Hour {}", GameTime().Hour()))->GetRect().ScreenPosition();
  dial->OnPointerMove(now);
  dial->OnPointerClick(now);
  Frames(2);
  const auto toast = UI().GetElement<FloatingTextCanvas>(UIIDs::kFloatingTextCanvas);
  ASSERT_TRUE(toast->IsVisible());
  EXPECT_EQ(TextsIn(toast->Owner()).at(0), "You cannot skip to that hour.");
  const Rect shown = RectOf(*toast->Owner().FindDescendant("Toast")).ScreenRect();
  for (const Handle<Text>& text : Use<Scenes>().FindObject("TimeSkipUIPanel")->GetComponentsInChildren<Text>()) {
    EXPECT_FALSE(shown.Overlaps(text->GetRect().ScreenRect())) << "over " << text->Owner().Path();
  }
  UI().CloseUI(UIIDs::kTimeSkipPanel);
}

TEST_F(HudTest, AFingerSeesWhatTheWaitCostsBeforeItWaitsAndTheMouseWaitsOnItsClick) {
  // A finger cannot hover, so its first click shows the cost and its second one waits. The mouse
  // can see the cost while it moves, and waits on its first click. A panel that is no longer
  // visible means that the wait was taken.
  for (const int pointer : {0, PointerEventData::kMouse}) {
    UI().OpenUI(UIIDs::kTimeSkipPanel);
    const auto dial = Part<TimeSkipFillController>("TimeSkipUIPanel", "Dial");
    const Handle<IUIElement> panel = UI().GetElement(UIIDs::kTimeSkipPanel);
    PointerEventData nineOClock;
    nineOClock.pointerId = pointer;
    nineOClock.position = dial->GetRect().ScreenPosition() + Vec2(-80, 100);
    if (pointer != PointerEventData::kMouse) {
      dial->OnPointerClick(nineOClock);
      EXPECT_EQ(dial->PassableHours(), 17);
      EXPECT_TRUE(panel->IsVisible());
    }
    dial->OnPointerClick(nineOClock);
    EXPECT_FALSE(panel->IsVisible()) << "pointer " << pointer;
  }
}

TEST_F(HudTest, TheSkillsPanelStepsAsideForTheThumbStickAndBackForTheKeys) {
  const Handle<PlayerHudBottomInfoPanel> skills = Part<PlayerHudBottomInfoPanel>("PlayerHUD", "SkillsPanel");
  skills->Toggle();
  Wait(1);
  RectTransform& panel = RectOf(*skills);
  const Rect atTheKeys = panel.ScreenRect();
  // A finger that goes down and comes up brings the touch controls on; it is lifted again so that
  // no touch stays held.
  Input(input_event::Finger{1, {5, 5}, true});
  Input(input_event::Finger{1, {5, 5}, false});
  Frames(2);
  const Rect stick = RectOf(*Use<Scenes>().FindObject("TouchControls")->FindDescendant("Background")).ScreenRect();
  EXPECT_FALSE(panel.ScreenRect().Overlaps(stick));

  Tap(Key::A);
  Frames(2);
  EXPECT_EQ(panel.ScreenRect().Min(), atTheKeys.Min());
}

TEST_F(HudTest, ThePromptsOfAPlaceStandInOneOrderHoweverHeCameThere) {
  const auto prompts = [] {
    std::vector<std::string> labels;
    for (const Handle<GameObject>& item :
         Use<Scenes>().FindObject("KeyBindingUI")->FindDescendant("Bottom")->Children()) {
      // A prompt that is fading or hidden can still be a child of the row, so full alpha decides
      // which ones count. Settle has to run before this, or a fade under way would leave one out.
      if (item->GetComponent<CanvasGroup>()->Alpha() == 1) {
        labels.push_back(item->FindDescendant("Label")->GetComponent<Text>()->VisibleText());
      }
    }
    return labels;
  };
  Settle();
  const std::vector<std::string> atHome = prompts();
  ASSERT_GE(atHome.size(), 4u);

  // The map's prompts are some of the flat's; back at home the rest join them.
  InputActivation map;
  // Opening the map's group takes some prompts away and closing it brings them back; they must
  // return to their old places, not join at the end.
  map.Open(ActionMapGroups::kMapGroup);
  Settle();
  EXPECT_LT(prompts().size(), atHome.size());
  map.Close();
  Settle();
  EXPECT_EQ(prompts(), atHome);
}

TEST_F(HudTest, SettingsAreAppliedAndSurviveARestartWithoutASave) {
  UI().OpenUI(UIIDs::kMobileSettingsCanvas);
  // The game speaks one language, so there is nothing to step through.
  const GameObject* language = Use<Scenes>().FindObject("MobileSettingsCanvas")->FindDescendant("Language");
  EXPECT_FALSE(language->FindDescendant("Next")->IsActiveSelf());
  EXPECT_FALSE(language->FindDescendant("Previous")->IsActiveSelf());
  Part<Slider>("MobileSettingsCanvas", "Music")->SetValue(0);
  Part<Slider>("MobileSettingsCanvas", "Sensitivity")->SetValue(0.3f);
  QualityResolver::Set(Presets::kHighLevel);
  UI().CloseUI(UIIDs::kMobileSettingsCanvas);

  // The panel is closed first and the test saves no career, so the settings have to be kept by
  // themselves.
  Relaunch();
  EXPECT_NEAR(Service<IAudioManager>()->GetSetting("Music")->SliderValue(), 0, 0.001f);
  EXPECT_NEAR(Service<IAudioManager>()->GetSetting("SFX")->SliderValue(), 0.8f, 0.001f);
  EXPECT_EQ(GameSettings::Current()->MouseSensitivity, 0.3f);
  EXPECT_EQ(Use<GraphicsSettings>().QualityLevel(), Presets::kHighLevel);
  EXPECT_EQ(Use<GraphicsSettings>().targetFrameRate, 60);
}

TEST_F(HudTest, ASettingChangedWhileThePanelIsOpenIsInTheCareersNextSave) {
  // This save holds the old sensitivity. The second comes with the panel still open, so the change
  // has to reach the settings as the slider moves and not when the panel closes.
  Service<IDataManager>()->SaveAllData();
  UI().OpenUI(UIIDs::kMobileSettingsCanvas);
  Part<Slider>("MobileSettingsCanvas", "Sensitivity")->SetValue(0.3f);
  Service<IDataManager>()->SaveAllData();

  Relaunch();
  EXPECT_EQ(GameSettings::Current()->MouseSensitivity, 0.3f);
}

TEST_F(HudTest, RestartingACareerReplacesItsOwnSlotOnly) {
  const DateTime created = FindProfile("0")->CreatedDate;
  SwitchCareer(2);
  Service<IDataManager>()->SaveAllData();
  UI().OpenUI(UIIDs::kMobileSettingsCanvas);
  Press("MobileSettingsCanvas", "Restart");
  Press("AreYouSurePopUp", "Continue");
  ASSERT_TRUE(RunUntil([] { return Service<IGamePlayFlowManager>()->IsCareerLoaded(); }));
  EXPECT_EQ(Service<IDataManager>()->CurrentProfile()->SaveSlot, 2);
  // The new career has not been saved yet and the old one's files are gone, so the folder of slot
  // 2 holds no valid save.
  EXPECT_FALSE(Service<ISaveLoadManager>()->IsSaveValid("Save_2"));
  EXPECT_EQ(FindProfile("0")->CreatedDate, created);
}

TEST(SaveFileLabelTest, AFolderNamedForItsMomentShowsTheMomentAndAnyOtherNameNone) {
  // The label comes from eight digits of date and six of time, with the seconds dropped. A name
  // gets none when the date does not exist, such as 29 February 2025 or month 13, when the hour is
  // 24, when the separator or a count of digits is wrong, or when a letter O stands for a zero.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"SaveFile_20250731_150000", "31.07.2025 15:00"}, {"SaveFile_20240229_235959", "29.02.2024 23:59"},
      {"SaveFile_20250229_120000", std::nullopt},       {"SaveFile_20251301_120000", std::nullopt},
      {"SaveFile_20250731_240000", std::nullopt},       {"SaveFile_20250731-150000", std::nullopt},
      {"SaveFile_2025073_150000", std::nullopt},        {"SaveFile_20250731_1500001", std::nullopt},
      {"SaveFile_2025O731_150000", std::nullopt},       {"Save_0", std::nullopt},
  };
  for (const auto& [folder, label] : cases) {
    EXPECT_EQ(SaveFileLabel(folder), label) << folder;
  }
}

TEST_F(HudTest, TheLoadMenuShowsEverySaveFolderAndLeavesAlonePlacesThatAreNoCareer) {
  Service<IDataManager>()->SaveAllData();
  for (const char* folder : {"SaveFile_20250731_150000", "SaveFile_later", "Saves"}) {
    // An empty JSON object is enough to make the folder appear in the list, but not to make it a
    // career that can be loaded.
    WriteFileAtomically(DataFolder() / folder / "GeneralData.json", "{}");
  }
  Service<IGamePlayFlowManager>()->ExitToMainMenu();
  ASSERT_TRUE(RunUntil([] { return UI().IsElementPresent(UIIDs::kMainMenu); }));
  UI().OpenUI(UIIDs::kLoadGameMenu);
  const std::pair<const char*, const char*> others[] = {
      {"SaveFile_20250731_150000", "31.07.2025 15:00"}, {"SaveFile_later", "SaveFile_later"}, {"Saves", "Saves"}};
  for (const auto& [folder, label] : others) {
    const Handle<GameObject> entry = Use<Scenes>().FindObject(folder);
    ASSERT_TRUE(entry) << folder;
    EXPECT_EQ(entry->FindDescendant("Title")->GetComponent<Text>()->GetText(), label);
    EXPECT_FALSE(Part<Button>("LoadGameMenu", std::string(folder) + "/Load")->IsInteractable()) << folder;
    EXPECT_FALSE(Part<Button>("LoadGameMenu", std::string(folder) + "/Delete")->IsInteractable()) << folder;
    Press("LoadGameMenu", std::string(folder) + "/Delete");
    EXPECT_TRUE(NameExists(DataFolder() / folder)) << folder;
  }
  EXPECT_TRUE(Part<Button>("LoadGameMenu", "Save_0/Load")->IsInteractable());
  Press("LoadGameMenu", "Save_0/Load");
  EXPECT_TRUE(RunUntil([] { return Service<IGamePlayFlowManager>()->IsCareerLoaded(); }));
}

TEST_F(HudTest, ACareerWhoseFilesCannotBeDeletedIsKeptAndNotRestarted) {
  Service<IDataManager>()->SaveAllData();
  // Swapped in after the save, so that slot 0 has files to lose, and before the restart that tries
  // to delete them.
  ServiceLocator::Instance().RegisterService<ISaveLoadManager>(std::make_shared<UndeletableSaves>());
  UI().OpenUI(UIIDs::kMobileSettingsCanvas);
  Press("MobileSettingsCanvas", "Restart");
  Press("AreYouSurePopUp", "Continue");
  // With the old files still there, the restart gives up and ends in the main menu instead of in a
  // new career.
  ASSERT_TRUE(RunUntil([] { return UI().IsElementPresent(UIIDs::kMainMenu); }));
  EXPECT_TRUE(TakeError("cannot delete Save_0"));
  EXPECT_FALSE(Service<IGamePlayFlowManager>()->IsCareerLoaded());

  // Neither the slot's card nor the list of saves loses it either.
  Press("MainMenu", "Slot0/Card/Buttons/Delete");
  // The slot's card asks through a confirmation of its own; the list of saves below uses the same
  // one as the settings.
  Press("AreYouSurePopUpDesktopUI", "Continue");
  EXPECT_TRUE(TakeError("cannot delete Save_0"));
  UI().OpenUI(UIIDs::kLoadGameMenu);
  Press("LoadGameMenu", "Save_0/Delete");
  Press("AreYouSurePopUp", "Continue");
  EXPECT_TRUE(TakeError("cannot delete Save_0"));
  EXPECT_TRUE(FindProfile("0"));
  EXPECT_TRUE(Use<Scenes>().FindObject("Save_0"));
  EXPECT_FALSE(Service<IGamePlayFlowManager>()->IsCareerLoaded());
}

TEST_F(HudTest, ASlotWithFilesButNoProfileIsNotOfferedForANewCareer) {
  WriteFileAtomically(DataFolder() / "Save_1/GeneralData.json", "{}");
  Service<IGamePlayFlowManager>()->ExitToMainMenu();
  ASSERT_TRUE(RunUntil([] { return UI().IsElementPresent(UIIDs::kMainMenu); }));
  EXPECT_TRUE(Use<Scenes>().FindObject("Slot1")->FindDescendant("Card")->IsActiveSelf());

  Press("MainMenu", "NewGame");
  // Slot 0 belongs to the career and slot 1 is held by its stray files, so 2 is the first free
  // one.
  EXPECT_EQ(Service<IDataManager>()->CurrentProfile()->SaveSlot, 2);
  // A request for slot 3 that follows while the career in slot 2 is already the current one makes
  // no second profile.
  Signals().Raise(NewGameButtonPressed{3});
  EXPECT_FALSE(FindProfile("3"));
}

TEST_F(HudTest, WithEverySlotTakenNewGameSaysSoAndStaysUsable) {
  // With slot 0 taken by the career, these three fill the rest; files without a profile are enough
  // to hold a slot.
  for (const char* folder : {"Save_1", "Save_2", "Save_3"}) {
    WriteFileAtomically(DataFolder() / folder / "GeneralData.json", "{}");
  }
  Service<IGamePlayFlowManager>()->ExitToMainMenu();
  ASSERT_TRUE(RunUntil([] { return UI().IsElementPresent(UIIDs::kMainMenu); }));
  GameObject& newGame = *Use<Scenes>().FindObject("MainMenu")->FindDescendant("NewGame");
  // A press counts once the menu is in sight, out from under the loading screen.
  ASSERT_TRUE(RunUntil([&newGame] {
    const GameObject* hit = Use<UiInput>().Raycast(CentreOf(newGame));
    return hit && hit->IsChildOf(newGame);
  }));
  Click(newGame);
  EXPECT_FALSE(Service<IDataManager>()->CurrentProfile());
  const auto toast = UI().GetElement<FloatingTextCanvas>(UIIDs::kFloatingTextCanvas);
  EXPECT_TRUE(ContainsText(TextsIn(toast->Owner()).at(0), "All save slots are full."));

  std::filesystem::remove_all(DataFolder() / "Save_3");
  Click(newGame);
  const std::shared_ptr<ProfileData> started = Service<IDataManager>()->CurrentProfile();
  ASSERT_TRUE(started);
  EXPECT_EQ(started->SaveSlot, 3);
}

TEST_F(HudTest, ACorruptedSaveLeadsToTheFeedbackFormWhichRecoversFromAFailedReport) {
  ReportCorruptedSave("what went wrong");
  EXPECT_EQ(Time::Scale(), 0);
  Press("AreYouSurePopUpDesktopUI", "Continue");
  ASSERT_TRUE(RunUntil([] { return UI().IsElementPresent(UIIDs::kMainMenu); }));

  const Handle<Button> send = Part<Button>("FeedbackAndDebugSystem", "Send");
  // A file of the same name keeps the folder from being made, so the report cannot be written. The
  // second press follows the first with no frame in between, and the button still has to come back
  // ready for use.
  WriteFileAtomically(DataFolder() / "Feedback", "a file in the folder's way");
  send->Press();
  send->Press();
  Frames(3);
  EXPECT_TRUE(TakeError("Feedback"));
  EXPECT_EQ(send->Label()->GetText(), "Send");

  std::filesystem::remove(DataFolder() / "Feedback");
  send->Press();
  Frames(3);
  EXPECT_EQ(send->Label()->GetText(), "SENT!");
  const std::filesystem::path report = std::filesystem::directory_iterator(DataFolder() / "Feedback")->path();
  // What was passed to ReportCorruptedSave is still in the form after the failed attempt, and
  // follows the title and an empty line.
  EXPECT_TRUE(ReadFile(report / "report.txt").starts_with("Save bug\n\nwhat went wrong"));
}

TEST_F(HudTest, TheFeedbackFormStopsTheClockUntilItIsClosedAndAClosedFormReleasesNothing) {
  UIDebugMenuAdaptor& form = *Service<UIDebugMenuAdaptor>();
  const DateTime start = GameTime();
  form.Open();
  form.Open();
  Wait(60);
  EXPECT_EQ(GameTime(), start);

  // Another screen's pause outlasts the form, however often the form is closed.
  GameClock()->PauseTime();
  // The first call gives back the form's own pause, and the second has none to give. Were it to
  // resume the clock again, the other screen's pause would be lost.
  form.Close();
  form.Close();
  EXPECT_TRUE(GameClock()->IsTimePaused());
  GameClock()->ResumeTime();
  EXPECT_FALSE(GameClock()->IsTimePaused());
}

TEST_F(HudTest, RefusedRequestsSaySoAndLeaveNothingHalfDone) {
  const DateTime start = GameTime();
  const float speed = GameClock()->GetTimeSpeed();
  // Unknown units, places and languages, amounts of zero or less, and numbers too large to use:
  // each line has to fail before it changes anything, which the checks after the loop confirm for
  // the clock, the speeds, the language and the log.
  for (const char* line :
       {"in-game-time.pass weeks 2", "in-game-time.pass days -3", "in-game-time.pass minutes 0",
        "in-game-time.pass days 2000000000", "real-time.scale -5", "real-time.scale 1e30", "in-game-time.scale -100",
        "in-game-time.scale 1e30", "player.teleport Nowhere", "player.teleport MainMenuScene", "Language xx",
        "Quest.Start Nothing Nowhere", "banking.Invest Nothing 100", "shooting.spinning 1 2"}) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(Use<Console>().Execute(line).succeeded);
  }
  EXPECT_EQ(GameTime(), start);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(GameClock()->GetTimeSpeed(), speed);
  EXPECT_EQ(Use<Localization>().Language(), "English");
  EXPECT_FALSE(WasLogged("time Passed"));
  EXPECT_FALSE(WasLogged("Teleported"));
  EXPECT_TRUE(Use<Console>().Execute("in-game-time.pass hours 2").succeeded);
  EXPECT_EQ(GameTime(), start.AddHours(2));

  // A place that cannot be reached leaves its button ready for another try.
  const auto button = Spawn("{Button: {}, SceneLoaderButton: {sceneName: Moon}}")->GetComponent<Button>();
  button->Press();
  Settle();
  EXPECT_TRUE(button->IsInteractable());
}

using QualityTest = EngineTest;

TEST_F(QualityTest, TheWeakerOfMemoryAndGraphicsChipDecides) {
  using enum DevicePlatform;
  // One megabyte decides between Low and Medium: 3071 and 3072. Mali-G72 must not be taken for
  // Mali-G720, whose name begins the same, and an unknown chip gives Low even with 8192 MB. The
  // last two share a chip name, yet 5121 MB on iOS gives High while 65536 MB on another platform
  // stops at Medium.
  const std::pair<DeviceInfo, std::string> cases[] = {
      {{Android, 3071, "Adreno750"}, "Low"},  {{Android, 3072, "Adreno750"}, "Medium"},
      {{Android, 6144, "Mali-G720"}, "High"}, {{Android, 8192, "Mali-G72 MP3"}, "Medium"},
      {{Android, 8192, "unknown"}, "Low"},    {{IOS, 3072, "Mali-G78"}, "Low"},
      {{IOS, 5121, "Mali-G78"}, "High"},      {{Other, 65536, "Mali-G78"}, "Medium"},
  };
  for (const auto& [device, preset] : cases) {
    EXPECT_EQ(Presets::GetRecommmended(device), preset) << device.memoryMB << " " << device.graphicsDeviceName;
  }
}

TEST_F(QualityTest, EachLevelSetsTheRendererFromTheConfigAndARestartRestoresIt) {
  const std::shared_ptr<QualityConfig> config = QualityConfig::GetInstance();
  GraphicsSettings& graphics = Use<GraphicsSettings>();
  for (const int level : {Presets::kHighLevel, Presets::kLowLevel, Presets::kMediumLevel}) {
    SCOPED_TRACE(level);
    // Spoilt beforehand, so that a level which did not write it would be noticed.
    graphics.shadowProjection = -1;
    QualityResolver::Set(level);
    EXPECT_EQ(graphics.antiAliasing, RoundToInt(config->antiAliasing.At(level)));
    EXPECT_EQ(static_cast<int>(graphics.shadows), RoundToInt(config->shadowQuality.At(level)));
    EXPECT_EQ(graphics.shadowDistance, config->shadowDistance.At(level));
    EXPECT_EQ(graphics.shadowProjection, RoundToInt(config->shadowProjection.At(level)));
  }
  // A start-up puts back what the level set, and an unknown level takes the fallback.
  graphics.SetQualityLevel(Presets::kLowLevel);
  graphics.shadowProjection = -1;
  QualityResolver::Initialize();
  EXPECT_EQ(graphics.QualityLevel(), Presets::kMediumLevel);
  EXPECT_EQ(graphics.shadowDistance, config->shadowDistance.medium);
  EXPECT_EQ(graphics.shadowProjection, RoundToInt(config->shadowProjection.medium));
  for (const QualityOption* option : kQualityOptions) {
    option->Process(*config, 7);
  }
  EXPECT_EQ(graphics.shadowDistance, config->shadowDistance.fallback);
}

TEST_F(QualityTest, ACrowdFollowsTheLevel) {
  const Handle<GameObject> crowd = Spawn(R"(
    QualityChangeReceiverForNpc:
      lowQualityStrategies: [OpenNpcWithCountUnderParentQualityStrategy: {parent: ., count: 1}]
      highQualityStrategies: [OpenNpcInArrayStrategy: {npcs: [A]}]
    children: [{name: A}, {name: B}])");
  // At the starting level one of the two is open, and it is the second. A is closed here, so the
  // later change to High must be what opens it; B is not looked at again.
  EXPECT_FALSE(crowd->Child(0).IsActiveSelf());
  EXPECT_TRUE(crowd->Child(1).IsActiveSelf());
  QualityResolver::Set(Presets::kHighLevel);
  EXPECT_TRUE(crowd->Child(0).IsActiveSelf());
}

using CommandLineProcessorTest = EngineTest;

TEST_F(CommandLineProcessorTest, ASwitchTakesItsValueWhenThereIsOne) {
  CommandLineProcessor processor;
  processor.commandEntries = {{"-console", "ConsoleCLA"}, {"-broken", "NoSuchAction"}};
  // The switch -broken is followed by another switch, so it has no value, and its action does not
  // exist; -console after it must still run and take the 1.
  processor.ProcessCommands(std::vector<std::string>{"game", "-broken", "-console", "1"});
  EXPECT_TRUE(WasLogged("[ConsoleCLA] : -console = True"));
  // Checked before the second call, since that call does write this text and the log would then
  // hold it.
  EXPECT_FALSE(WasLogged("= False"));
  processor.ProcessCommands(std::vector<std::string>{"game", "-console"});
  EXPECT_TRUE(WasLogged("= False"));
}

}  // namespace
}  // namespace hg
