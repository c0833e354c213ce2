#pragma once

#include <string>

#include "engine/base/task.h"

namespace hg {

// The screen that covers start-up and every change of world. It hides itself when a scene load or a save ends.
class LoadingSceneManager {
 public:
  // Creates the canvas, once, and loads the empty scene that is active while the screen shows.
  static Task<> Initialize();
  static void Show();
  static bool IsShowing();
  // Shows, in place of the progress, what stopped start-up and a button that quits.
  static void ShowFailure(const std::string& message);
  // Ignored while hidden. Anything from 1 up fills the bar.
  static void UpdateProgress(const std::string& description, float progress);
};

}  // namespace hg
