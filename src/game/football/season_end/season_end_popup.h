#pragma once

#include <memory>
#include <vector>

#include "engine/localization/localization.h"
#include "engine/tween/tween.h"
#include "game/football/season_end/off_season.h"
#include "game/ui/popups/dynamic_request_popup.h"

namespace hg {

class Image;

// A row of buttons that changes from stage to stage.
class ButtonController {
 public:
  ButtonController() = default;
  ButtonController(Handle<GameObject> parent, Handle<DynamicRequestPopupButton> buttonTemplate)
      : _buttonPool(buttonTemplate, parent) {}

  void CreateButton(const DynamicRequestPopupButtonData& data);
  void ClearButtons();

 private:
  Pool<DynamicRequestPopupButton> _buttonPool;
};

// One stop on the way through the summer. Content names the kinds StartStage, TransferStage and EndStage.
class SeasonEndStage : public Object {
 public:
  static void Describe(Type<SeasonEndStage>& type);

  void OnStart(ButtonController& buttonController, Text& titleText, Text& descriptionText, DateTime startTime);
  void OnEnd();

  SeasonEndStages Stage = SeasonEndStages::Start;
  // The player has asked for time to pass.
  Event<> OnStageStarted;
  Event<> OnStageEnded;

 protected:
  virtual bool HasAction() const { return true; }
  virtual Task<> Act() { return {}; }

  DateTime _startTime;

 private:
  void Continue();
  Task<> ActThenContinue();
  Task<> LoopDescriptions();

  Term _title;
  Term _description;
  std::vector<Term> _loopDescriptions;
  bool _addContinueButton = false;
  bool _addActionButton = false;
  Term _actionButtonText;

  ButtonController* _buttonController = nullptr;
  Handle<Text> _descriptionText;
  Scope _running;
};

// Walks the player from the end of his season through the transfer window to the next one.
class SeasonEndTeleportPopup final : public UIElement, public IUIElementWith<SeasonEndTeleportPopupArgs> {
 public:
  static void Describe(Type<SeasonEndTeleportPopup>& type);
  SeasonEndTeleportPopup();

  void Initialize() override;
  void Show(SeasonEndTeleportPopupArgs args) override;
  using UIElement::Show;
  void Hide() override;
  void DestroyUI() override;

 private:
  void NextTime();
  void PassTime();
  void FinishStage();
  void ShowProgress(float fraction);
  SeasonEndStage* StageAt(std::size_t index) const;

  Handle<Text> _title;
  Handle<Text> _description;
  Handle<Text> _date;
  Handle<GameObject> _buttonParent;
  Handle<DynamicRequestPopupButton> _buttonTemplate;
  Handle<Image> _fillImage;
  float _totalFillDuration = 5;
  std::vector<std::shared_ptr<SeasonEndStage>> _stageData;

  SeasonEndTeleportPopupArgs _args;
  ButtonController _buttonController;
  Tween _fill;
  std::size_t _currentStageIndex = 0;
  // Null unless one is running.
  SeasonEndStage* _stage = nullptr;
};

}  // namespace hg
