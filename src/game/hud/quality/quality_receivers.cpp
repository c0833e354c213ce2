// Components that switch content with the quality level. Only content names them.

#include "engine/reflect/type.h"
#include "engine/render/lighting.h"
#include "engine/scene/wired_event.h"
#include "game/hud/quality/quality_resolver.h"

namespace hg {
namespace {

// Guards the lookups by level below. Their tables hold three entries in the order low, medium,
// high, so the known levels have to be 0, 1 and 2.
bool IsKnownLevel(int level) {
  return level >= Presets::kLowLevel && level <= Presets::kHighLevel;
}

// Hears the level when it is enabled, and each change until it is disabled.
class BaseQualityChangeReceiver : public Component {
  // Called on every enabling as well as on a change, so an override has to bear being given the
  // same level again.
  virtual void OnQualityChanged(int qualityLevel) = 0;

  void OnEnable() override {
    // Changes made while the component was disabled were not heard, so it catches up with the
    // current level before it listens for new ones.
    OnQualityChanged(QualityResolver::GetLevel());
    QualityResolver::QualityChanged().Subscribe(this, &BaseQualityChangeReceiver::OnQualityChanged);
  }
  void OnDisable() override { QualityResolver::QualityChanged().Unsubscribe(this); }
};
HG_REGISTER(BaseQualityChangeReceiver, Component)

class QualityChangeReceiverComponent final : public BaseQualityChangeReceiver {
 public:
  static void Describe(Type<QualityChangeReceiverComponent>& type) {
    using Receiver = QualityChangeReceiverComponent;
    type.Field("onQualityChanged", &Receiver::_changed).Field("onQualityChangedWithLevel", &Receiver::_withLevel);
    type.Field("onQualityChangedIntoLow", &Receiver::_intoLow)
        .Field("onQualityChangedIntoMedium", &Receiver::_intoMedium)
        .Field("onQualityChangedIntoHigh", &Receiver::_intoHigh);
  }

 private:
  void OnQualityChanged(int qualityLevel) override {
    // The two general events fire for any level, even an unknown one, and before the event of the
    // level itself. Listeners of the second must therefore expect numbers outside low to high.
    _changed.Raise();
    _withLevel.Raise(qualityLevel);
    if (IsKnownLevel(qualityLevel)) {
      // Holds pointers so that the member events themselves are raised and not copies of them.
      const std::array byLevel = {&_intoLow, &_intoMedium, &_intoHigh};
      byLevel[qualityLevel]->Raise();
    }
  }

  WiredEvent<> _changed;
  WiredEvent<int> _withLevel;
  WiredEvent<> _intoLow;
  WiredEvent<> _intoMedium;
  WiredEvent<> _intoHigh;
};
HG_REGISTER(QualityChangeReceiverComponent, BaseQualityChangeReceiver)

class QualityChangeReceiverForVolume final : public BaseQualityChangeReceiver {
 public:
  static void Describe(Type<QualityChangeReceiverForVolume>& type) {
    using Receiver = QualityChangeReceiverForVolume;
    type.Field("enableOnLow", &Receiver::_enableOnLow).Field("enableOnMedium", &Receiver::_enableOnMedium);
    type.Field("enableOnHigh", &Receiver::_enableOnHigh).Field("volumes", &Receiver::_volumes);
  }

 private:
  void OnQualityChanged(int qualityLevel) override {
    // The same flag goes to every volume in the list. An unknown level leaves the volumes as they
    // are and logs one warning for each, so an empty list logs nothing.
    const std::array byLevel = {_enableOnLow, _enableOnMedium, _enableOnHigh};
    for (const Handle<PostProcessVolume>& volume : _volumes) {
      if (IsKnownLevel(qualityLevel)) {
        volume->SetEnabled(byLevel[qualityLevel]);
      } else {
        LogWarning("Unknown quality level: {}. Volume will not be modified.", qualityLevel);
      }
    }
  }

  // Unless the content says otherwise, the volumes are on at the high level only.
  bool _enableOnLow = false;
  bool _enableOnMedium = false;
  bool _enableOnHigh = true;
  std::vector<Handle<PostProcessVolume>> _volumes;
};
HG_REGISTER(QualityChangeReceiverForVolume, BaseQualityChangeReceiver)

// Thins out or fills a crowd of background people.
struct INpcQualityStrategy {
  virtual ~INpcQualityStrategy() = default;
  // A strategy is const: it changes the objects it points to and keeps no record of what they were
  // before.
  virtual void ApplyQualitySettings() const = 0;
};
HG_REGISTER(INpcQualityStrategy)

struct NpcParentStrategy : INpcQualityStrategy {
  static void Describe(Type<NpcParentStrategy>& type) { type.Field("parent", &NpcParentStrategy::parent); }

  virtual void ApplyTo(GameObject& crowd) const = 0;
  // The check for a parent is made here once, and final keeps derived strategies from going round
  // it. They supply only ApplyTo, which can rely on a crowd that exists.
  void ApplyQualitySettings() const final {
    if (parent) {
      ApplyTo(*parent);
    } else {
      LogWarning("Parent transform is not assigned in {}.", TypeNameOf(*this));
    }
  }

  Handle<GameObject> parent;
};
HG_REGISTER(NpcParentStrategy, INpcQualityStrategy)

struct OpenNpcParentQualityStrategy final : NpcParentStrategy {
  // Acts on the parent alone. Children that the counting strategy switched off are not switched on
  // one by one here.
  void ApplyTo(GameObject& crowd) const override { crowd.SetActive(true); }
};
HG_REGISTER(OpenNpcParentQualityStrategy, NpcParentStrategy)

struct CloseNpcParentQualityStrategy final : NpcParentStrategy {
  void ApplyTo(GameObject& crowd) const override { crowd.SetActive(false); }
};
HG_REGISTER(CloseNpcParentQualityStrategy, NpcParentStrategy)

// Shows only the last `count` children.
struct OpenNpcWithCountUnderParentQualityStrategy final : NpcParentStrategy {
  static void Describe(Type<OpenNpcWithCountUnderParentQualityStrategy>& type) {
    type.Field("count", &OpenNpcWithCountUnderParentQualityStrategy::count);
  }

  void ApplyTo(GameObject& crowd) const override {
    // The smaller number is zero or less when the count is not positive or the parent has no
    // children. The crowd then stays as it is, so a count of 0 does not hide it.
    if (std::min(count, crowd.ChildCount()) <= 0) {
      LogWarning("No children to remove in {}.", TypeNameOf(*this));
      return;
    }
    for (int i = 0; i < crowd.ChildCount(); ++i) {
      // With 5 children and a count of 2 the limit is 3: children 3 and 4 are shown, 0 to 2
      // hidden. A count of 8 gives a limit of -3, so all are shown. Every child is set either way,
      // which also undoes an earlier, different count.
      crowd.Child(i).SetActive(i >= crowd.ChildCount() - count);
    }
  }

  int count = 0;
};
HG_REGISTER(OpenNpcWithCountUnderParentQualityStrategy, NpcParentStrategy)

struct NpcArrayStrategy : INpcQualityStrategy {
  static void Describe(Type<NpcArrayStrategy>& type) { type.Field("npcs", &NpcArrayStrategy::npcs); }

  // An empty list is worth a warning, but an empty entry is passed over in silence, so that one
  // person who is gone does not keep the rest from being switched.
  void SetAllActive(bool active) const {
    if (npcs.empty()) {
      LogWarning("NPC array is not assigned or empty in {}.", TypeNameOf(*this));
    }
    for (const Handle<GameObject>& npc : npcs) {
      if (npc) {
        npc->SetActive(active);
      }
    }
  }

  std::vector<Handle<GameObject>> npcs;
};
HG_REGISTER(NpcArrayStrategy, INpcQualityStrategy)

struct OpenNpcInArrayStrategy final : NpcArrayStrategy {
  void ApplyQualitySettings() const override { SetAllActive(true); }
};
HG_REGISTER(OpenNpcInArrayStrategy, NpcArrayStrategy)

struct CloseNpcInArrayStrategy final : NpcArrayStrategy {
  void ApplyQualitySettings() const override { SetAllActive(false); }
};
HG_REGISTER(CloseNpcInArrayStrategy, NpcArrayStrategy)

class QualityChangeReceiverForNpc final : public BaseQualityChangeReceiver {
 public:
  static void Describe(Type<QualityChangeReceiverForNpc>& type) {
    type.Field("lowQualityStrategies", &QualityChangeReceiverForNpc::_low)
        .Field("mediumQualityStrategies", &QualityChangeReceiverForNpc::_medium)
        .Field("highQualityStrategies", &QualityChangeReceiverForNpc::_high);
  }

 private:
  using Strategies = std::vector<std::shared_ptr<INpcQualityStrategy>>;

  // Runs only the new level's strategies, in list order, and nothing undoes those of the level
  // before. If the low list closes a crowd, the medium and high lists each have to open it again.
  // Where two strategies in a list touch the same object, the later one wins.
  void OnQualityChanged(int qualityLevel) override {
    if (!IsKnownLevel(qualityLevel)) {
      LogWarning("Unknown quality level: {}. No strategies applied.", qualityLevel);
      return;
    }
    // Pointers spare a copy of the three lists at each change.
    const std::array byLevel = {&_low, &_medium, &_high};
    for (const std::shared_ptr<INpcQualityStrategy>& strategy : *byLevel[qualityLevel]) {
      // An entry with no strategy chosen is skipped, and the rest of the list still runs.
      if (strategy) {
        strategy->ApplyQualitySettings();
      }
    }
  }

  Strategies _low;
  Strategies _medium;
  Strategies _high;
};
HG_REGISTER(QualityChangeReceiverForNpc, BaseQualityChangeReceiver)

}  // namespace
}  // namespace hg
