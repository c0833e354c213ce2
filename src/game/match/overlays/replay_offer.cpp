/*
 * Shows the popup for a failed scenario and passes the player's answer to the scenario manager.
 * Show prepares the texts and the kind of payment; after that one of the two click handlers closes
 * the popup. It keeps no result of its own.
 */
#include "game/match/overlays/replay_offer.h"

#include "engine/reflect/type.h"
#include "engine/ui/text.h"
#include "game/scenarios/scenario_manager.h"
#include "game/services/ads/ads.h"
#include "game/ui/ui_ids.h"

namespace hg {

void MatchScenarioReplayCanvas::Describe(Type<MatchScenarioReplayCanvas>& type) {
  using Self = MatchScenarioReplayCanvas;
  type.Field("footballScenarioManager", &Self::_footballScenarioManager)
      .Field("rewardAdObject", &Self::_rewardAdObject)
      .Field("rewardTicketObject", &Self::_rewardTicketObject)
      .Field("tryTitleText", &Self::_tryTitleText)
      .Field("tryDescriptionText", &Self::_tryDescriptionText)
      .Field("tryButtonText", &Self::_tryButtonText)
      .Field("tryTitleTextField", &Self::_tryTitleTextField)
      .Field("tryDescriptionTextField", &Self::_tryDescriptionTextField)
      .Field("tryButtonTextField", &Self::_tryButtonTextField);
  type.Method("OnTryClick", &Self::OnTryClick).Method("OnExitClick", &Self::OnExitClick);
}
HG_REGISTER(MatchScenarioReplayCanvas, UIElement)

MatchScenarioReplayCanvas::MatchScenarioReplayCanvas() : UIElement(UIIDs::kMatchScenarioReplay, UIType::Popup) {}

void MatchScenarioReplayCanvas::Show() {
  Owner().SetActive(true);
  _tryTitleTextField->SetText(_tryTitleText.Text());
  _tryDescriptionTextField->SetText(_tryDescriptionText.Text());
  _tryButtonTextField->SetText(_tryButtonText.Text());
  // Asked anew at each showing, because the ticket may have been used since the last one. Exactly
  // one of the two objects is switched on.
  const bool hasTicket = Service<IAdManager>()->CanGiveRewardWithTicket();
  _rewardTicketObject->SetActive(hasTicket);
  _rewardAdObject->SetActive(!hasTicket);
}

void MatchScenarioReplayCanvas::OnTryClick() {
  FootballScenarioManager* scenarios = &*_footballScenarioManager;
  // Both outcomes are bound to the scenario manager and not to this popup, which is hidden right
  // after the request. An offer that falls through ends in the same call as declining it.
  Service<IAdManager>()->ShowRewarded(Bind(scenarios, &FootballScenarioManager::OnScenarioReplayRequested),
                                      Bind(scenarios, &FootballScenarioManager::OnScenarioFail));
  Hide();
}

void MatchScenarioReplayCanvas::OnExitClick() {
  _footballScenarioManager->OnScenarioFail();
  Hide();
}

}  // namespace hg
