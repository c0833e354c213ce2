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

}  // namespace
}  // namespace hg
