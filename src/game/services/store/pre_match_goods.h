#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/player/effects/effect.h"
#include "game/services/store/goods.h"

namespace hg {

class Sprite;
struct MatchRules;

// Something bought, step by step, before kick-off. Counts last for one stadium visit. The kinds that change the
// match itself are the match's own.
class PreMatchBase {
 public:
  static void Describe(Type<PreMatchBase>& type);
  virtual ~PreMatchBase() = default;

  void Initialize() { _count = 0; }
  // Whether it gives him something to do on the pitch, which a player who starts on the bench may not be on by then.
  virtual bool NeedsHimOnThePitch() const { return false; }
  virtual void PreMatchGive(MatchRules& /*rules*/) {}
  virtual void AfterMatchGive() {}

  int Count() const { return _count; }
  bool CanIncrease() const { return _count < std::ssize(Prices); }
  // Pays for the next step; what he cannot afford changes nothing.
  void IncreaseCount();
  // Refunds the last step.
  void DecreaseCount();

  std::shared_ptr<Sprite> Icon;
  // The term of its name; its description's is below it.
  std::string NameTerm() const { return "UIMobilePort/PreMatch/" + Title; }

  // The end of its terms, below "UIMobilePort/PreMatch/".
  std::string Title;
  std::string ValueText;
  std::vector<float> Prices;
  // Coin, Gem or Ticket; anything else is free.
  ProductBlockSubType SubType = ProductBlockSubType::Money;

 private:
  bool TryPay(float cost) const;

  int _count = 0;
};

using PreMatchList = std::vector<std::shared_ptr<PreMatchBase>>;

// Effects that last for the visit. They are won through offers, not bought.
class PreMatchModifierStat final : public PreMatchBase {
 public:
  static void Describe(Type<PreMatchModifierStat>& type);
  void PreMatchGive(MatchRules& rules) override;
  void AfterMatchGive() override;

  EffectList ModifierStatDatas;

 private:
  EffectList _given;
};

}  // namespace hg
