#pragma once

#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "game/core/data/records.h"

// The quota of free conversations, shared by all the townspeople, and what each NPC remembers of them.
namespace hg {

struct AIDialogHistoryEntry {
  static void Describe(Type<AIDialogHistoryEntry>& type);

  std::string Role;
  std::string Content;
};

// The summaries of an NPC's past conversations, in the order they were had. Never trimmed.
struct AIDialogHistory {
  static void Describe(Type<AIDialogHistory>& type);

  void Add(std::string role, std::string message) { History.push_back({std::move(role), std::move(message)}); }

  std::vector<AIDialogHistoryEntry> History;
};

class NpcAIDialogData final : public BaseAbstractData {
 public:
  static constexpr char kRootId[] = "AIDialogData";
  static void Describe(Type<NpcAIDialogData>& type);
  std::string RootID() const override { return kRootId; }

  // Of real time.
  DateTime LastIncreaseTime;
  // An empty quota is left out of the file, so a missing member reads as 0; a new career's record is given 7.
  int RemainingCount = 0;
};

// A career root of its own, written whenever the quota changes.
class AIDialogData final : public GameData {
 public:
  AIDialogData() : GameData(NpcAIDialogData::kRootId, SavePlace::Career) {}
  Task<> FillFirstData() override;
};

// Seven conversations' worth of answers, one back for every 30 seconds of real time.
namespace AIDialogSettings {

inline constexpr int kMaxAIDialogCount = 7;
inline constexpr int kIncreaseSeconds = 30;

NpcAIDialogData& GetNpcAIDialogData();
// Brings the quota up to date, and saves when it changed.
void HandleRemainingDialogCount();
void DecrementRemainingCount();
// Seconds until the next unit comes back; 0 for a full quota.
int SecondsToNextUnit();

}  // namespace AIDialogSettings

}  // namespace hg
