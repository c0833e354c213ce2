/*
 * Checks that careers survive saving and loading through damaged or lost files, killed processes,
 * full disks and folders already in use. Many tests follow one path: change a value through the
 * live services, save, harm a file, relaunch, and see which save came back. An integer called mark
 * tells saves apart: SaveMark(1) and then SaveMark(2) leave a last save of 2 and a save before it
 * of 1. The disk is written by a thread of its own, so tests call FinishWriting before they look
 * at files that a save may still be working on.
 */
#include <linux/capability.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cctype>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "app/app_bootstrapper.h"
#include "engine/backends/command_line.h"
#include "engine/base/build_info.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/reflect/json.h"
#include "engine/scene/scenes.h"
#include "engine/ui/selectable.h"
#include "game/core/data/cloud_sync.h"
#include "game/core/data/data_container.h"
#include "game/core/data/game_settings.h"
#include "game/core/data/profiles.h"
#include "game/core/data/save_storage.h"
#include "game/core/game_flow.h"
#include "game/core/runtime/pause_service.h"
#include "game/core/time/game_clock.h"
#include "game/drill_records/high_scores.h"
#include "game/economy/items/inventory.h"
#include "game/economy/items/inventory_service.h"
#include "game/economy/items/item_data.h"
#include "game/football/football_system.h"
#include "game/people/ai/ai_dialog_data.h"
#include "game/people/npc_data.h"
#include "game/phone/messages/messenger.h"
#include "game/player/player_system.h"
#include "game/services/daily_login/daily_login_manager.h"
#include "game/services/store/purchase_history.h"
#include "game/shops/home_decoration.h"
#include "game/ui/ui_manager.h"
#include "game/world/setup/world_setup.h"
#include "support/career_test.h"
#include "support/ui_input.h"

namespace hg {
namespace {

namespace fs = std::filesystem;

struct Diary final : CustomDataContainer {
  static void Describe(Type<Diary>& type) { type.Field("pages", &Diary::pages); }
  // A default other than zero, so that a saved 0 which the file leaves out can be told from one
  // that was kept: it comes back as 7.
  int pages = 7;
};
HG_REGISTER(Diary, CustomDataContainer)

// Its first shape called the field "Score".
struct Trophy final : BaseAbstractData {
  static void Describe(Type<Trophy>& type) {
    // The hook changes the raw JSON before Points is read from it. A record holding "Score":9
    // gains "Points":9 and then reads like a new one; without a Score nothing is touched.
    type.Field("Points", &Trophy::points).BeforeRead([](Trophy&, Value& json) {
      if (const Value* score = json.Find("Score")) {
        // The right side of an assignment is evaluated first, so the copy is complete before
        // json["Points"] can add a member and move the one that score points at.
        json["Points"] = Value(*score);
      }
    });
  }
  std::string RootID() const override { return RootIDs::kInGameGeneralData; }
  int CurrVersion() const override { return 2; }
  int points = 0;
};
HG_REGISTER(Trophy, BaseAbstractData)

struct SaveSpy final : Object, ISaveListener {
  // Runs for a single root, so onRoot can be called many times within one pass, whereas passes
  // grows once for the pass as a whole. The root's name is ignored.
  void OnBeforeSave(const std::string&) override { onRoot(); }
  void OnBeforeSaveAll() override { ++passes; }
  // A lambda that does nothing rather than an empty std::function, because calling an empty one
  // throws std::bad_function_call.
  std::function<void()> onRoot = [] {};
  int passes = 0;
};

class SavesTest : public CareerTest {
 protected:
  static Handle<IDataManager> Data() { return Service<IDataManager>(); }
  static Handle<IDataContainerManager> Containers() { return Service<IDataContainerManager>(); }
  // The answer -1 means that the career holds no mark, which is how a test recognises a new
  // career.
  static int Mark() { return Containers()->GetIntData("Test", "mark", -1); }
  // Changes the general root alone. Files of other roots may therefore stay as they are on disk,
  // which several tests below depend on.
  static void SaveMark(int mark) {
    Containers()->SetData("Test", "mark", mark);
    SaveToDisk();
  }
  fs::path General() const { return DataFolder() / "Save_0/GeneralData.json"; }
};

TEST_F(SavesTest, ACareerComesBackWhereAndWhenItWasSaved) {
  // A new career begins the same day in the hour of 15, so 19:30 can come back only from the file.
  GameClock()->SetTime({2025, 7, 31, 19, 30});
  PlayerStat<MoneyStat>().SetBaseValue(1234);
  Containers()->SetData("Test", "name", "Sam");
  Containers()->GetCustomContainer<Diary>("Diary")->pages = 0;
  GameSettings::Current()->MusicVolume = 0;
  SaveAndRelaunch();

  EXPECT_EQ(Service<IWorldSetupManager>()->CurrMainWorldId(), "HomeScene");
  // Compared by the hour because the clock is running again after the load, as the next check
  // states, and its minutes may have moved on from 30.
  EXPECT_EQ(StartOfHour(GameTime()), DateTime(2025, 7, 31, 19));
  EXPECT_FALSE(GameClock()->IsTimePaused());
  EXPECT_EQ(Containers()->GetStringData("Test", "name", ""), "Sam");
  // A zero is left out of the file and reads back as the constructor's value, unless its field keeps it.
  EXPECT_EQ(Containers()->GetCustomContainer<Diary>("Diary")->pages, 7);
  EXPECT_EQ(GameSettings::Current()->MusicVolume, 0);
  const std::string settings = ReadFile(DataFolder() / "SettingsData.json");
  EXPECT_TRUE(ContainsText(settings, R"("MusicVolume":0.0)")) << settings;
  EXPECT_FALSE(ContainsText(settings, "VSync")) << settings;
  // The profile carries its own copy of the money and the team's name, which the save takes from
  // the career.
  EXPECT_EQ(Data()->CurrentProfile()->Money, 1234);
  EXPECT_EQ(Data()->CurrentProfile()->TeamName, PlayerTeam()->Name);
}

TEST_F(SavesTest, AContainerKeepsTheFirstDefaultItWasAskedForAndEachKindApart) {
  EXPECT_EQ(Containers()->GetIntData("A", "k", 5), 5);
  EXPECT_EQ(Containers()->GetIntData("A", "k", 9), 5);
  Containers()->SetData("A", "flag", true);
  EXPECT_TRUE(Containers()->GetBoolData("A", "flag", false));
  // The same key was just set as a bool. The int lookup does not see it and answers with its own
  // default.
  EXPECT_EQ(Containers()->GetIntData("A", "flag", 0), 0);

  const auto fallback = std::make_shared<DataContainer>();
  // The fallback is not copied: the container adopts this very object and gives it the name it was
  // asked for, so whoever passed it in shares it from then on.
  EXPECT_EQ(Containers()->GetContainerData("A", "Inner", fallback), fallback);
  EXPECT_EQ(fallback->containerName, "Inner");
  EXPECT_EQ(Containers()->GetCustomContainer("Diary"), Containers()->GetCustomContainer("Diary"));
  // Once the container has been asked for by its type, a request without a type returns that same
  // Diary object.
  const std::shared_ptr<Diary> diary = Containers()->GetCustomContainer<Diary>("Diary");
  EXPECT_EQ(Containers()->GetCustomContainer("Diary"), diary);
}

TEST_F(SavesTest, ARootIsOneLineOfTaggedJson) {
  SaveToDisk();
  const std::string text = ReadFile(General());
  EXPECT_FALSE(ContainsText(text, "\n"));
  const Value root = ParseJson(text);
  // The type tag has to be the first member, ahead of the data it describes.
  EXPECT_EQ(root.Members().front().first, "$type");
  const Value& clock = root.At("_datas").At("TimeManagerData");
  EXPECT_EQ(clock.At("RootID").AsText(), "InGameGeneralData");
  // The prefix ends at the hour, since the minutes depend on how long the clock ran before the
  // save.
  EXPECT_TRUE(clock.At("Time").AsText().starts_with("2025-07-31T15:"));
  EXPECT_FALSE(clock.Find("Version"));
  EXPECT_TRUE(root.At("_datas").At("DataContainerManagerData").At("containers").At("$values").IsList());
}

TEST_F(SavesTest, ANewDayWritesEveryRootAsOneLineOfTaggedJson) {
  SaveToDisk();
  std::vector<fs::path> roots;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(DataFolder())) {
    const fs::path& path = entry.path();
    // The window's preferences are no save root.
    const bool isRoot = path.extension() == ".json" && path.filename() != "preferences.json";
    if (isRoot && !path.stem().string().ends_with("_backup")) {
      roots.push_back(path);
    }
  }
  // The global roots, the career's general root and the football world's collections at least.
  ASSERT_GE(roots.size(), 12u);
  // The backups stay behind. Each main file has to be written again by the save that the new day
  // starts, even where its root did not change.
  for (const fs::path& path : roots) {
    fs::remove(path);
  }

  GameClock()->PassTime(1, TimeChangeTypes::Day);
  Settle();
  // Passing the day only hands the roots over to the writer's thread. Without this wait the files
  // might not be there yet when they are looked for.
  Service<ISaveLoadManager>()->FinishWriting();
  for (const fs::path& path : roots) {
    SCOPED_TRACE(path.string());
    ASSERT_TRUE(fs::exists(path));
    const std::string text = ReadFile(path);
    EXPECT_FALSE(ContainsText(text, "\n"));
    EXPECT_EQ(ParseJson(text).Members().front().first, "$type");
  }
}

TEST_F(SavesTest, ASaveLeavesAloneOnlyTheFilesThatStillHoldTheirRoot) {
  const fs::path league = DataFolder() / "Save_0/LeagueCollection.json";
  const fs::path settings = DataFolder() / "SettingsData.json";
  SaveMark(1);
  const std::optional<FileStamp> leagueSaved = StampOf(league);
  const std::optional<FileStamp> generalSaved = StampOf(General());
  // Two stamps of a missing file would be equal as well, so the comparison below means something
  // only if the league's file was really there.
  ASSERT_TRUE(leagueSaved);

  // The mark lies in the general root, so the league's file must keep its stamp while the general
  // one gets a new stamp.
  SaveMark(2);
  EXPECT_EQ(StampOf(league), leagueSaved);
  EXPECT_NE(StampOf(General()), generalSaved);
  // A file replaced behind the game's back is written again, though its root did not change.
  WriteFileAtomically(settings, "damaged");
  fs::remove(league);
  // Nothing changed in memory since the last save, so both files can come back only because the
  // save compares them with what it wrote before.
  SaveToDisk();
  EXPECT_TRUE(FromJson<std::shared_ptr<GameData>>(ReadFile(settings)));
  EXPECT_TRUE(fs::exists(league));

  Relaunch();
  EXPECT_EQ(Mark(), 2);
}

TEST_F(SavesTest, OnlyARootThatARecordSaysHasChangedIsWrittenOutAgain) {
  const fs::path file = DataFolder() / "Save_0/FootballRelationshipCollection.json";
  // Returns the live value itself, so that assigning to coach() changes the table. Without the
  // spelled-out return type the lambda would return a copy of the float.
  const auto coach = []() -> float& {
    return FootballDatabase().RelationshipTable->RelationshipDictionary[FootballRelationshipType::Coach];
  };
  // Without this setting a root is written out only when its record was announced as changed,
  // which is what the first half tests.
  options.settings.erase(kCheckChangesSetting);
  Relaunch();
  SaveToDisk();
  const std::optional<FileStamp> saved = StampOf(file);

  // A change that no record tells of is not even written out as text.
  coach() = 7;
  SaveToDisk();
  EXPECT_EQ(StampOf(file), saved);
  // This announces the change. The value 7 was set before the previous save, but reaches the file
  // only with the next one.
  FootballDatabase().RelationshipTable->UpdateSelf();
  SaveToDisk();
  EXPECT_TRUE(ContainsText(ReadFile(file), R"("Coach":7.0)"));

  // Tests write every root anyway, and name the one that changed unannounced; it is saved all the same.
  options.settings[kCheckChangesSetting] = "1";
  Relaunch();
  SaveToDisk();
  coach() = 8;
  SaveToDisk();
  // The check does not hold up the save: the error names the collection, and the new value is in
  // the file all the same.
  EXPECT_TRUE(TakeError("RelationshipCollection changed without a record of it saying so"));
  EXPECT_TRUE(ContainsText(ReadFile(file), R"("Coach":8.0)"));
}

TEST_F(SavesTest, AVersionedRecordIsMigratedAsItIsRead) {
  Data()->GetOrCreateData<Trophy>()->points = 9;
  SaveToDisk();
  // A file of an older version, which kept no record of its saves.
  WriteFileAtomically(General(), ReplaceAll(ReadFile(General()), R"("Points":9)", R"("Score":9)"));
  // The edited text no longer has the hash that the save recorded for it. With the record gone the
  // file is judged by its content alone and reaches the migration.
  ForgetSaveRecord();
  Relaunch();
  EXPECT_EQ(Data()->GetOrCreateData<Trophy>()->points, 9);
  // The version in memory is the current one from CurrVersion, although the text was of the older
  // shape.
  EXPECT_EQ(Data()->GetOrCreateData<Trophy>()->Version, 2);
}

TEST_F(SavesTest, ADamagedFileFallsBackToItsBackupAndIsKept) {
  // Declared outside the loop because it grows with each round.
  fs::path aside = General();
  // The samples run from an empty file over broken text to well-formed JSON that names another
  // type of root, so being able to parse a file is not enough for it to be accepted.
  for (const std::string damage :
       {"", "null", "\x01garbage", R"({"$type":"InGameGeneralData","_datas":{"Time)", R"({"$type":"Profiles"})"}) {
    SCOPED_TRACE(damage);
    SaveMark(1);
    SaveMark(2);
    WriteFileAtomically(General(), damage);
    Relaunch();
    // The second save moved the text of the first into the backup, so what comes back is 1 and not
    // the damaged 2.
    EXPECT_EQ(Mark(), 1);
    SaveToDisk();
    // A file set aside earlier keeps its name, so the next one gets a longer name: the first round
    // expects GeneralData.json.corrupt, the second GeneralData.json.corrupt.corrupt, and so on.
    // The += lengthens aside to match.
    EXPECT_EQ(ReadFile(aside += ".corrupt"), damage);
  }

  SaveMark(3);
  SaveMark(4);
  // A missing main file is treated like a damaged one: of the saves 3 and 4 the backup holds 3.
  fs::remove(General());
  Relaunch();
  EXPECT_EQ(Mark(), 3);
}

TEST_F(SavesTest, OneFileLostOrDamagedBringsTheWholeCareerBackFromTheSaveBeforeAndSaysSo) {
  const fs::path league = DataFolder() / "Save_0/LeagueCollection.json";
  // Changes two roots in one save, the general one and the league's, so that a career put together
  // from two different saves would show up as a mark and a league name that disagree.
  const auto mark = [](int value) {
    Containers()->SetData("Test", "mark", value);
    PlayerLeague()->Name = fmt::format("League {}", value);
    PlayerLeague()->UpdateData();
    SaveToDisk();
  };
  mark(1);
  mark(2);
  const fs::path sound = DataFolder() / "sound";
  fs::copy(league.parent_path(), sound);
  const std::function<void()> damages[] = {[&] { WriteFileAtomically(league, "{\"$type\""); },
                                           [&] { fs::remove(league); }};
  for (const std::function<void()>& damage : damages) {
    fs::remove_all(league.parent_path());
    fs::copy(sound, league.parent_path());
    damage();
    // Each file read from the save before says so, as a file read from its backup does.
    const std::string failed = "Failed to load save file: " + league.string() + ". Attempting to load backup. Error: ";
    const std::string loaded = "Successfully loaded backup file: " + BackupPathOf(league).string();
    // The log still holds the lines of earlier rounds, so the counts taken before the relaunch are
    // what the later ones are measured against.
    const std::pair before(TimesLogged(failed), TimesLogged(loaded));
    Relaunch();
    // The general file is undamaged and holds 2. It is still read from the save before, because
    // the league can only be had as it was then and the two must agree.
    EXPECT_EQ(Mark(), 1);
    EXPECT_EQ(PlayerLeague()->Name, "League 1");
    EXPECT_GT(TimesLogged(failed), before.first);
    EXPECT_GT(TimesLogged(loaded), before.second);
    EXPECT_TRUE(Service<ISaveLoadManager>()->CameBackFromEarlierSave());
    EXPECT_TRUE(UI().GetElement(UIIDs::kFloatingTextCanvas)->IsVisible());
    // Once saved again, the career is whole at its new save.
    mark(3);
    Relaunch();
    EXPECT_EQ(PlayerLeague()->Name, "League 3");
    EXPECT_FALSE(Service<ISaveLoadManager>()->CameBackFromEarlierSave());
  }
}

// A file read from its backup is told of once, with why; one that is whole is read from the save before, and says so.
TEST_F(SavesTest, EachFileReadFromItsBackupIsToldOfOnceWithTheRealReason) {
  const fs::path coaches = DataFolder() / "Save_0/CoachCollection.json";
  const fs::path league = DataFolder() / "Save_0/LeagueCollection.json";
  SaveMark(1);
  // The league differs between the two saves, so its backup holds an older text than its file. The
  // coaches do not differ, so going back for them loses nothing.
  PlayerLeague()->Name = "League 2";
  PlayerLeague()->UpdateData();
  SaveMark(2);
  // Written once, its backup holds its last save too; the money's value in the last save cannot stand.
  WriteFileAtomically(coaches, "damaged");
  const std::string general = ReadFile(General());
  const std::string money = R"("MoneyStat, Homegrown","BaseValue":)";
  // Points just past the colon, where the number starts. The replacement runs up to the next comma
  // or closing brace, so the JSON around it stays well-formed.
  const std::size_t at = general.find(money) + money.size();
  RewriteSaveFile("GeneralData.json", general.substr(0, at) + "3e38" + general.substr(general.find_first_of(",}", at)));
  // Remembers how long the log is, so that the loop below looks at the lines of this relaunch
  // alone.
  const std::size_t logged = LinesLogged("").size();
  Relaunch();
  EXPECT_TRUE(TakeError("3e+38 lies outside"));
  EXPECT_EQ(Mark(), 1);
  EXPECT_TRUE(Service<ISaveLoadManager>()->CameBackFromEarlierSave());
  std::vector<std::string> failed;
  std::vector<std::string> fromSaveBefore;
  const std::vector<std::string> lines = LinesLogged("");
  for (std::size_t line = logged; line < lines.size(); ++line) {
    if (ContainsText(lines[line], "Failed to load save file: ")) {
      failed.push_back(lines[line]);
    } else if (ContainsText(lines[line], "is read from the save before")) {
      fromSaveBefore.push_back(lines[line]);
    }
  }
  // Only the coaches' file failed to be read. The general file was refused for a value in it and
  // the league was whole, so those two are reported in other words.
  ASSERT_EQ(failed.size(), 1);
  EXPECT_TRUE(ContainsText(failed[0], coaches.string() + ". Attempting to load backup. Error: it does not hold"));
  const auto told = [&](const fs::path& path) {
    return std::ranges::any_of(fromSaveBefore, [&](const std::string& line) {
      return ContainsText(line, path.string() + " holds the last save");
    });
  };
  EXPECT_TRUE(told(General()));
  EXPECT_TRUE(told(league));
  // The coaches were read from their backup because of their own damage, and must not also be
  // listed as a sound file that was passed over.
  EXPECT_FALSE(told(coaches));
}

TEST_F(SavesTest, EveryFileHasABackupOfItsTextFromTheNextSaveOn) {
  SaveMark(1);
  SaveMark(2);
  for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder() / "Save_0")) {
    const fs::path& path = entry.path();
    if (path.extension() == ".json" && !path.stem().string().ends_with("_backup")) {
      SCOPED_TRACE(path.string());
      EXPECT_TRUE(fs::exists(BackupPathOf(path)));
    }
  }
  // The coaches are written once, with the new career.
  const fs::path coaches = DataFolder() / "Save_0/CoachCollection.json";
  WriteFileAtomically(coaches, "damaged");
  Relaunch();
  // The coaches' backup has the same text as their last save, so using it does not send the rest
  // of the career back to 1.
  EXPECT_EQ(Mark(), 2);
  EXPECT_FALSE(Service<ISaveLoadManager>()->CameBackFromEarlierSave());
}

// Each file says which save wrote it, so a manifest that is lost or says nothing loses nothing of files that agree.
TEST_F(SavesTest, AManifestLostDamagedSwappedOrEmptyLosesNothingOfFilesThatAgree) {
  SaveMark(1);
  SaveMark(2);
  const fs::path career = DataFolder() / "Save_0";
  const fs::path manifest = career / CareerFolder::kManifestName;
  const fs::path sound = DataFolder() / "sound";
  fs::copy(career, sound);
  // A rename onto an existing name replaces what is there, so exchanging two files takes a third
  // name in between.
  const auto swap = [&] {
    fs::rename(manifest, career / "swapped");
    fs::rename(BackupPathOf(manifest), manifest);
    fs::rename(career / "swapped", BackupPathOf(manifest));
  };
  // Returns a function for later use. The text is captured by value because the parameter is gone
  // once write has returned, while the manifest's path lives until the end of the test.
  const auto write = [&](std::string text) { return [&manifest, text] { WriteFileAtomically(manifest, text); }; };
  const std::string lastSave = ReadFile(manifest);
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"deleted", [&] { fs::remove(manifest); }},
      {"cut short", write(lastSave.substr(0, lastSave.size() / 2))},
      {"null", write("null")},
      {"empty", write("{}")},
      {"listing nothing", write(R"({"generation":13,"files":{}})")},
      {"both null",
       [&] {
         WriteFileAtomically(manifest, "null");
         WriteFileAtomically(BackupPathOf(manifest), "null");
       }},
      {"swapped with its backup", swap},
      {"at the last generation", write(ReplaceAll(lastSave, R"("generation":)",
                                                  R"("generation":9223372036854775807)"
                                                  R"(,"was":)"))},
  };
  // The last damage puts the largest 64-bit number in as the generation and turns the true one
  // into the value of an unknown member: "generation":5 becomes
  // "generation":9223372036854775807,"was":5. Adding one to such a number would overflow.
  for (const auto& [damage, hurt] : damages) {
    SCOPED_TRACE(damage);
    fs::remove_all(career);
    fs::copy(sound, career);
    hurt();
    Relaunch();
    EXPECT_EQ(Mark(), 2);
    EXPECT_FALSE(Service<ISaveLoadManager>()->CameBackFromEarlierSave());
    // The files agree with one another, so none of them may be set aside on account of the
    // manifest.
    EXPECT_FALSE(NameExists(fs::path(General()) += ".corrupt"));
    SaveMark(3);
    // The next generation follows from the last real save, whatever the damaged manifest claimed:
    // had that save been 5, the new one is 6, even where the manifest said 13 or the largest
    // number.
    EXPECT_EQ(FromJson<SaveManifest>(ReadFile(manifest)).generation, FromJson<SaveManifest>(lastSave).generation + 1);
    Relaunch();
    EXPECT_EQ(Mark(), 3);
  }
}

// The coaches are written once, so their backup is made from the file itself: as its own bytes, which damage done to
// the file where it lies does not reach.
TEST_F(SavesTest, ABackupIsItsOwnCopyOfTheBytesThatDamageInPlaceDoesNotReach) {
  SaveMark(1);
  SaveMark(2);
  const fs::path coaches = DataFolder() / "Save_0/CoachCollection.json";
  ASSERT_TRUE(fs::exists(BackupPathOf(coaches)));
  // A second hard link would be cheaper to make but would share its bytes with the file, and
  // damage written in place would reach both.
  EXPECT_EQ(fs::hard_link_count(coaches), 1u);
  {
    // Opening for reading and writing keeps the content, where opening for writing alone would
    // empty the file. Eight bytes from offset 20 become zero and the length stays the same. The
    // block closes the stream, so the bytes are written before the relaunch.
    std::fstream file(coaches, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(20);
    file.write("\0\0\0\0\0\0\0\0", 8);
  }
  Relaunch();
  EXPECT_EQ(Mark(), 2);
  EXPECT_FALSE(Service<ISaveLoadManager>()->CameBackFromEarlierSave());
}

TEST_F(SavesTest, ACareerRootGoneWithItsBackupRefusesTheCareerButOneNeverWrittenStartsAfresh) {
  SaveMark(1);
  SaveMark(2);
  const fs::path career = DataFolder() / "Save_0";
  const fs::path sound = DataFolder() / "sound";
  fs::copy(career, sound);
  for (const char* root : {"GeneralData", "LeagueCollection", "StatisticsCollection"}) {
    SCOPED_TRACE(root);
    fs::remove_all(career);
    fs::copy(sound, career);
    // With file and backup both gone there is no copy of this root from either save, while the
    // manifest still lists it as written.
    fs::remove(career / (std::string(root) + ".json"));
    fs::remove(career / (std::string(root) + "_backup.json"));
    // No career will load here, so the start is driven step by step and awaited at the main menu.
    Restart();
    Await(StartApplication());
    ASSERT_TRUE(RunUntil([] { return UI().IsElementPresent(UIIDs::kMainMenu); }));
    EXPECT_TRUE(TakeError("could not be loaded"));
    EXPECT_TRUE(TakeError("Backup file not found: " + (career / (std::string(root) + "_backup.json")).string()));
    EXPECT_FALSE(Service<IGamePlayFlowManager>()->IsCareerLoaded());
  }

  // A root that came with a later version of the game.
  fs::remove_all(career);
  fs::copy(sound, career);
  const fs::path manifestPath = career / CareerFolder::kManifestName;
  SaveManifest manifest = FromJson<SaveManifest>(ReadFile(manifestPath));
  // The manifest is what tells a lost root from one that was never written. With its entry erased
  // as well, the same two missing files are accepted, the root starts anew and the rest of the
  // career loads from its last save.
  manifest.files.erase("StatisticsCollection.json");
  WriteFileAtomically(manifestPath, ToJson(manifest, JsonStyle::Plain));
  fs::remove(career / "StatisticsCollection.json");
  fs::remove(career / "StatisticsCollection_backup.json");
  Relaunch();
  EXPECT_EQ(Mark(), 2);
  EXPECT_FALSE(Service<ISaveLoadManager>()->CameBackFromEarlierSave());
}

TEST_F(SavesTest, AValueThatCannotStandBringsTheCareerBackFromTheSaveBeforeNamingItsFileAndMember) {
  // Gives the member that follows `after` another value.
  const auto set = [](std::string text, std::string_view after, std::string_view value) {
    const std::size_t at = text.find(after);
    EXPECT_NE(at, std::string::npos) << after;
    // The value begins right behind the text searched for and ends before the next comma or
    // closing brace: with "Quantity": as the text and -2 as the value, "Quantity":1, becomes
    // "Quantity":-2, and the rest is untouched. Only the first place found is changed.
    const std::size_t start = at + after.size();
    // The call yields a reference to the parameter text, which ends with the lambda. The deduced
    // return type drops the reference, so the caller gets a string of its own.
    return text.replace(start, text.find_first_of(",}", start) - start, value);
  };
  struct Damage {
    const char* after;
    std::string value;
    const char* told;
  };
  const char* const money = R"("MoneyStat, Homegrown","BaseValue":)";
  const char* const clock = R"("TimeManagerData, Homegrown","RootID":"InGameGeneralData","Time":)";
  // The cases cover numbers out of range on both sides, a NaN, text where a number belongs, a name
  // of 1048576 letters against a limit of 256, impossible dates, and names of a club and a place
  // that do not exist. Each carries the part of the error that must point to its cause.
  const Damage damages[] = {
      {money, "3e38", "3e+38 lies outside"},
      {money, "-1e30", "-1e+30 lies outside"},
      {money, R"("NaN")", "nan lies outside"},
      {money, R"("plenty")", "plenty"},
      {R"("FameStat, Homegrown","BaseValue":)", "801", "801 lies outside its limits 1..800"},
      {R"("NameStat, Homegrown","BaseValue":)", "\"" + std::string(1 << 20, 'a') + "\"", "longer than the 256 allowed"},
      {clock, R"("0001-01-01T00:00:00")", "outside the years"},
      {clock, R"("9999-07-31T10:00:00")", "outside the years"},
      {clock, R"("yesterday")", "yesterday"},
      {clock, R"("2150-07-31T10:00:00")", "lies more than 2 seasons before the career's date 2150-07-31"},
      {R"("Quantity":)", "-2", "-2 lies outside 0..1000000000"},
      {R"("Quantity":)", "2e9", "2000000000 lies outside 0..1000000000"},
      {R"("TeamStat, Homegrown","BaseValue":)", R"("TR-99")", "the player's club \"TR-99\""},
      {R"("CurrentSetup":)", R"("Atlantis")", "There is no place \"Atlantis\""},
  };
  // Puts an item into the stash, so that the saved text has a Quantity for the cases below to
  // change.
  PlayerStash().Add("cons_pizza");
  SaveMark(1);
  SaveMark(2);
  KeepSoundCopy();
  const std::string sound = ReadFile(General());
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.told);
    // Each case starts from the same two saves, since the round before has loaded, set aside and
    // saved files.
    PutBackSoundCopy();
    const std::string damaged = set(sound, damage.after, damage.value);
    RewriteSaveFile("GeneralData.json", damaged);
    Relaunch();
    EXPECT_TRUE(TakeError(damage.told));
    EXPECT_EQ(Mark(), 1);
    EXPECT_TRUE(Service<ISaveLoadManager>()->CameBackFromEarlierSave());
    EXPECT_TRUE(UI().GetElement(UIIDs::kFloatingTextCanvas)->IsVisible());
    // The refused text is kept word for word under another name, so the save that follows cannot
    // overwrite it.
    EXPECT_EQ(ReadFile(General().string() + ".corrupt"), damaged);
    // Saved again, the career goes on from there.
    SaveMark(3);
    Relaunch();
    EXPECT_EQ(Mark(), 3);
    EXPECT_FALSE(Service<ISaveLoadManager>()->CameBackFromEarlierSave());
  }

  // A save before that cannot stand either refuses the career, and keeps its files.
  PutBackSoundCopy();
  const std::string damaged = set(sound, money, "3e38");
  RewriteSaveFile("GeneralData.json", damaged);
  SaveManifest manifest = FromJson<SaveManifest>(ReadFile(DataFolder() / "Save_0" / CareerFolder::kManifestName));
  // Records the damaged text as that of the save before as well, as if the file had not changed
  // between the two. Going back one save then leads to the same refused value, and there is
  // nothing left to load.
  manifest.files["GeneralData.json"].before = manifest.files["GeneralData.json"].now;
  WriteFileAtomically(DataFolder() / "Save_0" / CareerFolder::kManifestName, ToJson(manifest, JsonStyle::Plain));
  Restart();
  Await(StartApplication());
  ASSERT_TRUE(RunUntil([] { return UI().IsElementPresent(UIIDs::kMainMenu); }));
  EXPECT_TRUE(TakeError("3e+38 lies outside"));
  EXPECT_FALSE(Service<IGamePlayFlowManager>()->IsCareerLoaded());
  Service<ISaveLoadManager>()->FinishWriting();
  // In the loop above a refused file was moved aside once the career had come back. Here no career
  // was loaded, so the file has to stay in its place.
  EXPECT_EQ(ReadFile(General()), damaged);
}

// The daily rewards of a week that has begun, none of them taken.
constexpr char kWeekOfDailyRewards[] = R"("$values":[false,false,false,false,false,false,false])";

// A value beyond its record's range in any file that the career's save keeps, its rewards at the top included.
TEST_F(SavesTest, ARecordBeyondItsRangeInAnyFileOfTheSaveBringsBackTheSaveBefore) {
  struct Damage {
    const char* file;
    const char* sound;
    const char* damaged;
  };
  // The first GUID's first part, of the stash's first item and of a slot's piece, is made one of no item.
  const char* const stashGuid =
      R"("SerializedStashItem, Homegrown","Guid":{"$type":"SerializationSystem.Serializables.SerializableGuid, Homegrown","Part1":)";
  const char* const slotGuid =
      R"("m_WorldItemGuid":{"$type":"SerializationSystem.Serializables.SerializableGuid, Homegrown","Part1":)";
  // The new number is slipped in before the old one, which becomes the value of an unknown member:
  // "Part1":123 turns into "Part1":1,"Was":123. That way the replacement need not know the real
  // number, and the text stays well-formed.
  const std::string unknownStashGuid = std::string(stashGuid) + R"(1,"Was":)";
  const std::string unknownSlotGuid = std::string(slotGuid) + R"(1,"Was":)";
  // The table holds plain pointers, two of them into the strings just above, so those strings have
  // to live as long as the table does.
  const Damage damages[] = {
      {"Save_0/GeneralData.json", stashGuid, unknownStashGuid.c_str()},
      {"Save_0/GeneralData.json", slotGuid, unknownSlotGuid.c_str()},
      {"Save_0/GeneralData.json", R"("WorldId":"TrainingArea")", R"("WorldId":"../../etc/passwd")"},
      {"Save_0/GeneralData.json", R"("HighestScoreEasy":120.0)", R"("HighestScoreEasy":3e38)"},
      {"Save_0/GeneralData.json", R"("StarCountEasy":2)", R"("StarCountEasy":-7)"},
      {"StoreData.json",
       R"("StoreTransactionHistory":{"$type":"List<Map<string,List<StoreTransaction>>>","$values":[]})",
       R"("StoreTransactionHistory":null)"},
      {"StoreData.json", R"("$values":[])", R"("$values":[{"energy_100":[{"Amount":1}],"gems_100":[{"Amount":1}]}])"},
      {"Save_0/AIDialogData.json", R"("RemainingCount":7)", R"("RemainingCount":-5)"},
      {"Save_0/AIDialogData.json", R"("RemainingCount":7)", R"("RemainingCount":"NaN")"},
      {"Save_0/AIDialogData.json", R"("LastIncreaseTime":")", R"("LastIncreaseTime":"nope","Was":")"},
      {"Save_0/GeneralData.json", R"("ShootingLevel1HighScore":0.0)", R"("ShootingLevel1HighScore":-50)"},
      {"StoreData.json", R"("$values":[])", R"("$values":[{"energy_100":[null]}])"},
      // A week of daily rewards of no day, of 6 or 8 days, or of 12.
      {"DailyLoginData.json", kWeekOfDailyRewards, R"("$values":[])"},
      {"DailyLoginData.json", kWeekOfDailyRewards, R"("$values":[true,false,false,false,false,false])"},
      {"DailyLoginData.json", kWeekOfDailyRewards, R"("$values":[true,false,false,false,false,false,false,false])"},
      {"DailyLoginData.json", kWeekOfDailyRewards,
       R"("$values":[true,true,true,true,true,true,true,false,false,false,false,false])"},
  };
  // A treadmill's best, and a slot of another home with a piece in it.
  Containers()->SetData("Treadmill", "HighestScoreEasy", 120.0f);
  Containers()->SetData("Treadmill", "StarCountEasy", 2);
  const auto slots = Containers()->GetCustomContainer<DecorationContainerData>(DecorationContainerData::kContainerName);
  slots->Update(
      {.m_SceneName = "Loft",
       .m_ItemPlacementComponentData = {
           {.m_IpcName = "SofaSlot", .m_IsPlaced = true, .m_WorldItemGuid = ItemCatalogue().Get("cons_pizza")->Guid}}});
  // Hands the changed slots back to the manager, so that the piece in the sofa's slot is part of
  // the saves that follow.
  Containers()->AddUpdateCustomContainer(slots);
  SaveMark(1);
  SaveMark(2);
  KeepSoundCopy();
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.damaged);
    PutBackSoundCopy();
    const fs::path path = DataFolder() / damage.file;
    std::string text = ReadFile(path);
    const std::size_t at = text.find(damage.sound);
    // Stops at once if the sound text is not in the file; otherwise the case would go on to test
    // an undamaged save.
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, std::strlen(damage.sound), damage.damaged);
    WriteFileAtomically(path, text);
    const fs::path manifestPath = DataFolder() / "Save_0" / CareerFolder::kManifestName;
    SaveManifest manifest = FromJson<SaveManifest>(ReadFile(manifestPath));
    // The manifest names files relative to the career's folder: StoreData.json at the top is
    // "../StoreData.json", while AIDialogData.json inside Save_0 keeps its plain name.
    const std::string name =
        path.parent_path() == DataFolder() ? "../" + path.filename().string() : path.filename().string();
    // Gives the manifest the hash of the damaged text, so that the file counts as the one that was
    // saved. It then has to be refused for the value in it and not for a text that differs from
    // the record. An unknown name makes at() throw.
    manifest.files.at(name).now = ManifestHashOf(text);
    WriteFileAtomically(manifestPath, ToJson(manifest, JsonStyle::Plain));
    Relaunch();
    EXPECT_TRUE(TakeError("could not be loaded"));
    // The mark lies in the general file, which many of these cases do not touch. That it goes back
    // to 1 shows that a bad file at the top takes the whole career back as well.
    EXPECT_EQ(Mark(), 1);
    EXPECT_TRUE(Service<ISaveLoadManager>()->CameBackFromEarlierSave());
    EXPECT_EQ(ReadFile(path.string() + ".corrupt"), text);
  }
}

// What each record can hold is checked as it is read, so that a save beyond it brings back the save before.
TEST_F(SavesTest, ASavedValueBeyondWhatItsRecordCanHoldIsRefusedAsItIsRead) {
  // Each entry gives a record's type, the members to put into its JSON, and a part of the message
  // with which reading must fail. No game files are involved: the text is read directly.
  const std::tuple<const TypeInfo&, std::string, const char*> damages[] = {
      {TypeOf<NpcAIDialogData>(), R"("RemainingCount":-5)", "-5 lies outside 0..7 (at RemainingCount)"},
      {TypeOf<NpcAIDialogData>(), R"("RemainingCount":2147483647)", "2147483647 lies outside 0..7"},
      {TypeOf<DailyLoginSaveData>(), R"("DailyLoginRewards":[])", "holds 0 days rather than 7"},
      {TypeOf<DailyLoginSaveData>(),
       R"("CurrentWeekIndex":1,"DailyLoginRewards":[false,false,false,false,false,false])",
       "holds 6 days rather than 7"},
      {TypeOf<DailyLoginSaveData>(),
       R"("CurrentWeekIndex":-1,"DailyLoginRewards":[true,true,true,true,true,true,true,true])",
       "holds 8 days rather than 7"},
      {TypeOf<PlayerHighScores>(), R"("HighScores":{"$type":"Map<string,float>","ShootingLevel1HighScore":-50})",
       "-50 lies outside 0..1000000000 (at HighScores)"},
      {TypeOf<NPCDataContainer>(), R"("SocialTitle":99)", "99 lies outside 0..4 (at SocialTitle)"},
      {TypeOf<NPCDataContainer>(), R"("SocialScore":-5)", "-5 lies outside"},
      {TypeOf<SMSChatDataTable>(),
       R"("Data":{"$type":"Map<string,List<MessageSystem.MessageKvp>>","Mum":[{"Message":5}]})", "Data.Mum"},
      {TypeOf<SMSChatDataTable>(), R"("Data":{"Mum":[{"Sender":"Mum","Message":null}]})",
       "The chat with \"Mum\" holds an entry without a message"},
      {TypeOf<SMSChatDataTable>(), R"("Data":{"Mum":[null]})",
       "The chat with \"Mum\" holds an entry without a message"},
      {TypeOf<StorePurchaseData>(), R"("StoreTransactionHistory":[{"energy_100":[null]}])", "a purchase is empty"},
      {TypeOf<StorePurchaseData>(),
       R"("StoreTransactionHistory":{"$type":"List<Map<string,List<StoreTransaction>>>","$values":[5]})",
       "StoreTransactionHistory"},
      {TypeOf<StorePurchaseData>(), R"("StoreTransactionHistory":null)", "the purchase history is none"},
      {TypeOf<StorePurchaseData>(), R"("StoreTransactionHistory":[null])",
       "is not one purchase key with its purchases"},
      {TypeOf<StorePurchaseData>(), R"("StoreTransactionHistory":[{"energy_100":[]}])", "is not one purchase key"},
      {TypeOf<StorePurchaseData>(), R"("StoreTransactionHistory":[{"a":[{"Amount":1}],"b":[{"Amount":1}]}])",
       "is not one purchase key"},
      {TypeOf<DataContainer>(), R"("floatDatas":{"HighestScoreEasy":3e38})",
       "HighestScoreEasy of the container \"\" is 3e+38, which lies outside 0..1000000000"},
      {TypeOf<DataContainer>(), R"("floatDatas":{"HighestScoreHard":-1e6})", "is -1000000, which lies outside"},
      {TypeOf<DataContainer>(), R"("intDatas":{"StarCountNormal":99})", "is 99, which lies outside 0..3"},
      {TypeOf<DataContainer>(), R"("intDatas":{"StarCountNormal":-7})", "is -7, which lies outside 0..3"},
      {TypeOf<NPCDataContainer>(), R"("NpcLocationData":{"WorldId":"../../etc/passwd","NPCStationId":"Bar_Counter"})",
       "The place \"../../etc/passwd\" of the townsperson \"\" is none of the town's"},
      {TypeOf<InventoryComponent::PersistentData>(), R"("_data":[{"Guid":{"Part1":1},"Quantity":1}])",
       "not in the item data container"},
      {TypeOf<DecorationContainerData>(),
       R"("m_SceneToPersistentDataDict":{"Loft":{"m_ItemPlacementComponentData":[{"m_IsPlaced":true,"m_WorldItemGuid":{"Part1":1}}]}})",
       "not in the item data container"},
  };
  for (const auto& [type, text, told] : damages) {
    SCOPED_TRACE(text);
    // Each as its root or its container holds it, by its type's name.
    const std::string json = fmt::format(R"({{"$type":"{}",{}}})", type.Tag(), text);
    const std::string failure = FailureOf([&] {
      // Containers and roots have different base types, and the tag in the text can only be
      // resolved to a type that derives from the one asked for.
      if (type.IsA(TypeOf<DataContainer>())) {
        FromJson<std::shared_ptr<DataContainer>>(json);
      } else {
        FromJson<std::shared_ptr<BaseAbstractData>>(json);
      }
    });
    EXPECT_TRUE(ContainsText(failure, told)) << failure;
  }
}

TEST_F(SavesTest, AnEndlessDeviceAFifoOrALinkLoopInPlaceOfAFileIsDamageAndTheGameGoesOn) {
  SaveMark(1);
  SaveMark(2);
  const fs::path career = DataFolder() / "Save_0";
  const fs::path sound = DataFolder() / "sound";
  fs::copy(career, sound);
  const fs::path preferences = DataFolder() / "preferences.json";
  // Reading /dev/zero never reaches an end, opening a FIFO for reading waits for a writer, and a
  // link to its own name cannot be followed. A load that simply opened the file would hang on the
  // first two.
  const std::function<void(const fs::path&)> damages[] = {
      [](const fs::path& path) { fs::create_symlink("/dev/zero", path); },
      [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
      [](const fs::path& path) { fs::create_symlink(path.filename(), path); },
  };
  for (const auto& damage : damages) {
    fs::remove_all(career);
    fs::copy(sound, career);
    fs::remove(General());
    damage(General());
    fs::remove(preferences);
    damage(preferences);
    const std::size_t logged = LinesLogged("").size();
    Relaunch();
    // The last save lost its general root, so the whole career is the one before.
    EXPECT_EQ(Mark(), 1);
    EXPECT_TRUE(Service<ISaveLoadManager>()->CameBackFromEarlierSave());
    // Asks for the name itself. What was set aside may be a link that leads back to the missing
    // original, and fs::exists would follow it.
    EXPECT_TRUE(NameExists(fs::path(General()) += ".corrupt"));
    EXPECT_TRUE(NameExists(fs::path(preferences) += ".corrupt"));
    // The file is told of once, with why it cannot be read, and not again as missing once it is set aside.
    const std::vector<std::string> lines = LinesLogged("");
    const std::vector<std::string> told(lines.begin() + static_cast<std::ptrdiff_t>(logged), lines.end());
    const auto tellings = [&](std::string_view text) {
      return std::ranges::count_if(told, [&](const std::string& line) {
        return ContainsText(line, "GeneralData.json") && ContainsText(line, text);
      });
    };
    // Counted exactly: a second line would mean that the load went back to the file after it had
    // given up on it.
    EXPECT_EQ(tellings("cannot be read"), 1) << Join(told, "\n");
    EXPECT_EQ(tellings("missing"), 0) << Join(told, "\n");
    // A look at the folder as the load left it, as a check of the save makes, finds the save that the career came back
    // from, and neither tells of it nor moves a file.
    Service<ISaveLoadManager>()->FinishWriting();
    const auto namesIn = [&] {
      std::vector<std::string> names;
      for (const fs::directory_entry& entry : fs::directory_iterator(career)) {
        names.push_back(entry.path().filename().string());
      }
      // A folder lists its entries in no particular order, so the names are sorted before two
      // listings are compared.
      std::ranges::sort(names);
      return names;
    };
    const std::vector<std::string> listed = namesIn();
    const std::size_t beforeLook = LinesLogged("").size();
    // The extra argument opens the folder just to look. The checks below hold it to that: the same
    // text that the career was loaded from, no new line in the log and no file moved.
    CareerFolder look(career, CareerFolder::ForALook{});
    const std::optional<std::string> general = look.TakeText(General());
    ASSERT_TRUE(general);
    EXPECT_EQ(*general, ReadFile(BackupPathOf(General())));
    EXPECT_EQ(LinesLogged("").size(), beforeLook);
    EXPECT_EQ(namesIn(), listed);
    // The preferences lie outside the career's folder, which is rebuilt each round. Left here,
    // this name would already be taken when the next round looks for it.
    fs::remove(fs::path(preferences) += ".corrupt");
  }
}

TEST_F(SavesTest, ACareerWhoseFirstFileIsALinkLoopIsStillACareer) {
  const fs::path folder = DataFolder() / "Save_3";
  fs::create_directories(folder);
  // A relative target is resolved from the folder that the link lies in, so this link points to
  // itself.
  fs::create_symlink("QuestManagerData.json", folder / "QuestManagerData.json");
  EXPECT_TRUE(Service<ISaveLoadManager>()->IsSaveValid("Save_3"));
  EXPECT_TRUE(NameExists(folder / "QuestManagerData.json"));
}

TEST_F(SavesTest, TwoUnreadableFilesAreSetAsideBeforeANewRootIsUsed) {
  const fs::path settings = DataFolder() / "SettingsData.json";
  WriteFileAtomically(settings, "main");
  WriteFileAtomically(BackupPathOf(settings), "backup");
  Relaunch();
  EXPECT_TRUE(TakeError("Failed to load backup file: "));
  EXPECT_TRUE(TakeError("SettingsData starts afresh: Neither SettingsData.json nor its backup can be read."));
  // Two saves, because the second writes the backup from the first. Both unreadable originals must
  // have been moved away by then, or their texts would be gone.
  SaveToDisk();
  SaveToDisk();
  EXPECT_EQ(ReadFile(DataFolder() / "SettingsData.json.corrupt"), "main");
  EXPECT_EQ(ReadFile(DataFolder() / "SettingsData_backup.json.corrupt"), "backup");
}

TEST_F(SavesTest, AProcessKilledWhileSavingLeavesAWholeFile) {
  SaveMark(1);
  for (int round = 0; round < 25; ++round) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    // The child never leaves this loop and saves until it is killed. In the parent saver is the
    // child's id, so the loop is skipped.
    while (saver == 0) {
      Data()->SaveData(RootIDs::kInGameGeneralData);
    }
    // The pause grows from 2000 to 10880 microseconds over the 25 rounds, so the kill meets the
    // save at different points.
    usleep(2000 + 370 * round);
    kill(saver, SIGKILL);
    // Waits until the child is really gone, so that it cannot change the file while the parent
    // reads it.
    waitpid(saver, nullptr, 0);
    EXPECT_TRUE(FromJson<std::shared_ptr<GameData>>(ReadFile(General())));
  }
  Relaunch();
  EXPECT_EQ(Mark(), 1);
}

TEST_F(SavesTest, AKillAtAnyStepOfTheDailySaveLeavesTheWholeCareerAsItWasBeforeOrAfter) {
  // Two roots that must agree: the mark lies in the general root, the league's name in the league's.
  const auto mark = [](int value) {
    Containers()->SetData("Test", "mark", value);
    PlayerLeague()->Name = fmt::format("League {}", value);
    PlayerLeague()->UpdateData();
  };
  mark(1);
  SaveToDisk();
  mark(2);
  // The first function has nothing to do, the second is the work that gets interrupted, and the
  // third looks at the career after each kill and says whether it is the one after the save.
  KillAtEveryStepOf([] {},
                    [&] {
                      mark(3);
                      GameClock()->PassTime(1, TimeChangeTypes::Day);
                      Settle();
                    },
                    [] {
                      // Either mark is fine as long as the league goes with it: 3 with "League 3"
                      // is the new save whole, while 3 with the name of an older save would be a
                      // mixture of two.
                      EXPECT_EQ(PlayerLeague()->Name, fmt::format("League {}", Mark()));
                      return Mark() == 3;
                    });
}

// The disk held up on the first step of a save: the frames go on, a second save waits its turn behind the first, a
// third joins the second rather than wait behind it, and the career comes back from the third with what the second
// alone had changed.
TEST_F(SavesTest, TheDiskIsWrittenOffTheMainThreadOneSaveAfterAnother) {
  SaveMark(1);
  const std::string saved = ReadFile(General());
  const fs::path manifest = DataFolder() / "Save_0" / CareerFolder::kManifestName;
  std::promise<void> taken;
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  const std::thread::id main = std::this_thread::get_id();
  // These are touched by the writer's thread and read by the test, hence atomic.
  std::atomic<bool> onMainThread = false;
  std::atomic<int> steps = 0;
  std::atomic<int> manifestsInPlace = 0;
  // Called before each step on the disk. The first step reports that it has begun and then blocks
  // until the test releases it, which holds up the writer. Counting the steps keeps set_value to a
  // single call, since a second one would throw.
  Use<DiskSteps>().before = [&](const fs::path& path) {
    if (std::this_thread::get_id() == main) {
      onMainThread = true;
    } else if (steps++ == 0) {
      taken.set_value();
      released.wait();
    }
    manifestsInPlace += path == manifest ? 1 : 0;
  };
  Containers()->SetData("Test", "mark", 2);
  Data()->SaveAllData();
  // However busy the machine, the next save is handed over only once the writer holds this one.
  EXPECT_EQ(taken.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready)
      << "the writer's thread never took up the first save";
  Frames(5);
  PlayerLeague()->Name = "League 3";
  PlayerLeague()->UpdateData();
  Data()->SaveAllData();
  Frames(5);
  Containers()->SetData("Test", "mark", 4);
  Data()->SaveAllData();
  Frames(5);
  // Three saves have been asked for by now, and the file still has its old text because the first
  // is held before its first step.
  EXPECT_EQ(ReadFile(General()), saved);
  // Has to come before FinishWriting, which would otherwise wait for a writer that is itself
  // waiting for this.
  release.set_value();
  Service<ISaveLoadManager>()->FinishWriting();
  EXPECT_FALSE(onMainThread);
  // Three requests put the manifest in place twice: once for the first save, and once for the
  // second and third together.
  EXPECT_EQ(manifestsInPlace, 2);
  // The hook refers to local variables of this test, so it is removed once the writer is done and
  // before a relaunch can save again.
  Use<DiskSteps>().before = nullptr;
  Relaunch();
  EXPECT_EQ(Mark(), 4);
  EXPECT_EQ(PlayerLeague()->Name, "League 3");
}

TEST_F(SavesTest, AFullDiskIsShownAndKeepsTheWholeCareerAsItWas) {
  SaveMark(1);
  const DateTime saved = GameTime();
  const std::string league = PlayerLeague()->Name;
  // The clock's root is written before this one, which must change to be written at all.
  fs::create_symlink("/dev/full", DataFolder() / "Save_0/LeagueCollection.json.tmp");
  // The temporary file for this root now leads to /dev/full, where writing fails with no space
  // left. Without a change to the league its file would not be written, and the save would
  // succeed.
  PlayerLeague()->Name += " Cup";
  PlayerLeague()->UpdateData();
  Containers()->SetData("Test", "mark", 2);
  GameClock()->PassTime(1, TimeChangeTypes::Day);
  Settle();
  // The day change has gone on by then: the disk's part of the save is told on a later frame.
  Service<ISaveLoadManager>()->FinishWriting();
  Frames();
  EXPECT_TRUE(TakeError("SaveSystem: Failed to save file: "));
  EXPECT_TRUE(UI().GetElement(UIIDs::kFloatingTextCanvas)->IsVisible());
  // The general root's temporary file is cleared away too when the save fails on another root.
  EXPECT_FALSE(fs::exists(General() += ".tmp"));

  Relaunch();
  EXPECT_EQ(Mark(), 1);
  // Clock, mark and league all changed before the failed save, and all three have to come back as
  // they were saved together.
  EXPECT_EQ(GameTime().Date(), saved.Date());
  EXPECT_EQ(PlayerLeague()->Name, league);
}

TEST_F(SavesTest, AFullDiskDoesNotStopStartUpFromClearingAnEmptySlot) {
  SaveMark(1);
  fs::remove_all(DataFolder() / "Save_0");
  fs::create_directory(DataFolder() / "Save_0");
  fs::create_symlink("/dev/full", DataFolder() / "ProfileData.json.tmp");
  Relaunch();
  // The failure to save is reported but does not end the start: the empty slot is cleared and a
  // career without a mark begins.
  EXPECT_GE(TimesLogged("No space left"), 1u);
  EXPECT_TRUE(TakeError("SaveSystem: Failed to save file: "));
  EXPECT_EQ(Mark(), -1);
}

TEST_F(SavesTest, RequestsDuringAPassGiveOneMorePass) {
  SaveSpy spy;
  int completions = 0;
  SaveEvents().SaveCompleted.Subscribe(&spy, [&] { ++completions; });
  spy.onRoot = [&spy] {
    // Asks again from the first pass only. Without this condition each pass would ask for another
    // and the saving would not end. The first pass asks once per root, and these requests together
    // lead to one more pass.
    if (spy.passes == 1) {
      Data()->SaveAllData();
    }
  };
  Data()->RegisterListener(&spy);
  SaveToDisk();
  EXPECT_EQ(spy.passes, 2);
  // Completion is announced once, after both passes.
  EXPECT_EQ(completions, 1);
}

TEST_F(SavesTest, AFailedPassReachesTheCallerAndBlocksNoLaterSave) {
  SaveSpy spy;
  int completions = 0;
  SaveEvents().SaveCompleted.Subscribe(&spy, [&] { ++completions; });
  // Leaves a request pending and then fails, so that the failure has to clear both the request and
  // the saving state.
  spy.onRoot = [] {
    Data()->SaveAllData();
    Fail("The disk is full.");
  };
  Data()->RegisterListener(&spy);
  EXPECT_EQ(FailureOf([] { Data()->SaveAllData(); }), "The disk is full.");
  EXPECT_FALSE(SaveEvents().IsSaving);
  EXPECT_EQ(completions, 0);

  // The spy would make the next save fail as well.
  Data()->UnRegisterListener(&spy);
  Containers()->SetData("Test", "mark", 5);
  Data()->SaveData(RootIDs::kInGameGeneralData);
  Relaunch();
  EXPECT_EQ(Mark(), 5);
}

TEST_F(SavesTest, AnUnknownTeamDoesNotStopTheSave) {
  PlayerStat<TeamStat>().SetBaseValue("nowhere");
  SaveToDisk();
  // The profile gets an empty team name when the id matches no team, and the save goes through.
  EXPECT_EQ(Data()->CurrentProfile()->TeamName, "");
}

TEST_F(SavesTest, CareersShareNothingAndLeavingDropsAllButTheGlobalRoots) {
  SaveMark(1);
  PauseService::Pause(this);
  SwitchCareer(1);
  EXPECT_EQ(Mark(), -1);
  // The pause requested in the first career does not carry over into the second. The clock stands
  // still there because the player is still choosing a team.
  EXPECT_FALSE(PauseService::IsPaused());
  EXPECT_TRUE(GameClock()->IsTimePaused());
  EXPECT_EQ(Service<IWorldSetupManager>()->CurrMainWorldId(), "TeamSelectionScene");

  SwitchCareer(0);
  EXPECT_EQ(Mark(), 1);
  Service<IGamePlayFlowManager>()->ExitGame();
  // Leaving a career drops its general root from memory, while the settings, which belong to no
  // career, stay.
  EXPECT_FALSE(Data()->FindGameData(RootIDs::kInGameGeneralData));
  EXPECT_TRUE(Data()->FindGameData(RootIDs::kSettingsData));
}

TEST_F(SavesTest, StartUpLoadsTheFirstRealCareerEvenWithoutItsProfile) {
  SaveMark(1);
  // The profiles still speak of slot 0, but the files now lie in slot 2, so start-up has to go by
  // the folders it finds.
  fs::rename(DataFolder() / "Save_0", DataFolder() / "Save_2");
  for (const char* empty : {"Save_0", "Save_1", "Save backups"}) {
    fs::create_directory(DataFolder() / empty);
  }
  Relaunch();
  EXPECT_EQ(Data()->CurrentProfile()->SaveSlot, 2);
  EXPECT_EQ(Mark(), 1);
  EXPECT_FALSE(FindProfile("0"));
  // The empty Save_0 and Save_1 are gone. "Save backups" is just as empty but is not the name of a
  // slot, and is left alone.
  EXPECT_EQ(Service<ISaveLoadManager>()->GetAllSaves(), (std::vector<std::string>{"Save backups", "Save_2"}));
}

// Start-up reads the career while it rests; what it read must not come back once the career has been saved again.
TEST_F(SavesTest, ACareerReadAtStartUpAndLoadedAgainComesBackFromItsLastSave) {
  SaveMark(1);
  Relaunch();
  EXPECT_EQ(Mark(), 1);
  SaveMark(2);
  // Loads the career afresh within the same run. If the text read at start-up were used a second
  // time, the mark would be 1 again.
  SwitchCareer(0);
  EXPECT_EQ(Mark(), 2);
  Relaunch();
  EXPECT_EQ(Mark(), 2);
}

TEST_F(SavesTest, ACareerThatCannotBeLoadedLeadsToTheMenuAndKeepsItsFiles) {
  SaveMark(1);
  const std::string sound = ReadFile(General());
  // The first change names a place that does not exist. The second gives the clock's record the
  // type of another record, Trophy, which exists but cannot stand in for a clock.
  const std::pair<std::string, std::string> damages[] = {
      {R"("CurrentSetup":"HomeScene")", R"("CurrentSetup":"Nowhere")"},
      {R"("TimeManagerData":{"$type":"TimeManagerData)", R"("TimeManagerData":{"$type":"Trophy)"}};
  for (const auto& [from, to] : damages) {
    SCOPED_TRACE(to);
    const std::string damaged = ReplaceAll(sound, from, to);
    WriteFileAtomically(General(), damaged);
    Restart();
    Await(StartApplication());
    ASSERT_TRUE(RunUntil([] { return UI().IsElementPresent(UIIDs::kMainMenu); }));
    EXPECT_TRUE(TakeError("could not be loaded"));
    Settle();
    EXPECT_FALSE(Use<Scenes>().Find("SplashScreen"));
    Service<ISaveLoadManager>()->FinishWriting();
    EXPECT_EQ(ReadFile(General()), damaged);
    // The menu has to be usable after the failure: another career is started from it.
    SwitchCareer(1);
  }
}

TEST_F(SavesTest, ACareerFileWithNoReadableCopyStopsTheCareerRatherThanStartItAfresh) {
  struct Damage {
    const char* file;
    const char* main;
    // No value means that the backup is missing, which is reported differently from a backup that
    // is there but cannot be read.
    std::optional<std::string> backup;
  };
  const Damage damages[] = {
      {"GeneralData", "null", "\x01garbage"},
      {"TeamCollection", R"({"$type":"TeamCollection","_datas":{)", std::nullopt},
      {"LeagueCollection", R"({"$type":"Nowhere.Nothing, Homegrown"})", "[]"},
  };
  const auto expectMenu = [this] {
    Restart();
    Await(StartApplication());
    ASSERT_TRUE(RunUntil([] { return UI().IsElementPresent(UIIDs::kMainMenu); }));
    EXPECT_TRUE(TakeError("could not be loaded"));
    EXPECT_FALSE(Service<IGamePlayFlowManager>()->IsCareerLoaded());
  };
  SaveMark(1);
  SaveMark(2);
  const fs::path career = DataFolder() / "Save_0";
  const fs::path sound = DataFolder() / "sound";
  fs::copy(career, sound);
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.file);
    fs::remove_all(career);
    fs::copy(sound, career);
    const fs::path file = DataFolder() / "Save_0" / (std::string(damage.file) + ".json");
    WriteFileAtomically(file, damage.main);
    fs::remove(BackupPathOf(file));
    if (damage.backup) {
      WriteFileAtomically(BackupPathOf(file), *damage.backup);
    }
    const std::size_t logged = LinesLogged("").size();
    expectMenu();
    // A second start has to end in the same way, which it could not do if the first had moved the
    // files or written new ones.
    expectMenu();
    if (!damage.backup) {
      // At each start the file's failure comes before its backup's absence.
      std::vector<std::string> told;
      const std::vector<std::string> lines = LinesLogged("");
      for (std::size_t line = logged; line < lines.size(); ++line) {
        if (ContainsText(lines[line], "Failed to load save file: " + file.string() + ". Attempting to load backup.")) {
          told.emplace_back("failed");
        } else if (ContainsText(lines[line], "Backup file not found: " + BackupPathOf(file).string())) {
          told.emplace_back("not found");
        }
      }
      EXPECT_EQ(told, (std::vector<std::string>{"failed", "not found", "failed", "not found"}));
    }
    // The missing backup is reported in exactly those cases that have none.
    EXPECT_EQ(TakeError("Backup file not found: "), !damage.backup.has_value());
    // Nothing was written over them.
    EXPECT_EQ(ReadFile(file), damage.main);
    EXPECT_EQ(fs::exists(BackupPathOf(file)), damage.backup.has_value());
  }
}

// A cloud that answers each request with the same copy, whatever is asked for. A null copy stands
// for a cloud that holds nothing, and Set reports success without keeping anything.
struct OneCloudCopy final : Object, ICloudGetData, ICloudSetData {
  Task<std::shared_ptr<GameData>> EnsureGetAsync(std::string) override { co_return copy; }
  Task<bool> Set(std::string, std::shared_ptr<GameData>) override { co_return true; }
  std::shared_ptr<GameData> copy;
};

TEST_F(SavesTest, ACloudCopyStandsInForDamagedFilesAndTheirAbsenceIsStillAnError) {
  SaveMark(1);
  OneCloudCopy cloud;
  DataFetcher fetcher(Service<ISaveLoadManager>(), &cloud, &cloud);
  // Wrapped in a function because it is called twice: first to see it fail with nothing in the
  // cloud, then to get the copy.
  const auto fetch = [&] { return Await(fetcher.FetchAsync(General(), "GeneralData", &TypeOf<InGameGeneralData>())); };
  WriteFileAtomically(General(), "null");
  fs::remove(BackupPathOf(General()));
  EXPECT_TRUE(ContainsText(FailureOf(fetch), "GeneralData.json cannot be read and has no backup"));
  EXPECT_TRUE(TakeError("Backup file not found: " + BackupPathOf(General()).string()));

  cloud.copy = Data()->FindGameData(RootIDs::kInGameGeneralData);
  WriteFileAtomically(General(), "null");
  // The cloud's object itself is returned. The checks after it show that it was also written to
  // disk in place of the damaged file, which was set aside.
  EXPECT_EQ(fetch(), cloud.copy);
  Service<ISaveLoadManager>()->FinishWriting();
  EXPECT_TRUE(TakeError("Backup file not found: "));
  EXPECT_TRUE(FromJson<std::shared_ptr<GameData>>(ReadFile(General())));
  EXPECT_EQ(ReadFile(General().string() + ".corrupt"), "null");
}

// The files that this process opens in some folders, by their paths within those folders. A process of its own reads
// nothing there but these folders' own copy.
class FilesOpened {
 public:
  // Non-blocking, so that reading an empty queue returns an error at once and Take can end. A
  // watch covers a single folder and not those below it, so each subfolder gets one of its own.
  explicit FilesOpened(const std::vector<fs::path>& folders) : _queue(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    for (const fs::path& folder : folders) {
      Watch(folder, "");
      for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_directory()) {
          Watch(entry.path(), entry.path().lexically_relative(folder).string() + "/");
        }
      }
    }
  }
  // The object owns the queue's descriptor, and a copy would close it a second time.
  FilesOpened(const FilesOpened&) = delete;
  FilesOpened& operator=(const FilesOpened&) = delete;
  ~FilesOpened() { close(_queue); }

  // What was opened since the last call.
  std::set<std::string> Take() {
    std::set<std::string> opened;
    // Aligned for inotify_event because the events are read in place, through a pointer into the
    // buffer.
    alignas(inotify_event) char buffer[64 << 10];
    for (ssize_t size; (size = read(_queue, buffer, sizeof buffer)) > 0;) {
      for (const char* at = buffer; at < buffer + size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        // If the kernel's queue ran over, events were dropped and the list of files would be
        // incomplete without showing it.
        EXPECT_FALSE(event->mask & IN_Q_OVERFLOW) << "Some opens were not told.";
        // An event about the watched folder itself carries no name, and opened subfolders are not
        // files.
        if (event->len > 0 && !(event->mask & IN_ISDIR)) {
          // The watch's number gives the folder and the event the name within it:
          // "resources/Training/" and "Dribbling.yaml" make one path. The same path opened in two
          // of the folders counts once.
          opened.insert(_folders[event->wd] + event->name);
        }
        // Events differ in length: len covers the name with its padding, and the next event starts
        // right behind it.
        at += sizeof(inotify_event) + event->len;
      }
    }
    return opened;
  }

 private:
  void Watch(const fs::path& folder, std::string name) {
    const int watch = inotify_add_watch(_queue, folder.c_str(), IN_OPEN);
    EXPECT_GE(watch, 0) << folder;
    _folders[watch] = std::move(name);
  }

  int _queue;
  std::map<int, std::string> _folders;
};

// The game's own file is at fault, not the career's, which stays as it was saved. Each YAML file of the content that a
// start and its career's load read, emptied or garbled as an install cut short leaves it, stops the start with the file
// and its line, wherever it is read: a record of the save may read content too. A picture, a sound, a screen or a file
// of terms that is damaged is told of as an error, and the career plays on from its last save without it.
// Each file that the load reads is damaged twice and started on each time: the files are taken in shares, by their
// names, that run side by side.
constexpr int kContentDamageShares = 8;

class ContentDamageTest : public SavesTest, public testing::WithParamInterface<int> {};

TEST_P(ContentDamageTest, AnyContentFileThatTheCareersLoadReadsDamagedStopsTheStartAndMovesNoFileOfTheCareer) {
  // Takes the text of what the career consists of: files in the save folders and the JSON files.
  // The log and the lock change with each start and are left out.
  const auto careerFiles = [this] {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(DataFolder())) {
      const std::string name = entry.path().lexically_relative(DataFolder()).string();
      if (entry.is_regular_file() && (name.starts_with("Save_") || name.ends_with(".json"))) {
        files[name] = ReadFile(entry.path());
      }
    }
    return files;
  };
  std::string noise;
  // A fixed seed, so each run and each share uses the same 4096 bytes.
  std::mt19937 bytes(7);
  for (int i = 0; i < 4096; ++i) {
    noise += static_cast<char>(bytes());
  }
  // The content as a copy of its own, which no other test reads. WriteContent lays its files over the last folder.
  const fs::path copies = DataFolder().parent_path() / "content_copies";
  // Leaves out the last folder, where WriteContent puts its files. The others are replaced by
  // copies at the same positions, which keeps their order.
  std::vector<fs::path> shipped(options.contentFolders.begin(), options.contentFolders.end() - 1);
  fs::create_directories(copies);
  for (std::size_t i = 0; i < shipped.size(); ++i) {
    const fs::path copy = copies / std::to_string(i);
    fs::copy(shipped[i], copy, fs::copy_options::recursive);
    shipped[i] = copy;
    options.contentFolders[i] = copy;
  }
  Relaunch();
  SaveMark(1);
  SaveMark(2);
  // The game is shut down before its files are recorded, so that nothing is written to them
  // afterwards.
  Shutdown();
  const std::map<std::string, std::string> saved = careerFiles();
  std::vector<std::string> read;
  {
    // Watches from before the start until the career is loaded, so read holds the files that
    // exactly this start opened.
    FilesOpened opened(shipped);
    Relaunch();
    for (const std::string& file : opened.Take()) {
      if (file.ends_with(".yaml")) {
        read.push_back(file);
      }
    }
  }
  // The shipped content's and the small world's, and those of the drills that the best scores' record reads.
  ASSERT_GT(read.size(), 100u);
  ASSERT_TRUE(std::ranges::count(read, "resources/Training/Dribbling.yaml"));
  ASSERT_TRUE(std::ranges::count(read, "locale/en/training.yaml"));

  const auto failed = [] { return Use<Scenes>().FindObject("StartFailureCanvas"); };
  const auto loaded = [] {
    const Handle<IGamePlayFlowManager> flow = FindService<IGamePlayFlowManager>();
    return flow && flow->IsCareerLoaded();
  };
  for (const std::string& file : read) {
    // The remainder lies in 0..7 and equals the parameter of one share, so a file is tested by one
    // share and no other.
    if (std::hash<std::string>()(file) % kContentDamageShares != static_cast<std::size_t>(GetParam())) {
      continue;
    }
    const auto namesFileAndLine = [&file](const std::string& text) {
      const std::size_t named = text.find(file + ":");
      // The file's name has to be followed by a colon and a digit, the start of a line number. The
      // cast matters because isdigit is undefined for negative values, which a plain char can
      // have.
      return named != std::string::npos && std::isdigit(static_cast<unsigned char>(text[named + file.size() + 1]));
    };
    for (const std::string& damage : {std::string(), noise}) {
      SCOPED_TRACE(file + (damage.empty() ? " emptied" : " garbled"));
      // The screen that tells of a damaged file is made of files too, and cannot be shown without them.
      const std::size_t unshown = TimesLogged("The failure cannot be shown");
      const auto notShown = [&] { return TimesLogged("The failure cannot be shown") > unshown; };
      Restart();
      // The damaged file is laid over the sound copy in the last content folder; the copy itself
      // is not changed.
      WriteContent(file, damage);
      Await(StartApplication());
      // A start can end in three ways: the failure is shown on screen, the career is loaded
      // without the damaged file, or the failure screen itself cannot be built and the log alone
      // tells of it. Each has its own checks below.
      const bool ended = RunUntil([&] { return failed() || loaded() || notShown(); });
      if (!ended) {
        const std::vector<std::string> lines = LinesLogged("");
        ADD_FAILURE() << "The start neither stopped nor loaded the career, after: "
                      << Join(std::vector(lines.end() - std::min<std::ptrdiff_t>(std::ssize(lines), 8), lines.end()),
                              "\n");
      } else if (failed()) {
        EXPECT_TRUE(TakeError("The game cannot start: "));
        const Handle<GameObject> failure = failed()->FindDescendant("Failure");
        ASSERT_TRUE(failure && failure->IsActiveInHierarchy());
        // The second text on the screen is the message; the first is the heading.
        EXPECT_TRUE(namesFileAndLine(TextsIn(*failure).at(1))) << TextsIn(*failure).at(1);
      } else if (loaded()) {
        EXPECT_TRUE(TakeError("")) << "Nothing told of the damage.";
        EXPECT_EQ(Mark(), 2);
        EXPECT_FALSE(Service<ISaveLoadManager>()->CameBackFromEarlierSave());
      } else {
        EXPECT_TRUE(namesFileAndLine(LinesLogged("The game cannot start: ").back()));
        EXPECT_TRUE(TakeError("The failure cannot be shown"));
        EXPECT_TRUE(TakeError("The game cannot start: "));
      }
      // What else the damage made go wrong.
      TakeError("");
      Shutdown();
      const std::map<std::string, std::string> left = careerFiles();
      std::vector<std::string> changed;
      // Compares in both directions: first for files that are missing or differ, then for files
      // that were added.
      for (const auto& [name, text] : saved) {
        if (!left.contains(name) || left.at(name) != text) {
          changed.push_back(name);
        }
      }
      for (const auto& [name, text] : left) {
        if (!saved.contains(name)) {
          changed.push_back(name);
        }
      }
      EXPECT_EQ(changed, std::vector<std::string>());
      // Each damage meets the career as it was saved.
      for (const auto& [name, text] : careerFiles()) {
        fs::remove(DataFolder() / name);
      }
      for (const auto& [name, text] : saved) {
        WriteFileAtomically(DataFolder() / name, text);
      }
      // Uncovers the sound copy again, so the next damage is the only one.
      fs::remove(options.contentFolders.back() / file);
    }
  }
  Relaunch();
  EXPECT_EQ(Mark(), 2);
  EXPECT_FALSE(Service<ISaveLoadManager>()->CameBackFromEarlierSave());
}

INSTANTIATE_TEST_SUITE_P(Shares, ContentDamageTest, testing::Range(0, kContentDamageShares));

TEST_F(SavesTest, AProfileWithoutFilesDoesNotBlockANewCareer) {
  SaveMark(1);
  fs::remove_all(DataFolder() / "Save_0");
  Relaunch();
  EXPECT_EQ(Mark(), -1);
}

TEST_F(SavesTest, DeletingACareerIsLastingAndTouchesNothingElse) {
  SwitchCareer(1);
  SaveToDisk();
  SwitchCareer(0);
  // As part of a folder's name this id would give Save_1/.., which is the data folder itself with
  // the other career in it. It has to be refused before anything is deleted.
  EXPECT_FALSE(Data()->DeleteCareer("1/.."));
  EXPECT_TRUE(TakeError("is not a profile id"));
  EXPECT_TRUE(Data()->DeleteCareer("1"));
  Relaunch();
  EXPECT_FALSE(FindProfile("1"));
  EXPECT_EQ(Service<ISaveLoadManager>()->GetAllSaves(), std::vector<std::string>{"Save_0"});
}

class StartUpTest : public GameTest {
 protected:
  // Replaces the fixture's own preparation with nothing, so that each test can arrange the data
  // folder before the first game starts.
  void SetUp() override {}
};

// Two games saving into one folder would each overwrite what the other saved.
TEST_F(StartUpTest, AGameOnADataFolderInUseSaysWhichFolderAndTouchesNothingThere) {
  Boot();
  SaveToDisk();
  // Stamps whatever lies in the folder, so that a file that is added, removed or rewritten shows
  // up as a difference.
  const auto everything = [this] {
    std::map<std::string, std::optional<FileStamp>> stamps;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(DataFolder())) {
      stamps[entry.path().string()] = StampOf(entry.path());
    }
    return stamps;
  };
  // This game has to let go of the folder first, or the lock below could not be taken.
  Shutdown();
  // Another game's lock, as that game holds it.
  std::optional<FileLock> otherGame(std::in_place, DataFolder() / kDataFolderLockName,
                                    FileLock::Taking{.create = true});
  ASSERT_TRUE(otherGame->Held());
  const auto before = everything();
  Restart();
  Await(StartApplication());
  EXPECT_TRUE(TakeError("The game cannot start: "));
  const Handle<GameObject> failure = Use<Scenes>().FindObject("StartFailureCanvas")->FindDescendant("Failure");
  ASSERT_TRUE(failure && failure->IsActiveInHierarchy());
  const std::string shown = TextsIn(*failure).at(1);
  EXPECT_TRUE(ContainsText(shown, "The data folder " + DataFolder().string() + " is in use")) << shown;
  EXPECT_TRUE(ContainsText(TextsIn(*failure).at(0), "Another game is running on this data folder"));
  // The log lies in the same folder, so opening it has to be refused as well.
  EXPECT_THROW(OpenLog(), DataFolderInUse);
  Frames(10);
  EXPECT_EQ(everything(), before);
  Click(*failure->FindDescendant("Quit"));
  EXPECT_TRUE(App().IsQuitRequested());

  // Once that game has quit, the career loads, and a game quit lets go of the folder for the next.
  otherGame.reset();
  // Twice, since the second start needs the lock that the first one gave back.
  Relaunch();
  Relaunch();
  EXPECT_TRUE(Service<IGamePlayFlowManager>()->IsCareerLoaded());
}

// The screen that a start stopped by its data folder shows: the heading, the message and Quit, which quits.
void ExpectFolderRefusedOnScreen(const std::string& heading, const std::string& message) {
  const GameObject* canvas = Use<Scenes>().FindObject("StartFailureCanvas");
  // A failed ASSERT returns from this helper only; the test that called it goes on.
  ASSERT_TRUE(canvas);
  const Handle<GameObject> failure = canvas->FindDescendant("Failure");
  ASSERT_TRUE(failure && failure->IsActiveInHierarchy());
  EXPECT_TRUE(ContainsText(TextsIn(*failure).at(0), heading)) << TextsIn(*failure).at(0);
  EXPECT_TRUE(ContainsText(TextsIn(*failure).at(1), message)) << TextsIn(*failure).at(1);
  Click(*failure->FindDescendant("Quit"));
  EXPECT_TRUE(App().IsQuitRequested());
}

// A clean-up tool or a player may remove the lock file while a game runs; the folder stays that game's all the same.
TEST_F(StartUpTest, ADataFolderStaysTakenWhenItsLockFileIsRemoved) {
  // Two pipes join the processes: the child writes to ready once it holds the folder, and waits on
  // done until the parent closes its end.
  int ready[2];
  int done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t firstGame = fork();
  ASSERT_GE(firstGame, 0);
  if (firstGame == 0) {
    close(ready[0]);
    // A read reports the end of a pipe only when no writer is left. If the child kept this end
    // open, it would wait for itself.
    close(done[1]);
    Restart();
    TakeDataFolder();
    char letter = 'r';
    const bool told = write(ready[1], &letter, 1) == 1;
    // Holds the folder until the test lets go of its end.
    while (told && read(done[0], &letter, 1) > 0) {
    }
    // Ends the child on the spot, without running the rest of the tests or the clean-up that
    // belongs to the parent.
    _exit(0);
  }
  // With its own writing end closed, the parent's read returns 0 if the child dies early, and the
  // test fails instead of hanging.
  close(ready[1]);
  close(done[0]);
  char letter = 0;
  ASSERT_EQ(read(ready[0], &letter, 1), 1);
  // The name is gone but the child still runs and holds the folder, so a new lock file under this
  // name would prove nothing.
  ASSERT_TRUE(fs::remove(DataFolder() / kDataFolderLockName));

  Restart();
  PrepareStart();
  Await(StartApplication());
  EXPECT_TRUE(TakeError("The game cannot start: "));
  ExpectFolderRefusedOnScreen("Another game is running on this data folder",
                              "The data folder " + DataFolder().string() + " is in use");
  // Nothing was written there, not even a lock file in place of the one removed.
  EXPECT_TRUE(fs::is_empty(DataFolder()));

  // Closing the last writing end finishes the child's read, and the child exits. Only after
  // waitpid is the folder certain to be free for the next start.
  close(done[1]);
  int status = 0;
  waitpid(firstGame, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  Relaunch();
  EXPECT_TRUE(Service<IGamePlayFlowManager>()->IsCareerLoaded());
}

// What stands where the lock goes, or a data folder that is none, is told on the window with a way to quit, as a
// folder in use is: a player who starts the game from the desktop sees no terminal.
TEST_F(StartUpTest, ADataFolderThatCannotBeTakenIsShownWithWhatStandsInTheWay) {
  const fs::path lock = DataFolder() / kDataFolderLockName;
  const fs::path outside = DataFolder().parent_path() / "outside";
  // The temporary stream is closed at the end of the statement, so the letter is in the file from
  // here on.
  std::ofstream(outside).put('x');
  const struct {
    std::string what;
    std::function<void()> make;
    std::string shown;
  } cases[] = {
      {"a link", [&] { fs::create_symlink(outside, lock); }, lock.string() + " is a link"},
      {"a dangling link", [&] { fs::create_symlink(DataFolder() / "nothing", lock); }, lock.string() + " is a link"},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }, lock.string() + " is a FIFO"},
      {"a socket",
       [&] {
         sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
         // The address has room for a path of fixed length. Strictly less leaves space for the
         // closing zero that strcpy adds.
         ASSERT_LT(lock.string().size(), sizeof(address.sun_path));
         std::strcpy(address.sun_path, lock.c_str());
         const int socketMade = socket(AF_UNIX, SOCK_STREAM, 0);
         ASSERT_EQ(bind(socketMade, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
         // The socket's name stays in the folder after the descriptor is closed, which is all that
         // this case needs.
         close(socketMade);
       },
       lock.string() + " is a socket"},
      {"a file for the folder",
       [&] {
         fs::remove(DataFolder());
         std::ofstream(DataFolder()).put('x');
       },
       DataFolder().string() + " is a file, not a folder"},
  };
  for (const auto& refusal : cases) {
    SCOPED_TRACE(refusal.what);
    // The case before may have left a file where the folder belongs; remove_all takes away either.
    fs::remove_all(DataFolder());
    fs::create_directory(DataFolder());
    refusal.make();
    Restart();
    PrepareStart();
    Await(StartApplication());
    EXPECT_TRUE(TakeError("The game cannot start: "));
    ExpectFolderRefusedOnScreen("The data folder cannot be used", refusal.shown);
  }
  // The link's file is left as it was.
  EXPECT_EQ(ReadFile(outside), "x");
}

// Root passes by a folder's permissions where a player's game keeps to them. While this lasts, this thread and those it
// starts keep to them too.
class KeepingToPermissions {
 public:
  // Takes three capabilities out of the effective set and leaves the permitted set alone, which is
  // what allows the destructor to put them back.
  KeepingToPermissions() {
    EXPECT_EQ(syscall(SYS_capget, &_header, _kept.data()), 0);
    std::array<__user_cap_data_struct, 2> fewer = _kept;
    for (const int passing : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
      // This version of the call splits the capabilities over two 32-bit words. These three have
      // numbers below 32, so their bits are in the first.
      fewer[0].effective &= ~(1U << passing);
    }
    EXPECT_EQ(syscall(SYS_capset, &_header, fewer.data()), 0);
  }
  KeepingToPermissions(const KeepingToPermissions&) = delete;
  KeepingToPermissions& operator=(const KeepingToPermissions&) = delete;
  ~KeepingToPermissions() { syscall(SYS_capset, &_header, _kept.data()); }

 private:
  // A pid of 0 means the calling thread. The object therefore has to be destroyed on the thread
  // that created it.
  __user_cap_header_struct _header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  std::array<__user_cap_data_struct, 2> _kept{};
};

// A folder where no lock file can be made has none that an older game could hold: the game plays there, as in a
// read-only folder that has one, and only its saves fail.
TEST_F(StartUpTest, AReadOnlyDataFolderStartsWithOrWithoutALockFile) {
  Boot();
  SaveToDisk();
  Shutdown();
  // The round with the lock file comes first, because the second round removes it and the
  // read-only folder lets no new one be made.
  for (const bool withLockFile : {true, false}) {
    SCOPED_TRACE(withLockFile ? "with a lock file" : "without one");
    if (!withLockFile) {
      fs::remove(DataFolder() / kDataFolderLockName);
    }
    fs::permissions(DataFolder(), fs::perms::owner_read | fs::perms::owner_exec);
    {
      // Lives until the end of the block, so that starting, playing and shutting down all happen
      // under the folder's permissions.
      const KeepingToPermissions likeAPlayer;
      Restart();
      PrepareStart();
      Boot();
      EXPECT_TRUE(Service<IGamePlayFlowManager>()->IsCareerLoaded());
      EXPECT_FALSE(Use<Scenes>().FindObject("StartFailureCanvas"));
      Shutdown();
    }
    // Makes the folder writable again, which the next round needs in order to remove the lock
    // file.
    fs::permissions(DataFolder(), fs::perms::owner_all);
    EXPECT_EQ(NameExists(DataFolder() / kDataFolderLockName), withLockFile);
  }
}

TEST_F(StartUpTest, ABrokenContentFileIsShownWithItsLineAndAWayToQuit) {
  const std::pair<std::string, std::string> files[] = {
      {"resources/NPC Data Library.yaml", "$type: NPCDataLibraryTemplate\nNpcData: 7\n"},
      {"resources/ItemDataContainer.yaml", "Items: [\n  {"},
      {"resources/ItemDataContainer.yaml",
       "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n" +
           [] {
             std::string laughs;
             // Each line refers ten times to the one before. The first holds 10 entries, the next
             // 100, and a8 stands for 1000000000, so a short file would grow beyond measure if its
             // references were written out.
             for (int line = 1; line < 9; ++line) {
               laughs +=
                   fmt::format("a{0}: &a{0} [*a{1}, *a{1}, *a{1}, *a{1}, *a{1}, *a{1}, *a{1}, *a{1}, *a{1}, *a{1}]\n",
                               line, line - 1);
             }
             return laughs;
           }()},
  };
  for (const auto& [file, text] : files) {
    SCOPED_TRACE(file);
    Restart();
    WriteContent(file, text);
    Await(StartApplication());
    EXPECT_TRUE(TakeError("The game cannot start: "));
    const Handle<GameObject> failure = Use<Scenes>().FindObject("StartFailureCanvas")->FindDescendant("Failure");
    ASSERT_TRUE(failure && failure->IsActiveInHierarchy());
    const std::string shown = TextsIn(*failure).at(1);
    // The message has to give the file's name without its folder, followed by a colon, where the
    // line number comes.
    EXPECT_TRUE(ContainsText(shown, fs::path(file).filename().string() + ":")) << shown;
    failure->FindDescendant("Quit")->GetComponent<Button>()->Press();
    EXPECT_TRUE(App().IsQuitRequested());
  }
}

}  // namespace
}  // namespace hg
