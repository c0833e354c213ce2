#pragma once

#include <functional>

#include "game/ui/modal_hold.h"
#include "game/wheels/radial_controller.h"

// The wheels of things to do with a townsperson.
namespace hg {

class Button;
class DialogController;
class INpcController;
class PointerEvents;
class Slider;
class Text;

// Says why a highlighted choice is locked, and has a button to leave.
class NPCActionRadialSelectionController : public RadialSelectionController {
 public:
  static void Describe(Type<NPCActionRadialSelectionController>& type);
  NPCActionRadialSelectionController();

  // Runs when the close button is pressed, before the menu hides.
  void AssignExitAction(std::function<void()> exitAction) { _exitAction = std::move(exitAction); }
  // Sets each choice's info to why its action is locked, or to nothing.
  void UpdateSelectionDataInfo();
  virtual void SetInteractedNPC(INpcController& npc);

 protected:
  using RadialSelectionController::RadialSelectionController;

  void OnCreate() override;
  void OnOpened() override;
  void OnClosed() override;
  void SelectionOnHighlighted(Selection& selection) override;

  Handle<INpcController> _interactedNPC;

 private:
  void Exit();

  Handle<GameObject> _infoTextParent;
  Handle<Text> _infoText;
  Handle<Button> _closeButton;
  std::function<void()> _exitAction;
  // While it is up no shortcut opens a screen over it, Escape leaves it rather than pausing, and the key that leaves
  // is shown.
  ModalHold _hold;
};

class InviteActionRadialSelectionController final : public NPCActionRadialSelectionController {
 public:
  InviteActionRadialSelectionController();
};

// Also shows the social score and, on the opening after an action raised it, the gain.
class RomanceActionRadialSelectionController final : public NPCActionRadialSelectionController {
 public:
  static void Describe(Type<RomanceActionRadialSelectionController>& type);
  RomanceActionRadialSelectionController();

  void SetInteractedNPC(INpcController& npc) override;
  void OnSocialScoreUpdated();

 protected:
  void OnOpened() override;
  void OnClosed() override;

 private:
  void ReadScore();
  void DisplayDifferenceInSocialScore();

  Handle<Text> _npcScoreText;
  Handle<Text> _differenceDisplayText;
  float _score = 0;
  int _difference = 0;
};

// The wheel of a free conversation, with the speaker's social score. Nothing in the game opens it.
class AIDialogRadialSelectionController final : public RadialSelectionController {
 public:
  static void Describe(Type<AIDialogRadialSelectionController>& type);
  AIDialogRadialSelectionController();

  void SetNpc(DialogController& npcDialogController);
  // The slider runs to 1, the text shows the score's whole number.
  void UpdateSocialScore(float score);

 private:
  Handle<Slider> _socialScoreSlider;
  Handle<Text> _socialScorePercentText;
  Handle<DialogController> _currentNpc;
};

}  // namespace hg
