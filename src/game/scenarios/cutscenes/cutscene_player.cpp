/*
 * Runs a timeline as an awaitable scene: Initialize hands the timeline to the director, Play
 * starts it and returns a task, and OnScenarioEnd fades out and completes that task. The derived
 * players wrap these steps, one with a skip panel and one with a pause for a dialogue, and both
 * pass through the base's ending. Initialize has to come before Play, because it is what gives the
 * director its timeline.
 */
#include "game/scenarios/cutscenes/cutscene_player.h"

#include "engine/assets/assets.h"
#include "game/dialogue/dialog_controller.h"
#include "game/scenarios/cutscenes/manuel_fade_canvas.h"
#include "game/scenarios/sequences/sequence_ui.h"

namespace hg {
namespace {

// A cut-scene prompts nothing: there is no bag, menu or skills panel to open, and he neither walks nor waves.
InputOverrides WithoutPrompts() {
  InputOverrides overrides;
  for (const char* action : {"Inventory", "CharacterPanel", "RadialMenu", "Pause"}) {
    overrides["Shortcuts"].push_back({.actionName = action, .isVisibleInUI = false});
  }
  for (const char* action : {"Move", "Emote1", "Emote2"}) {
    overrides["Player"].push_back({.actionName = action, .isVisibleInUI = false});
  }
  return overrides;
}

}  // namespace

void CutscenePlayerBase::Describe(Type<CutscenePlayerBase>& type) {
  type.Field("cutsceneData", &CutscenePlayerBase::_cutsceneData).Field("director", &CutscenePlayerBase::_director);
  type.Field("fade", &CutscenePlayerBase::_fade);
  // A pointer to a virtual method calls the override, so this one entry also reaches the endings
  // of the derived players.
  type.Method("OnScenarioEnd", &CutscenePlayerBase::OnScenarioEnd);
}
HG_REGISTER(CutscenePlayerBase, Component, ITimelinePlayer)

void CutscenePlayerBase::Initialize() {
  if (!_cutsceneData) {
    Fail("{} has no cut-scene to play.", Owner().Path());
  }
  _director->SetTimeline(_cutsceneData->TimelineAsset);
}

Task<> CutscenePlayerBase::Play() {
  constexpr float kFadeInSeconds = 0.5f;
  _input.Open(ActionMapGroups::kPlayerGroup, WithoutPrompts());
  CreateTrackAssets();
  BindCameraBrainToTrack();
  _director->Play();
  _fade->FadeIn(kFadeInSeconds);
  _isScenarioPlaying = true;
  // Each run gets a fresh source; the one from an earlier run is already completed, and its task
  // would end at once.
  _ended = {};
  return _ended.GetTask();
}

void CutscenePlayerBase::OnScenarioEnd() {
  constexpr float kFadeOutSeconds = 1;
  // The flag is cleared as it is read. If the skip comes first and the timeline's end follows
  // during the fade, the second call finds false and leaves, so the input is closed and the result
  // set once per run.
  if (!std::exchange(_isScenarioPlaying, false)) {
    return;
  }
  _input.Close();
  // The spawned assets stay until the fade is complete, so they do not vanish in view. The result
  // comes last: whoever awaits Play goes on after the assets are cleared.
  _fade->FadeOut(kFadeOutSeconds, Bind(this, [this] {
                   ClearAssets();
                   _ended.SetResult();
                 }));
}

void CutscenePlayer::Describe(Type<CutscenePlayer>& type) {
  type.Field("skipScenarioUI", &CutscenePlayer::_skipScenarioUI);
}
HG_REGISTER(CutscenePlayer, CutscenePlayerBase)

void CutscenePlayer::Initialize() {
  CutscenePlayerBase::Initialize();
  _skipScenarioUI->Initialize(*Data());
}

Task<> CutscenePlayer::Play() {
  _skipScenarioUI->Owner().SetActive(true);
  _skipScenarioUI->OnSelectionMade.Subscribe(this, &CutscenePlayer::OnScenarioEnd);
  return CutscenePlayerBase::Play();
}

void CutscenePlayer::OnScenarioEnd() {
  // This part runs even on a repeated call; only the base's flag stops the rest. The panel goes at
  // once, while the fade still takes its second.
  _skipScenarioUI->OnSelectionMade.Unsubscribe(this);
  _skipScenarioUI->Owner().SetActive(false);
  CutscenePlayerBase::OnScenarioEnd();
}

void CutsceneWithDialoguePlayer::Describe(Type<CutsceneWithDialoguePlayer>& type) {
  type.Method("OnDialogueStarted", &CutsceneWithDialoguePlayer::OnDialogueStarted);
}
HG_REGISTER(CutsceneWithDialoguePlayer, CutscenePlayer)

void CutsceneWithDialoguePlayer::AssignCutsceneData(std::shared_ptr<FootballScenarioData> cutSceneData) {
  _cutsceneData = std::move(cutSceneData);
  // The data must be in place first, since Initialize fails without it and also passes it to the
  // skip panel.
  Initialize();
}

void CutsceneWithDialoguePlayer::OnDialogueStarted() {
  // Looked up only now, because the speaker may be one of the actors that Play spawns.
  _dialogController = GetObjectFromTrack(_cutsceneData->DialogControllerTrackName)->GetComponent<DialogController>();
  _dialogController->DialogEnded.Subscribe(this, &CutsceneWithDialoguePlayer::ContinueCutscene);
  PlayableDirector()->Pause();
  _dialogController->StartDialogue();
}

void CutsceneWithDialoguePlayer::ContinueCutscene() {
  // OnDialogueStarted subscribes anew for each dialogue, so the subscription is dropped here
  // before the timeline can reach another one.
  _dialogController->DialogEnded.Unsubscribe(this);
  PlayableDirector()->Resume();
}

}  // namespace hg
