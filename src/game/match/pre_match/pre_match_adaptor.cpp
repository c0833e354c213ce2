/*
 * Carries the player's boosts from the panel into the rules of the match. Init loads the list,
 * which has to happen before the panel is shown; the panel then changes the counts on these same
 * shared objects. Closing it applies the effects and hands control back to the caller. Effects won
 * through offers live in the watch-to-earn manager and are cleared there when the system is taken
 * down.
 */
#include "game/match/pre_match/pre_match_adaptor.h"

#include "engine/assets/assets.h"
#include "engine/reflect/type.h"
#include "game/football/match_rules/rule_generators.h"
#include "game/match/pre_match/pre_match_ui.h"
#include "game/match/stadium/match_engine_manager.h"
#include "game/services/watch_to_earn/watch_to_earn.h"

namespace hg {

void PreMatchAdaptor::Describe(Type<PreMatchAdaptor>& type) {
  type.Field("preMatchUI", &PreMatchAdaptor::_preMatchUI);
}
HG_REGISTER(PreMatchAdaptor, Component, IWorldSystemToGameWorld)

void PreMatchAdaptor::Init() {
  _boosts = LoadRequired<PreMatchCollection>("PreMatchCollection")->PreMatchDatas;
  for (const std::shared_ptr<PreMatchBase>& boost : _boosts) {
    boost->Initialize();
  }
}

void PreMatchAdaptor::ShowPreMatchUI(std::function<void()> onClosed) {
  _onClosed = std::move(onClosed);
  _preMatchUI->Show(MatchEngineManager::Current()->GetMatch(), _boosts, Bind(this, &PreMatchAdaptor::OnPanelClosed));
}

std::vector<std::shared_ptr<PreMatchModifierStat>> PreMatchAdaptor::GetActivePreMatchDatasOfWatchToEarn() {
  // Zero as the least count lets won effects through without a purchase, whereas GetPreMatchDatas
  // asks for a count of at least 1.
  return OfKind<PreMatchModifierStat>(Service<IWatchToEarnManager>()->GetPreMatchBases(), 0);
}

void PreMatchAdaptor::OnPanelClosed() {
  MatchRules& rules = MatchEngineManager::Current()->GetMatchData().MatchRules;
  for (const auto& effects : GetActivePreMatchDatasOfWatchToEarn()) {
    effects->PreMatchGive(rules);
  }
  // The boots and boosts he chose here count as his positioning had been this when the match was planned; the
  // chances bought come on top.
  ReplanPlayerScenarios(rules);
  for (const auto& chance : GetPreMatchDatas<PreMatchChance>()) {
    chance->PreMatchGive(rules);
  }
  // Comes last, so that whatever the caller starts finds the rules complete.
  _onClosed();
}

void PreMatchAdaptor::ApplyPreMatchFocus(const MatchScenarioData& matchScenarioData) const {
  if (const auto focus = GetPreMatchData<PreMatchFocus>()) {
    // Sets the sum and does not add to the current duration, so the bonus does not pile up: a
    // scenario of 2 with an extra 1.5 gives 3.5 each time.
    SlowMotionService::SetDuration(matchScenarioData.ScenarioData->SlowMotionDuration + focus->ExtraTime);
  }
}

void PreMatchAdaptor::DeconstructSystem() {
  // The effects are looked up in the manager that is reset below, so they get their closing call
  // first.
  for (const auto& effects : GetActivePreMatchDatasOfWatchToEarn()) {
    effects->AfterMatchGive();
  }
  Service<IWatchToEarnManager>()->ResetPreMatchBases();
}

}  // namespace hg
