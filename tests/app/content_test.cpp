#include <algorithm>

#include "app/app_bootstrapper.h"
#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace hg {
namespace {

using ContentTest = EngineTest;

// A fragment refers to objects around it, so it is checked where it is nested.
void LoadUnlessFragment(const ContentFile& file) {
  if (!ParseYaml(file.ReadBytes(), file.DisplayName()).Find("_fragment")) {
    LoadTemplate(file.path);
  }
}

TEST_F(ContentTest, EveryFileLoads) {
  Use<Localization>();
  for (const ContentFile* file : Use<Assets>().Files()) {
    const std::string failure = FailureOf([file] {
      if (file->folder == "scenes") {
        Use<Scenes>().Validate(file->path);
      } else if (file->folder == "templates") {
        LoadUnlessFragment(*file);
      } else if (file->folder != "locale" && Use<Assets>().LoadFile(*file).empty()) {
        Fail("nothing loads this kind of file");
      }
    });
    if (!failure.empty()) {
      ADD_FAILURE() << file->DisplayName() << ": " << failure;
    }
  }
}

// A place whose windows or square show the sky darkens it with the clock, so that none shows a sunlit town at night:
// the object that carries the sky follows the clock, and the place starts it with its other systems.
void ExpectEverySkyToFollowTheClock(const ContentFile& file, const Value& objects, const Value& systems) {
  for (const Value& object : objects.Items()) {
    const Value* environment = object.Find("Environment");
    if (environment && environment->Find("sky")) {
      const std::string& name = object.At("name").AsText();
      const auto started =
          std::ranges::any_of(systems.Items(), [&name](const Value& system) { return system.AsText() == name; });
      EXPECT_TRUE(object.Find("DayNightCycleHandler") && started)
          << file.DisplayName() << ": " << name << " shows the sky all day and night";
    }
    if (const Value* children = object.Find("children")) {
      ExpectEverySkyToFollowTheClock(file, *children, systems);
    }
  }
}

TEST_F(ContentTest, EverySkyFollowsTheClock) {
  for (const ContentFile* file : Use<Assets>().Files()) {
    if (file->folder != "scenes") {
      continue;
    }
    const Value scene = file->ReadTree().root;
    for (const Value& object : scene.At("objects").Items()) {
      if (const Value* world = object.Find("GameWorldManager")) {
        const Value* systems = world->Find("worldSystemObjs");
        ExpectEverySkyToFollowTheClock(*file, scene.At("objects"), systems ? *systems : Value(Value::List{}));
      }
    }
  }
}

// The picture decoded while the window opens is the one that the first frames show.
TEST_F(ContentTest, ThePictureDecodedAheadIsTheOneBehindTheSplashAndTheLoadingScreen) {
  const auto written = [](std::string_view folder, std::string_view path) {
    const ContentFile* file = Use<Assets>().FindFile(folder, path);
    return ParseYaml(file->ReadBytes(), file->DisplayName());
  };
  const std::string backdrop = written("templates", "menus/backdrop").At("Image").At("sprite").AsText();
  const std::string loading =
      written("templates", "Prefabs/UI/LoadingCanvas").At("LoadingScreen").At("picture").AsText();
  EXPECT_EQ(backdrop, loading);
  EXPECT_EQ(Use<Assets>().FindFile("art", backdrop)->DisplayName(), kSplashPicture);
}

}  // namespace
}  // namespace hg
