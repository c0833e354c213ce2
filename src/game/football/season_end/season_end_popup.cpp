/*
 * Walks through the configured stages of the summer one at a time, moving a progress bar and a
 * date between them. NextTime starts the stage at the current index, and the stage puts up its
 * buttons. Pressing one ends in OnStageStarted, which PassTime answers by filling the bar up to
 * the next stage's date; when the bar arrives, the stage is finished, the index goes up and
 * NextTime runs again. With no further stage the popup hides. Stage tasks live in the stage's own
 * scope, so ending a stage also ends its text loop or pending action.
 */
#include "game/football/season_end/season_end_popup.h"

#include "engine/base/deadline.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/signals.h"
#include "game/football/football_system.h"
#include "game/ui/ui_manager.h"

namespace hg {

class StartStage final : public SeasonEndStage {
  bool HasAction() const override { return false; }
};
HG_REGISTER(StartStage, SeasonEndStage)

class TransferStage final : public SeasonEndStage {
  Task<> Act() override {
    // A day into the window.
    AdvanceClockTo(_startTime.AddDays(1));
    co_await NextFrame();
    co_await NextFrame();
    // The clock may take longer to tell the leagues, and until then the offers would name the clubs' old divisions.
    co_await HoldsWithin([] { return !PlayerLeague() || PlayerLeague()->State != LeagueState::kEnd; }, 2s);
    const Handle<IUIElement> offers = UI().OpenUI<IUIElement>(UIIDs::kTransferPopup);
    // The handle is tested first, so the wait also ends when the popup did not open or has gone.
    co_await WaitWhile([offers] { return offers && offers->IsVisible(); });
  }
};
HG_REGISTER(TransferStage, SeasonEndStage)

class EndStage final : public SeasonEndStage {};
HG_REGISTER(EndStage, SeasonEndStage)

void ButtonController::CreateButton(const DynamicRequestPopupButtonData& data) {
  const Handle<DynamicRequestPopupButton> button = _buttonPool.Get();
  button->Initialize(data);
  // A pooled button may still sit anywhere in the row from earlier use, so moving it last keeps
  // the buttons in order of creation.
  button->Owner().SetAsLastSibling();
}

void ButtonController::ClearButtons() {
  // Each button is cleared while the pool still lists it as in use; after ReleaseAll there would
  // be nothing left to go through.
  for (const Handle<DynamicRequestPopupButton>& button : _buttonPool.InUse()) {
    button->Clear();
  }
  _buttonPool.ReleaseAll();
}

void SeasonEndStage::Describe(Type<SeasonEndStage>& type) {
  type.Field("stage", &SeasonEndStage::Stage).Field("title", &SeasonEndStage::_title);
  type.Field("description", &SeasonEndStage::_description)
      .Field("loopDescriptions", &SeasonEndStage::_loopDescriptions);
  type.Field("addContinueButton", &SeasonEndStage::_addContinueButton);
  type.Field("addActionButton", &SeasonEndStage::_addActionButton);
  type.Field("actionButtonText", &SeasonEndStage::_actionButtonText);
}
HG_REGISTER(SeasonEndStage)

void SeasonEndStage::OnStart(ButtonController& buttonController, Text& titleText, Text& descriptionText,
                             DateTime startTime) {
  _buttonController = &buttonController;
  _descriptionText = &descriptionText;
  _startTime = startTime;
  buttonController.ClearButtons();
  titleText.SetText(_title.Text());
  descriptionText.SetText(_description.Text());
  if (_addContinueButton) {
    buttonController.CreateButton({Translate("Common/Continue"), Bind(this, &SeasonEndStage::Continue)});
  }
  // Content may ask for an action button on any stage, but a stage whose HasAction is false, such
  // as StartStage, does not get one.
  if (_addActionButton && HasAction()) {
    buttonController.CreateButton({_actionButtonText.Text(), [this] { Run(_running, ActThenContinue()); }});
  }
}

// Safe to reach with the stage half done: resetting the scope stops a description loop or an
// action that is still waiting.
void SeasonEndStage::OnEnd() {
  _buttonController->ClearButtons();
  _running.Reset();
  OnStageEnded.Raise();
}

void SeasonEndStage::Continue() {
  _buttonController->ClearButtons();
  // The loop starts before the event is raised, because PassTime may answer by hiding the popup
  // and so call OnEnd. Started afterwards, the loop would enter a scope that had already been
  // reset and nothing would stop it.
  Run(_running, LoopDescriptions());
  OnStageStarted.Raise();
}

Task<> SeasonEndStage::ActThenContinue() {
  _buttonController->ClearButtons();
  // Time passes once the action is over, so for the transfer stage the bar stays put until the
  // offers are closed.
  co_await Act();
  OnStageStarted.Raise();
}

Task<> SeasonEndStage::LoopDescriptions() {
  // Without texts the loop ends at once. Otherwise it has no end of its own and runs until OnEnd
  // resets the scope; with three texts, i = 4 shows the second again.
  for (std::size_t i = 0; !_loopDescriptions.empty(); ++i) {
    _descriptionText->SetText(_loopDescriptions[i % _loopDescriptions.size()].Text());
    co_await DelayRealtime(0.5f);
  }
}

void SeasonEndTeleportPopup::Describe(Type<SeasonEndTeleportPopup>& type) {
  using Popup = SeasonEndTeleportPopup;
  type.Field("title", &Popup::_title).Field("description", &Popup::_description).Field("date", &Popup::_date);
  type.Field("buttonParent", &Popup::_buttonParent).Field("buttonTemplate", &Popup::_buttonTemplate);
  type.Field("fillImage", &Popup::_fillImage).Field("totalFillDuration", &Popup::_totalFillDuration);
  type.Field("stageData", &Popup::_stageData);
}
HG_REGISTER(SeasonEndTeleportPopup, UIElement)

SeasonEndTeleportPopup::SeasonEndTeleportPopup()
    : UIElement(
          UIIDs::kSeasonEndTeleportPopup, UIType::Popup,
          {.inputGroup = ActionMapGroups::kUIPanelGroup, .hidesHud = true, .pauses = true, .freesPointer = true}) {}

void SeasonEndTeleportPopup::Initialize() {
  // Built here and not in the constructor, because the parent and the template are reflected
  // fields that are still empty there.
  _buttonController = ButtonController(_buttonParent, _buttonTemplate);
  Signals().SubscribeTo<OnExitedGame>(this, [this] {
    if (IsVisible()) {
      Hide();
    }
  });
}

void SeasonEndTeleportPopup::Show(SeasonEndTeleportPopupArgs args) {
  // A second Show while a stage is running drops that stage and its tween before the dates are
  // replaced.
  FinishStage();
  _args = std::move(args);
  _currentStageIndex = 0;
  ShowProgress(0);
  // The element is shown before the first stage starts, since NextTime hides it again when there
  // are no stages. The other way round, an empty popup would stay open.
  Show();
  NextTime();
}

void SeasonEndTeleportPopup::Hide() {
  FinishStage();
  UIElement::Hide();
}

void SeasonEndTeleportPopup::DestroyUI() {
  if (IsVisible()) {
    Hide();
  }
  UIElement::DestroyUI();
}

void SeasonEndTeleportPopup::NextTime() {
  _stage = StageAt(_currentStageIndex);
  if (!_stage) {
    Hide();
    return;
  }
  _stage->OnStageStarted.Subscribe(this, &SeasonEndTeleportPopup::PassTime);
  // Each configured stage needs its date in StageTimes, as at() throws for a missing one.
  _stage->OnStart(_buttonController, *_title, *_description, _args.StageTimes.at(_stage->Stage));
}

void SeasonEndTeleportPopup::PassTime() {
  const SeasonEndStage* next = StageAt(_currentStageIndex + 1);
  if (!next) {
    Hide();
    return;
  }
  const double total = _args.TotalTimeSpan().TotalSeconds();
  const double elapsed = (_args.StageTimes.at(next->Stage) - _args.StartDate()).TotalSeconds();
  const float from = _fillImage->FillAmount();
  // If the stages lie 0, 30 and 60 days from the start, the second is at 30 / 60 = 0.5. A summer
  // without length fills the bar at once instead of dividing by zero.
  const float to = total > 0 ? static_cast<float>(elapsed / total) : 1;
  _fill.Kill();
  // The duration grows with the distance, so the bar keeps one speed: from 0 to 0.5 at five
  // seconds for the whole takes 2.5 seconds. It runs unscaled because the popup pauses the game.
  _fill = TweenBetween(this, from, to, (to - from) * _totalFillDuration, [this](float now) { ShowProgress(now); });
  _fill.SetEase(Ease::Linear).SetUnscaled().OnComplete([this] {
    FinishStage();
    ++_currentStageIndex;
    NextTime();
  });
}

void SeasonEndTeleportPopup::FinishStage() {
  _fill.Kill();
  // The pointer is emptied before OnEnd runs, so a repeated or nested call finds no stage and ends
  // none twice.
  if (SeasonEndStage* stage = std::exchange(_stage, nullptr)) {
    stage->OnStageStarted.Unsubscribe(this);
    stage->OnEnd();
  }
}

void SeasonEndTeleportPopup::ShowProgress(float fraction) {
  _fillImage->SetFillAmount(fraction);
  _date->SetText(_args.StartDate().AddDays(_args.TotalTimeSpan().TotalDays() * fraction).ToString("d MMMM yyyy"));
}

SeasonEndStage* SeasonEndTeleportPopup::StageAt(std::size_t index) const {
  return index < _stageData.size() ? _stageData[index].get() : nullptr;
}

}  // namespace hg
