// Lock rules of dialogue branches that look at the relationship of the NPC the dialogue belongs to.
#include "engine/reflect/type.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_data.h"
#include "game/people/npc_dialog.h"
#include "game/player/requirements/requirement_kinds.h"

namespace hg {
namespace {

// Fails while its branch has no NPC to read.
class NpcCheckStrategy : public RequirementCheckStrategy, public ISpeakerRule {
 public:
  void SetDialogController(DialogController* controller) override {
    // Only an NPC's dialogue controller is taken; for any other kind the cast gives null and the
    // stored one stays as it was.
    if (auto* npc = dynamic_cast<NPCDialogController*>(controller)) {
      _controller = npc;
    }
  }
  bool Check() const override {
    // The links are tested from left to right, so a missing controller or NPC gives false before
    // anything is dereferenced. The social data is read anew at each check, so a changed
    // relationship counts at once.
    return _controller && _controller->NpcController && Passes(_controller->NpcController->GetNPCData().SocialData);
  }

 protected:
  // Called only from Check, once an NPC is known, so the derived rules need no null checks of
  // their own.
  virtual bool Passes(const SocialData& social) const = 0;

 private:
  Handle<NPCDialogController> _controller;
};
HG_REGISTER(NpcCheckStrategy, RequirementCheckStrategy, ISpeakerRule)

class CheckHasMetNpcStrategy final : public NpcCheckStrategy {
 public:
  static void Describe(Type<CheckHasMetNpcStrategy>& type) {
    type.Field("TargetValue", &CheckHasMetNpcStrategy::_targetValue);
  }

 private:
  // Compares for equality, so a target of false passes only while they have not met.
  bool Passes(const SocialData& social) const override { return social.HasMet == _targetValue; }

  bool _targetValue = true;
};
HG_REGISTER(CheckHasMetNpcStrategy, NpcCheckStrategy)

class CheckSocialScoreNpcStrategy final : public NpcCheckStrategy {
 public:
  static void Describe(Type<CheckSocialScoreNpcStrategy>& type) {
    type.Field("TargetValue", &CheckSocialScoreNpcStrategy::_targetValue);
    type.Field("CheckType", &CheckSocialScoreNpcStrategy::_checkType);
  }

 private:
  bool Passes(const SocialData& social) const override {
    // The default is an exact comparison with 0; a rule about a minimum or maximum score has to
    // set CheckType as well.
    return CompareData(social.SocialScore, _checkType, _targetValue);
  }

  float _targetValue = 0;
  DataComparison _checkType = DataComparison::EqualTo;
};
HG_REGISTER(CheckSocialScoreNpcStrategy, NpcCheckStrategy)

class CheckSocialTagNpcStrategy final : public NpcCheckStrategy {
 public:
  static void Describe(Type<CheckSocialTagNpcStrategy>& type) {
    type.Field("TargetTag", &CheckSocialTagNpcStrategy::_targetTag);
  }

 private:
  bool Passes(const SocialData& social) const override { return social.HasTag(_targetTag); }

  std::string _targetTag;
};
HG_REGISTER(CheckSocialTagNpcStrategy, NpcCheckStrategy)

class CheckSocialTitleNpcStrategy final : public NpcCheckStrategy {
 public:
  static void Describe(Type<CheckSocialTitleNpcStrategy>& type) {
    type.Field("TargetTitle", &CheckSocialTitleNpcStrategy::_targetTitle);
    type.Field("CheckType", &CheckSocialTitleNpcStrategy::_checkType);
  }

 private:
  bool Passes(const SocialData& social) const override {
    // Titles are compared by their numeric enum values, so ordered comparisons depend on the order
    // of SocialTitleType. Reordering that enum would change which branches open.
    return CompareData(static_cast<float>(social.CurrentSocialTitle), _checkType, static_cast<float>(_targetTitle));
  }

  SocialTitleType _targetTitle = SocialTitleType::Notr;
  DataComparison _checkType = DataComparison::EqualTo;
};
HG_REGISTER(CheckSocialTitleNpcStrategy, NpcCheckStrategy)

}  // namespace
}  // namespace hg
