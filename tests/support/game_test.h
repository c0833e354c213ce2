#pragma once

#include <functional>
#include <string>

#include "engine_test.h"
#include "game/core/services.h"

namespace hg {

// The real game, started the way the program starts it, with a new career loaded in slot 0. The career stands
// before the wizard: there is no team yet and the clock is paused.
class GameTest : public EngineTest {
 protected:
  // Override it with an empty body to prepare content, options or save files, then call Boot.
  void SetUp() override { Boot(); }

  // Starts the application and runs until its career is loaded.
  void Boot();
  // Quits without saving and boots again on the same data folder.
  void Relaunch();
  void SaveAndRelaunch();
  // Saves every root and waits until the save is on the disk.
  static void SaveToDisk();
  // Makes the career in slot 0 one saved before its saves were recorded, whose files can then be changed by hand
  // without being taken for damaged ones.
  void ForgetSaveRecord();
  // Writes a file of the career in slot 0 as if the game had saved that text.
  void RewriteSaveFile(const std::string& name, const std::string& text);

  // Kills a copy of the game at one disk step after another of what `save` writes, from the career as it stood, until
  // a copy gets to the end. After each kill the career loads whole, from its last save, with records that agree with
  // one another, and `isAfter` tells whether it stands before or after the save: both are seen. `prepare` runs
  // unkilled after each load.
  void KillAtEveryStepOf(const std::function<void()>& prepare, const std::function<void()>& save,
                         const std::function<bool()>& isAfter);

  // Copies the career in slot 0 and the files at the top of the data folder aside, and puts them back in place of what
  // is there then.
  void KeepSoundCopy();
  void PutBackSoundCopy();

  // Leaves the career and loads the one with that profile id, which is created when its slot is free.
  void SwitchCareer(int slot);
  // Runs frames until the clock has told all its subscribers of the changes so far, and saved a new day.
  void Settle() { Wait(1); }

 private:
  void AwaitCareer();
};

}  // namespace hg
