#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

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

std::optional<Color> ColorOf(const Value& shape, std::string_view key) {
  const Value* color = shape.Find(key);
  return color && color->IsText() ? Color::Parse(color->AsText()) : std::nullopt;
}

// A pane of daylight drawn on a place's walls: a shape that glows in a pale sky's blue, as a window does by day. The
// sky is palest at the horizon; a mirror, which glows as brightly, darkens towards the floor that it shows.
bool IsDaylitPane(const Value& shape) {
  const Value* glow = shape.Find("glow");
  const std::optional<Color> sky = ColorOf(shape, "color");
  const std::optional<Color> horizon = ColorOf(shape, "bottomColor");
  const bool darkensDown = sky && horizon && horizon->r + horizon->g + horizon->b < sky->r + sky->g + sky->b;
  return glow && glow->AsFloat() >= 0.5f && sky && sky->b > sky->r && sky->b >= sky->g && sky->r > 0.6f && !darkensDown;
}

// The shapes of a mesh, those of the art it refers to among them, as written in the place's frame.
void CollectShapes(const Value& mesh, std::vector<Value>& shapes) {
  if (mesh.IsText()) {
    if (const ContentFile* art = Use<Assets>().FindFile("art", mesh.AsText())) {
      CollectShapes(art->ReadTree().root, shapes);
    }
    return;
  }
  if (const Value* listed = mesh.IsMap() ? mesh.Find("shapes") : nullptr) {
    for (const Value& shape : listed->Items()) {
      shapes.push_back(shape);
      if (const Value* nested = shape.Find("mesh")) {
        CollectShapes(*nested, shapes);
      }
      CollectShapes(shape, shapes);
    }
  }
}

void CollectShapesOf(const Value& objects, const std::vector<std::string>& skipped, std::vector<Value>& shapes) {
  for (const Value& object : objects.Items()) {
    const Value* name = object.Find("name");
    if (name && std::ranges::find(skipped, name->AsText()) != skipped.end()) {
      continue;
    }
    if (const Value* renderer = object.Find("MeshRenderer")) {
      CollectShapes(renderer->IsMap() ? renderer->At("mesh") : *renderer, shapes);
    }
    if (const Value* children = object.Find("children")) {
      CollectShapesOf(*children, skipped, shapes);
    }
  }
}

void CollectNamed(const Value& objects, const std::vector<std::string>& names, std::vector<Value>& found) {
  for (const Value& object : objects.Items()) {
    const Value* name = object.Find("name");
    if (name && std::ranges::find(names, name->AsText()) != names.end()) {
      found.push_back(object);
    }
    if (const Value* children = object.Find("children")) {
      CollectNamed(*children, names, found);
    }
  }
}

std::vector<std::string> NamesIn(const Value* list) {
  std::vector<std::string> names;
  for (const Value& name : list ? list->Items() : Value::List{}) {
    names.push_back(name.AsText());
  }
  return names;
}

bool SameSize(const Value& one, const Value& other) {
  const Value& a = one.At("size");
  const Value& b = other.At("size");
  return std::abs(a.Items()[0].AsFloat() - b.Items()[0].AsFloat()) < 0.01f &&
         std::abs(a.Items()[1].AsFloat() - b.Items()[1].AsFloat()) < 0.01f;
}

// A place that follows the clock covers each pane of daylight that its walls carry with a pane of the night after
// dark, so that no window shows a sunlit street at night beside one that shows the dark.
TEST_F(ContentTest, EveryDaylitPaneHasANightPaneOverIt) {
  for (const ContentFile* file : Use<Assets>().Files()) {
    if (file->folder != "scenes") {
      continue;
    }
    const Value scene = file->ReadTree().root;
    for (const Value& object : scene.At("objects").Items()) {
      const Value* handler = object.Find("DayNightCycleHandler");
      if (!handler) {
        continue;
      }
      const std::vector<std::string> dayObjects = NamesIn(handler->Find("dayObjects"));
      const std::vector<std::string> nightObjects = NamesIn(handler->Find("nightObjects"));
      std::vector<std::string> toggled = dayObjects;
      toggled.insert(toggled.end(), nightObjects.begin(), nightObjects.end());
      std::vector<Value> always;
      CollectShapesOf(scene.At("objects"), toggled, always);
      std::vector<Value> nightPanes;
      std::vector<Value> named;
      CollectNamed(scene.At("objects"), nightObjects, named);
      CollectShapesOf(Value(Value::List(named.begin(), named.end())), {}, nightPanes);
      for (const Value& pane : always) {
        if (IsDaylitPane(pane)) {
          EXPECT_TRUE(std::ranges::any_of(nightPanes, [&pane](const Value& night) { return SameSize(pane, night); }))
              << file->DisplayName() << ": " << pane.Placed("this pane of daylight shows the day all night");
        }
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
