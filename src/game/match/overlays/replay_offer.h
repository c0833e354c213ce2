#pragma once

#include "engine/localization/localization.h"
#include "game/ui/ui_element.h"

namespace hg {

class FootballScenarioManager;
class Text;

// Offers a second try at a failed scenario, for an ad or a ticket. Either answer lets the scenario go on.
class MatchScenarioReplayCanvas final : public UIElement {
 public:
  static void Describe(Type<MatchScenarioReplayCanvas>& type);
  MatchScenarioReplayCanvas();

  void Show() override;
  void Hide() override { Owner().SetActive(false); }
  void HideOnRegister() override {}
  void DestroyUI() override {}

  void OnTryClick();
  void OnExitClick();

 private:
  Handle<FootballScenarioManager> _footballScenarioManager;
  Handle<GameObject> _rewardAdObject;
  Handle<GameObject> _rewardTicketObject;
  Term _tryTitleText;
  Term _tryDescriptionText;
  Term _tryButtonText;
  Handle<Text> _tryTitleTextField;
  Handle<Text> _tryDescriptionTextField;
  Handle<Text> _tryButtonTextField;
};

}  // namespace hg
