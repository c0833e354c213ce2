#pragma once

#include <memory>

#include "game/scenarios/actors/timeline_player.h"
#include "game/world/input/input_manager.h"

namespace hg {

class DialogController;
class ManuelFadeCanvas;
class SkipScenarioUI;

// Plays a cut-scene between two fades. The timeline's end and the skip button both call OnScenarioEnd.
class CutscenePlayerBase : public Component, public ITimelinePlayer {
 public:
  static void Describe(Type<CutscenePlayerBase>& type);

  Handle<TimelineDirector> PlayableDirector() const override { return _director; }
  const ICutSceneData* Data() const override { return _cutsceneData.get(); }

  virtual void Initialize();
  // Ends once the screen has faded to black.
  virtual Task<> Play();
  // A second call does nothing.
  virtual void OnScenarioEnd();

 protected:
  bool IsScenarioPlaying() const { return _isScenarioPlaying; }

  std::shared_ptr<FootballScenarioData> _cutsceneData;

 private:
  Handle<TimelineDirector> _director;
  Handle<ManuelFadeCanvas> _fade;
  InputActivation _input;
  CompletionSource<> _ended;
  bool _isScenarioPlaying = false;
};

// A cut-scene that is only watched, or skipped.
class CutscenePlayer : public CutscenePlayerBase {
 public:
  static void Describe(Type<CutscenePlayer>& type);

  void Initialize() override;
  Task<> Play() override;
  void OnScenarioEnd() override;

 private:
  Handle<SkipScenarioUI> _skipScenarioUI;
};

// Stops for a dialogue of one of its actors. No cut-scene needs it at present.
class CutsceneWithDialoguePlayer final : public CutscenePlayer {
 public:
  static void Describe(Type<CutsceneWithDialoguePlayer>& type);

  void AssignCutsceneData(std::shared_ptr<FootballScenarioData> cutSceneData);
  void OnDialogueStarted();

 private:
  void ContinueCutscene();

  Handle<DialogController> _dialogController;
};

}  // namespace hg
