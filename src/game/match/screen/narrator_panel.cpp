/*
 * Prints the match commentary as a growing list of timed lines, beside the focus buttons and the
 * energy bar. Showing and hiding, faded or immediate, pass through SetOpen, which ties clicks and
 * energy updates to the panel being open. ShowImmediate has to run for each match manager, as it
 * alone connects the focus buttons to that manager's adaptor.
 */
#include "game/match/screen/narrator_panel.h"

#include "engine/base/text.h"
#include "engine/graph/dialogue_tree.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/match/screen/match_controls.h"
#include "game/match/stadium/match_engine_manager.h"
#include "game/match/stadium/narration.h"
#include "game/player/player_system.h"
#include "game/ui/widgets/control_behaviours.h"

namespace hg {
namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

void MatchNarratorText::Describe(Type<MatchNarratorText>& type) {
  type.Field("timeText", &MatchNarratorText::_timeText)
      .Field("dialogueText", &MatchNarratorText::_dialogueText)
      .Field("canvasGroup", &MatchNarratorText::_canvasGroup)
      .Field("positionImages", &MatchNarratorText::_positionImages);
}
HG_REGISTER(MatchNarratorText, Component)

std::string MatchNarratorText::GetTimeText(int time, MatchPeriod period) {
  // Minutes past the end of the half become added time: 47 in the first half gives 45+2, and 93 in
  // a later period gives 90+3.
  const int end = period == MatchPeriod::FirstHalf ? 45 : 90;
  return time <= end ? fmt::format("{}''", time) : fmt::format("{}+{}''", end, time % end);
}

void MatchNarratorText::Initialize(std::string text, const MatchActionDialogue& actionDialogue) {
  _dialogueText->SetText(ReadableOnThePanel(text));
  _timeText->SetText(GetTimeText(RoundToInt(actionDialogue.Time), actionDialogue.MatchPeriod));
  for (int i = 0; i < std::ssize(_positionImages); ++i) {
    // An image type beyond the end of the list switches all the images off.
    _positionImages[i]->SetActive(i == static_cast<int>(actionDialogue.ActionImageType));
  }
  // Starting at 0.3 instead of 0 keeps the line visible from the first moment of the fade.
  _canvasGroup->SetAlpha(0.3f);
  TweenFade(_canvasGroup, 1, kFadeSeconds);
}

void MatchNarratorPanel::Describe(Type<MatchNarratorPanel>& type) {
  type.Field("textParent", &MatchNarratorPanel::_textParent)
      .Field("textPrefab", &MatchNarratorPanel::_textPrefab)
      .Field("smoothScrollbar", &MatchNarratorPanel::_smoothScrollbar)
      .Field("focusButtonParent", &MatchNarratorPanel::_focusButtonParent)
      .Field("energyBar", &MatchNarratorPanel::_energyBar)
      .Field("canvasGroup", &MatchNarratorPanel::_canvasGroup);
}
HG_REGISTER(MatchNarratorPanel, DialogUIBase)

void MatchNarratorPanel::EndDialog(std::function<void()> endAction) {
  if (endAction) {
    endAction();
  }
}

void MatchNarratorPanel::SubtitlesRequest(const SubtitleRequest& request) {
  // The line comes first: going on may start the next dialogue, with another minute.
  if (!Trim(request.text).empty()) {
    Instantiate(_textPrefab, _textParent)
        ->Initialize(request.text, MatchEngineManager::Current()->CurrentActionDialogue());
    // A hidden panel still collects the line but starts no routine to scroll to it.
    if (Owner().IsActiveInHierarchy()) {
      RunRoutine(MoveDown());
    }
  }
  // Blank text must reach this call too, or the dialogue would wait there.
  request.Continue();
}

Task<> MatchNarratorPanel::MoveDown() {
  // The wait gives the scroll area time to take in the new line. The scrollbar is checked only
  // afterwards, as the player may have begun to drag it meanwhile, and his position is then left
  // alone.
  co_await NextFrame();
  co_await NextFrame();
  if (_smoothScrollbar->IsActiveAndEnabled() && !_smoothScrollbar->IsDragging()) {
    _smoothScrollbar->GoToBottom();
  }
}

void MatchNarratorPanel::SetOpen(bool isOpen) {
  // A fade still running would overwrite the alpha that the caller sets next. Callers start their
  // own fade after SetOpen, since it would be killed here otherwise.
  _fadeTween.Kill();
  _canvasGroup->SetInteractable(isOpen);
  _canvasGroup->SetCatchesPointer(isOpen);
  Event<>& statsUpdated = PlayerStatController().OnStatsUpdated;
  // Unsubscribing in both cases leaves a single subscription when the panel is opened twice.
  statsUpdated.Unsubscribe(this);
  if (isOpen) {
    statsUpdated.Subscribe(this, &MatchNarratorPanel::OnStatsUpdated);
    // The bar jumps to the current value, because no updates arrived while the panel was closed.
    _energyBar->SetFillAmount(MatchEnergyShare());
  }
}

void MatchNarratorPanel::Show() {
  SetOpen(true);
  _fadeTween = TweenFade(_canvasGroup, 1, kFadeSeconds);
}

void MatchNarratorPanel::Hide() {
  SetOpen(false);
  _fadeTween = TweenFade(_canvasGroup, 0, kFadeSeconds);
}

void MatchNarratorPanel::ShowImmediate(MatchEngineManager& matchEngineManager) {
  _focusButtonParent->Initialize(*matchEngineManager.GetFocusAdaptor());
  SetOpen(true);
  _canvasGroup->SetAlpha(1);
}

void MatchNarratorPanel::HideImmediate() {
  SetOpen(false);
  _canvasGroup->SetAlpha(0);
}

void MatchNarratorPanel::OnStatsUpdated() {
  // Two updates within half a second would otherwise leave two tweens pulling at the same bar.
  _energyTween.Kill();
  _energyTween = TweenFillAmount(_energyBar, MatchEnergyShare(), 0.5f);
}

void MatchNarratorPanel::Clear() {
  for (const Handle<GameObject>& line : _textParent->Children()) {
    Destroy(line);
  }
}

}  // namespace hg
