#pragma once

#include <string>

#include "engine/base/object.h"
#include "engine/base/task.h"

namespace hg {

class GameObject;

// What stopped start-up, which the heading of its screen tells.
enum class StartFailure { DamagedFile, DataFolderInUse, DataFolderRefused };

// The screen that covers start-up and every change of world. It hides itself when a scene load or a save ends, and
// no scene that was loaded is still setting itself up.
class LoadingSceneManager {
 public:
  // Creates the canvas, once, and loads the empty scene that is active while the screen shows.
  static Task<> Initialize();
  static void Show();
  // Shows it now for a load that is about to be asked for, so that what changes on the way, such as the hours that a
  // skip to a match passes, happens behind it. If no load has begun within `seconds`, it goes again.
  static void ShowBeforeLoad(float seconds);
  static bool IsShowing();
  // The screen's canvas while it shows, which hides everything drawn before it; null otherwise.
  static GameObject* ShownCanvas();
  // Shows, in place of the progress, what stopped start-up and a button that quits.
  static void ShowFailure(const std::string& message, StartFailure failure = StartFailure::DamagedFile);
  // Ignored while hidden. Anything from 1 up fills the bar.
  static void UpdateProgress(const std::string& description, float progress);
  // A scene that sets itself up over the frames after its load keeps the screen up until it is ready, so that the
  // first frame after the screen shows the new place, its camera and its prompts, and nothing of the one before. The
  // hold ends when `owner` does; a Scope can be reset to end it early.
  static void HoldUntilReady(const Object& owner);
};

}  // namespace hg
