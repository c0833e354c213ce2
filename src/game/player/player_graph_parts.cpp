// What behaviour graphs and dialogue trees can use of the player.

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/graph/dialogue_tree.h"
#include "engine/graph/tasks.h"
#include "engine/render/sprite.h"
#include "game/player/player_system.h"

namespace hg {

// Lets a graph branch on whether the player can pay an amount. The amount is read anew at each
// check and compared with the base money, so having exactly that amount passes.
class CheckForMoneyAmountTask final : public ConditionTask {
 public:
  static void Describe(Type<CheckForMoneyAmountTask>& type) {
    type.Field("moneyAmount", &CheckForMoneyAmountTask::_moneyAmount).Shorthand();
  }

 private:
  bool OnCheck() override { return PlayerExchange().HasMoney(Get(_moneyAmount)); }

  Param<float> _moneyAmount;
};
HG_REGISTER(CheckForMoneyAmountTask, ConditionTask)

// The player as a speaker: under his own name once he has one.
class PlayerDialogUser final : public Asset, public IDialogueActor {
 public:
  static void Describe(Type<PlayerDialogUser>& type) {
    type.Field("name", &PlayerDialogUser::_name).Field("portrait", &PlayerDialogUser::_portrait);
    type.Field("color", &PlayerDialogUser::_color);
  }

  std::string ActorName() const override {
    const std::string& ownName = PlayerStat<NameStat>().BaseValue();
    // Trimming serves the test only: a name made of spaces falls back to the asset's name, while a
    // real name is returned with its spaces as entered.
    return Trim(ownName).empty() ? _name : ownName;
  }
  std::shared_ptr<Sprite> ActorPortrait() const override { return _portrait; }
  Color DialogueColor() const override { return _color; }
  // The asset stores no position and answers with the origin, so this does not tell where the
  // player stands.
  Vec3 DialoguePosition() const override { return Vec3(0); }

 private:
  std::string _name;
  std::shared_ptr<Sprite> _portrait;
  Color _color = Color::White();
};
HG_REGISTER(PlayerDialogUser, Asset, IDialogueActor)

}  // namespace hg
