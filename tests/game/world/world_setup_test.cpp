#include "game/world/setup/world_setup.h"

#include <regex>
#include <set>

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "engine/scene/scenes.h"
#include "game/core/data/data_manager.h"
#include "game/core/game_flow.h"
#include "game/core/scenes/loading_screen.h"
#include "game/core/signals.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/setup/game_world.h"
#include "support/game_test.h"

namespace hg {
namespace {

// The map is ordered by frame number, so walking it gives the work of successive frames; a frame
// without operations has no entry.
struct Journal {
  std::string phases;
  std::map<std::int64_t, int> operationsByFrame;
};

// Writes I, C and D into the journal.
class NotedSystem final : public Component, public IWorldSystemToGameWorld {
 public:
  static void Describe(Type<NotedSystem>& type) { type.Field("fails", &NotedSystem::_fails); }

  void Init() override { Note('I'); }
  void ConstructSystem() override { Note('C'); }
  // Also tests that the career's data outlives its worlds: if it is gone by now, a '!' takes the
  // place of the D and the comparison fails.
  void DeconstructSystem() override { Note(Service<IDataManager>()->FindGameData("InGameGeneralData") ? 'D' : '!'); }

 private:
  void Note(char phase) const {
    if (_fails && phase == 'I') {
      Fail("out of order");
    }
    Use<Journal>().phases += phase;
    ++Use<Journal>().operationsByFrame[Time::FrameCount()];
  }

  bool _fails = false;
};
HG_REGISTER(NotedSystem, Component)

class WorldSetupTest : public GameTest {
 protected:
  void SetUp() override {
    // The content must be in place before Boot. Club shares Park's scene but carries an unlock
    // requirement, and of the places written out here only Flat allows saving.
    WriteContent("resources/World Setup Datas.yaml", R"(
$type: WorldSetupManagerData
setupDatas:
  - {setupID: TeamSelectionScene, sceneName: TeamSelectionScene}
  - {setupID: Flat, sceneName: Flat, canStartHere: true, canSaveHere: true}
  - {setupID: Park, sceneName: Park}
  - {setupID: Stall, sceneName: Stall, isAdditive: true}
  - {setupID: Club, sceneName: Park, canStartHere: true, unlockRequirement: [ManuelUnlockStrategy]})" +
                                                         ShippedPlacesNamedElsewhere());
    WriteWorld("TeamSelectionScene", 0);
    WriteWorld("Flat", 7);
    WriteWorld("Park", 1);
    WriteWorld("Stall", 1, ", isAdditive: true");
    Boot();
    Settle();
  }

  // The shipped drill levels name their places, and the townspeople where they stand, which a career's list of places
  // must hold.
  static std::string ShippedPlacesNamedElsewhere() {
    static const std::regex kScene(R"(sceneName: (\w+))");
    static const std::regex kStand(R"(WorldId: ([\w ]+))");
    std::set<std::string> scenes;
    for (const ContentFile* file : Use<Assets>().Files("resources")) {
      const bool drills = file->path.starts_with("Training/");
      // Other files give an empty text and so no matches. The text needs a name of its own because
      // the regex iterators point into it while the loop runs.
      const std::string text = drills || file->path == "NPC Data Library" ? file->ReadBytes() : "";
      for (auto found = std::sregex_iterator(text.begin(), text.end(), drills ? kScene : kStand);
           found != std::sregex_iterator(); ++found) {
        // The set drops repeats, so a place named by several levels or people gets one entry.
        scenes.insert((*found)[1]);
      }
    }
    std::string entries;
    for (const std::string& scene : scenes) {
      entries += fmt::format("\n  - {{setupID: {0}, sceneName: {0}}}", scene);
    }
    return entries;
  }

  void WriteWorld(const std::string& name, int systems, const std::string& worldFields = "") {
    std::string components;
    for (int index = 0; index < systems; ++index) {
      components += "{NotedSystem: {}}, ";
    }
    // The systems all sit on the manager's own object, which `[.]` names as the place to look for
    // them. Extra world fields must bring their own leading comma.
    WriteContent(
        "scenes/" + name + ".yaml",
        fmt::format("objects: [{{GameWorldManager: {{worldName: {}, worldSystemObjs: [.]{}}}, components: [{}]}}]",
                    name, worldFields, components));
  }

  static IWorldSetupManager& Setups() { return *Service<IWorldSetupManager>(); }
  static const std::string& Phases() { return Use<Journal>().phases; }
  static bool IsLoaded(std::string_view scene) { return Use<Scenes>().Find(scene); }

  // For loads that must be granted; tests of refused or interrupted loads call LoadSetup
  // themselves.
  void GoTo(const std::string& place, bool save) {
    EXPECT_TRUE(Await(Setups().LoadSetup(place, save)));
    Settle();
  }
};

TEST_F(WorldSetupTest, AWorldIsBuiltThreeSystemsAFrameAndAnnouncedAfterwards) {
  std::string builtWhenAnnounced;
  Signals().SubscribeTo<Signal::World::Constructed>(&App(), [&] { builtWhenAnnounced = Phases(); });
  GoTo("Flat", false);
  EXPECT_EQ(builtWhenAnnounced, "IIIIIIICCCCCCC");
  // Construction begins in the frame in which initialisation ends.
  std::vector<int> perFrame;
  for (const auto& [frame, count] : Use<Journal>().operationsByFrame) {
    perFrame.push_back(count);
  }
  // Seven systems at three a frame: two frames initialise 3 each, the third does the last one and
  // begins with 3 constructions, 1 + 3 = 4, and then 3 and 1 remain.
  EXPECT_EQ(perFrame, (std::vector{3, 3, 4, 3, 1}));
}

// Its first frame without the screen shows the new place whole, and nothing of the one before.
TEST_F(WorldSetupTest, TheLoadingScreenCoversAPlaceUntilItIsBuiltAndHasRunAFrame) {
  GoTo("Park", false);
  Use<Journal>() = {};
  Setups().LoadSetup("Flat", false).Forget();
  ASSERT_TRUE(RunUntil(&LoadingSceneManager::IsShowing));
  ASSERT_TRUE(RunUntil([] { return !LoadingSceneManager::IsShowing(); }));
  EXPECT_EQ(Phases(), "DIIIIIIICCCCCCC");
  // The last entry is the frame of the final construction, and the screen may go only in a later
  // one.
  EXPECT_LT(Use<Journal>().operationsByFrame.rbegin()->first, Time::FrameCount());
}

TEST_F(WorldSetupTest, AFailingSystemDoesNotStopTheOthers) {
  WriteContent("scenes/Park.yaml", R"(
objects:
  - GameWorldManager: {worldName: Park, worldSystemObjs: [.]}
    components: [{NotedSystem: {fails: true}}, {NotedSystem: {}}])");
  GoTo("Park", false);
  EXPECT_TRUE(TakeError("Error processing queue operation for world Park: out of order"));
  EXPECT_TRUE(TakeError("Failed to Process queue 'Park'"));
  EXPECT_EQ(Phases(), "ICC");
}

TEST_F(WorldSetupTest, RefusedLoadsLeaveThePlayerWhereHeIs) {
  GoTo("Flat", false);
  // Club is listed but locked, and Moon is not listed at all. Each load answers false without
  // throwing, and Flat stays the main world.
  for (const char* place : {"Club", "Moon", ""}) {
    EXPECT_FALSE(Await(Setups().LoadSetup(place, true))) << place;
  }
  EXPECT_TRUE(WasLogged("requirements not met for ID: Club, Failed strategy: ManuelUnlockStrategy"));
  EXPECT_EQ(Setups().CurrMainWorldId(), "Flat");
  // The immediate load goes past the requirement that has just refused the same place.
  EXPECT_TRUE(Await(Setups().LoadSetupImmediate("Club", false)));
}

TEST_F(WorldSetupTest, APlaceThatCannotBeLoadedLeavesTheCareerForTheMenuAndSaysSo) {
  GoTo("Flat", false);
  // Replaces Park with a scene naming an unknown component, so the load fails on its content and
  // not on a requirement. By then Flat cannot be kept, and the career is left.
  WriteContent("scenes/Park.yaml", "objects: [{name: Bench, Seat: {}}]");
  EXPECT_TRUE(ContainsText(FailureOf([&] { Await(Setups().LoadSetup("Park", false)); }), "Park.yaml:1: \"Seat\""));
  Settle();
  EXPECT_FALSE(Service<IGamePlayFlowManager>()->IsCareerLoaded());
  EXPECT_TRUE(UI().GetElement(UIIDs::kFloatingTextCanvas)->IsVisible());
  EXPECT_FALSE(IsLoaded("Flat"));
}

TEST_F(WorldSetupTest, ACareerResumesAtTheLastPlaceThatAllowsIt) {
  GoTo("Flat", false);
  Relaunch();
  EXPECT_EQ(Setups().CurrMainWorldId(), "TeamSelectionScene") << "arriving without `save` writes nothing";

  GoTo("Flat", true);
  // Park does not allow saving, so even with save set the record stays at Flat, and that is where
  // the career resumes.
  GoTo("Park", true);
  SaveAndRelaunch();
  EXPECT_EQ(Setups().CurrMainWorldId(), "Flat");
}

TEST_F(WorldSetupTest, AWorldThatIsLeftWhileBeingBuiltIsStillTakenDownWhole) {
  Setups().LoadSetup("Flat", false).Forget();
  // Stops at the first constructions, with three of Flat's seven systems done. A move to another
  // place lets the remaining four finish before all seven are deconstructed, and only then is Park
  // built.
  ASSERT_TRUE(RunUntil([] { return Phases().ends_with('C'); }));
  GoTo("Park", false);
  EXPECT_EQ(Phases(), "IIIIIIICCCCCCCDDDDDDDIC");
  EXPECT_FALSE(IsLoaded("Flat"));
}

TEST_F(WorldSetupTest, QuickRequestsLeaveOnlyTheLastPlace) {
  Setups().LoadSetup("Flat", false).Forget();
  GoTo("Park", false);
  EXPECT_FALSE(IsLoaded("Flat"));
  // Holds however far Flat got: if it was never begun, the counts are 1 and 0; if it was built and
  // taken down, they are 8 and 7. The one C left over is Park's.
  EXPECT_EQ(std::ranges::count(Phases(), 'C'), std::ranges::count(Phases(), 'D') + 1);
}

TEST_F(WorldSetupTest, AMapThatIsLeftBeforeItIsBuiltGivesTheCameraBack) {
  WriteContent("scenes/Flat.yaml", R"(
objects:
  - GameWorldManager: {worldName: Flat, worldSystemObjs: [.], maxOperationsPerFrame: 1}
    components: [{MapCameraManager: {}}, {NotedSystem: {}}, {NotedSystem: {}}, {NotedSystem: {}}, {NotedSystem: {}}])");
  // One operation a frame stretches the building of Flat, so the wait below can stop as soon as
  // the map has taken the camera.
  Setups().LoadSetup("Flat", false).Forget();
  ASSERT_TRUE(RunUntil([] { return MainCamera().Cam().orthographic; }));
  GoTo("Park", false);
  EXPECT_EQ(Phases(), "IIIIIC");
  EXPECT_FALSE(MainCamera().Cam().orthographic);
}

TEST_F(WorldSetupTest, LeavingTheCareerTakesItsWorldDownOnceWhileItsDataIsThere) {
  GoTo("Park", false);
  SwitchCareer(1);
  Settle();
  EXPECT_EQ(Phases(), "ICD");
  EXPECT_FALSE(IsLoaded("Park"));
}

TEST_F(WorldSetupTest, LeavingTheCareerInMidConstructionStopsItAndDropsWaitingRequests) {
  Setups().LoadSetup("Flat", true).Forget();
  ASSERT_TRUE(RunUntil([] { return Phases().ends_with('C'); }));
  Setups().LoadSetup("Park", true).Forget();
  SwitchCareer(1);
  Settle();
  EXPECT_EQ(Phases(), "IIIIIIICCCDDDDDDD");
  EXPECT_EQ(Setups().CurrMainWorldId(), "TeamSelectionScene");
  EXPECT_FALSE(IsLoaded("Flat"));
  EXPECT_FALSE(LoadingSceneManager::IsShowing()) << "the world cut short holds the screen no longer";
}

TEST_F(WorldSetupTest, AnAdditivePlaceComesAndGoesBesideTheMainOne) {
  GoTo("Park", false);
  GoTo("Stall", false);
  EXPECT_EQ(Setups().CurrMainWorldId(), "Park");
  Await(Setups().UnloadAdditiveSetup("Stall"));
  EXPECT_EQ(Phases(), "ICICD");
  EXPECT_TRUE(IsLoaded("Park"));
  EXPECT_FALSE(IsLoaded("Stall"));
}

}  // namespace
}  // namespace hg
