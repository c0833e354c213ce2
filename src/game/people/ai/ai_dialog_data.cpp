/*
 * Keeps the shared quota of free conversations as one saved record and refills it from the clock.
 * Nothing ticks in the background: HandleRemainingDialogCount works out the units earned since
 * LastIncreaseTime when it is called, so it has to run before the count is relied on.
 * DecrementRemainingCount takes a unit, and both save what they change.
 */
#include "game/people/ai/ai_dialog_data.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "game/core/data/data_manager.h"
#include "game/core/services.h"

namespace hg {

void AIDialogHistoryEntry::Describe(Type<AIDialogHistoryEntry>& type) {
  type.Field("Role", &AIDialogHistoryEntry::Role).Field("Content", &AIDialogHistoryEntry::Content);
}
HG_REGISTER(AIDialogHistoryEntry)

void AIDialogHistory::Describe(Type<AIDialogHistory>& type) {
  type.Field("History", &AIDialogHistory::History);
}
HG_REGISTER(AIDialogHistory)

void NpcAIDialogData::Describe(Type<NpcAIDialogData>& type) {
  type.Field("LastIncreaseTime", &NpcAIDialogData::LastIncreaseTime);
  type.Field("RemainingCount", &NpcAIDialogData::RemainingCount).Within(0, AIDialogSettings::kMaxAIDialogCount);
}
HG_REGISTER(NpcAIDialogData, BaseAbstractData)
HG_REGISTER(AIDialogData, GameData)

namespace {

// The caller may keep just a reference, so the record has to be held by its registration once this
// pointer is gone.
std::shared_ptr<NpcAIDialogData> MakeFirstRecord() {
  auto first = std::make_shared<NpcAIDialogData>();
  first->LastIncreaseTime = Time::UtcNow();
  first->RemainingCount = AIDialogSettings::kMaxAIDialogCount;
  first->RegisterSelf();
  first->UpdateSelf();
  return first;
}

}  // namespace

Task<> AIDialogData::FillFirstData() {
  MakeFirstRecord();
  return {};
}

namespace AIDialogSettings {
namespace {

void Save(NpcAIDialogData& data) {
  data.UpdateSelf();
  Service<IDataManager>()->SaveData(NpcAIDialogData::kRootId);
}

}  // namespace

NpcAIDialogData& GetNpcAIDialogData() {
  const std::shared_ptr<NpcAIDialogData> saved =
      Service<IDataManager>()->GetData<NpcAIDialogData>(NpcAIDialogData::kRootId);
  return saved ? *saved : *MakeFirstRecord();
}

// A full quota restarts its clock at every check; part of an interval already passed carries over.
void HandleRemainingDialogCount() {
  NpcAIDialogData& data = GetNpcAIDialogData();
  const DateTime now = Time::UtcNow();
  if (data.RemainingCount >= kMaxAIDialogCount) {
    data.RemainingCount = kMaxAIDialogCount;
    data.LastIncreaseTime = now;
    Save(data);
    return;
  }
  const double ratio = (now - data.LastIncreaseTime).TotalSeconds() / kIncreaseSeconds;
  // With 2 left and 75 seconds gone, the ratio is 2.5 and 2 units come back, making 4; the clock
  // is set 15 seconds into the past to keep the half. A clock that was turned back gives a
  // negative number and changes nothing.
  const int units = static_cast<int>(std::floor(static_cast<float>(ratio)));
  if (units < 1) {
    return;
  }
  const int sum = data.RemainingCount + units;
  data.RemainingCount = std::min(sum, kMaxAIDialogCount);
  data.LastIncreaseTime =
      sum < kMaxAIDialogCount ? now - TimeSpan::FromSeconds(kIncreaseSeconds * (ratio - units)) : now;
  Save(data);
}

void DecrementRemainingCount() {
  NpcAIDialogData& data = GetNpcAIDialogData();
  // Leaving a full quota starts the clock, so the first unit returns a whole interval after its
  // use.
  if (data.RemainingCount >= kMaxAIDialogCount) {
    data.LastIncreaseTime = Time::UtcNow();
  }
  // There is no floor here; callers check that a unit is left before they ask for an answer.
  --data.RemainingCount;
  Save(data);
}

int SecondsToNextUnit() {
  const NpcAIDialogData& data = GetNpcAIDialogData();
  if (data.RemainingCount >= kMaxAIDialogCount) {
    return 0;
  }
  const double left = kIncreaseSeconds - (Time::UtcNow() - data.LastIncreaseTime).TotalSeconds();
  // Rounded up, so 17.7 seconds show as 18, and held at 0 when a unit is due but not yet credited.
  return std::max(0, static_cast<int>(std::ceil(left)));
}

}  // namespace AIDialogSettings
}  // namespace hg
