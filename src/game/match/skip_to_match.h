#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "game/core/helpers/serializable_values.h"

namespace hg {

struct MatchCalendarEvent;

// Jumps the clock to the player's next kick-off. His needs do not decay on the way; each ends at a share of what it
// was. The stadium's map point holds one as a field.
class SkipToMatchHandler final : public Object {
 public:
  struct StatChangeData {
    static void Describe(Type<StatChangeData>& type);

    SerializableType statType;
    float minValue = 0;
  };

  static void Describe(Type<SkipToMatchHandler>& type);

  // The map's points are switched off while the offer is open.
  void Initialize(std::function<void(bool)> toggleMapPoints) { _toggleMapPoints = std::move(toggleMapPoints); }
  // Looks a week ahead, and remembers the match for the offer.
  bool AreThereAnyMatchEvents();
  // The day and hour of the remembered match's kick-off.
  std::string KickOffText() const;
  void SkipMatch();
  void GoToNormalMatchAccept();
  void GoToNormalMatchReject();

  std::vector<StatChangeData> statChangeData;
  float rate = 1;

 private:
  void ApplyPlan(float skipMinutes) const;

  std::shared_ptr<MatchCalendarEvent> _matchCalendarEvent;
  std::function<void(bool)> _toggleMapPoints = [](bool) {};
};

}  // namespace hg
