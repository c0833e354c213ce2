#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "game/match/pre_match/boosts.h"
#include "game/world/setup/game_world.h"

namespace hg {

class PreMatchUI;
struct MatchScenarioData;

// Offers the boosts before kick-off, and puts those that were bought or won into effect.
class PreMatchAdaptor final : public Component, public IWorldSystemToGameWorld {
 public:
  static void Describe(Type<PreMatchAdaptor>& type);

  void Init() override;
  void ConstructSystem() override {}
  void DeconstructSystem() override;

  void ShowPreMatchUI(std::function<void()> onClosed);
  // After the scenario manager has taken the scenario.
  void ApplyPreMatchFocus(const MatchScenarioData& matchScenarioData) const;

  // The effects won through offers since the last match.
  static std::vector<std::shared_ptr<PreMatchModifierStat>> GetActivePreMatchDatasOfWatchToEarn();
  // The boosts of a kind that were bought for this match.
  template <class T>
  std::vector<std::shared_ptr<T>> GetPreMatchDatas() const {
    return OfKind<T>(_boosts, 1);
  }
  template <class T>
  std::shared_ptr<T> GetPreMatchData() const {
    const std::vector<std::shared_ptr<T>> bought = GetPreMatchDatas<T>();
    return bought.empty() ? nullptr : bought.front();
  }

 private:
  template <class T>
  static std::vector<std::shared_ptr<T>> OfKind(const PreMatchList& boosts, int leastCount) {
    std::vector<std::shared_ptr<T>> found;
    for (const std::shared_ptr<PreMatchBase>& boost : boosts) {
      if (auto typed = std::dynamic_pointer_cast<T>(boost); typed && boost->Count() >= leastCount) {
        found.push_back(std::move(typed));
      }
    }
    return found;
  }

  void OnPanelClosed();

  Handle<PreMatchUI> _preMatchUI;
  PreMatchList _boosts;
  std::function<void()> _onClosed;
};

}  // namespace hg
