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

// A place whose windows or square show the sky darkens it with the clock, so that none shows a sunlit town at night.
void ExpectEverySkyToFollowTheClock(const ContentFile& file, const Value& objects) {
  for (const Value& object : objects.Items()) {
    const Value* environment = object.Find("Environment");
    if (environment && environment->Find("sky") && !object.Find("DayNightCycleHandler")) {
      ADD_FAILURE() << file.DisplayName() << ": " << object.At("name").AsText() << " shows the sky all day and night";
    }
    if (const Value* children = object.Find("children")) {
      ExpectEverySkyToFollowTheClock(file, *children);
    }
  }
}

TEST_F(ContentTest, EverySkyFollowsTheClock) {
  for (const ContentFile* file : Use<Assets>().Files()) {
    if (file->folder == "scenes") {
      ExpectEverySkyToFollowTheClock(*file, file->ReadYaml().At("objects"));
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
