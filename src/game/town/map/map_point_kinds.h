#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/match/skip_to_match.h"
#include "game/town/map/map_point.h"
#include "game/ui/modal_hold.h"
#include "game/world/interaction/interaction.h"

namespace hg {

class TrainingData;

// Zooms the map in on its area, whose child points lie there, and out again.
class ParentMapPoint final : public MapPoint {
 public:
  static void Describe(Type<ParentMapPoint>& type);

  bool IsSelected() const override { return _isSelected; }
  void OnClickUp() override;

 private:
  std::shared_ptr<Sprite> IconSprite() const override { return _isSelected ? _exitSprite : MapPoint::IconSprite(); }

  std::shared_ptr<Sprite> _exitSprite;
  Handle<GameObject> _mapCamera;
  Handle<GameObject> _areaCamera;
  bool _isSelected = false;
};

// Offers to skip ahead to the player's next match, or says why he cannot play.
class StadiumMapPoint final : public MapPoint {
 public:
  static void Describe(Type<StadiumMapPoint>& type);

  void Initialize(MapManager& manager) override;
  // The stadium's own rules are those of the match; each hour only its caption may change.
  void CheckStatus() override { SetupVisuals(); }
  void OnClickUp() override;

 private:
  // On the day of his match, with the hour of its kick-off.
  std::string Caption() const override;

  SkipToMatchHandler _skipToMatchHandler;
};

// Why he cannot go to a match now (injured, no match within the week, still in the prologue), or nothing; the handler
// then remembers the match.
std::optional<std::string> MatchRefusal(SkipToMatchHandler& handler);

// The turnstiles of the stadium's forecourt: on his way in they offer the jump to kick-off, as the stadium's point on
// the map does.
class MatchGate final : public Component {
 public:
  static void Describe(Type<MatchGate>& type);

  void Interaction(Handle<IPlayerController> player, StationExit callback);

 private:
  SkipToMatchHandler _skipToMatchHandler;
  ModalHold _whileAsked;
  Scope _untilAnswered;
};

// Opens a panel of the training ground's drills right from the map, during which the map does not react. The shipped
// map has no such point: its training ground is a place of its own, whose pads open the same panels.
class TrainingPanelMapPoint : public MapPoint {
 protected:
  // Null, and nothing happens, when the map holds no such panel.
  template <class Panel>
  Handle<Panel> OpenPanel(std::string_view id);

 private:
  Scope _whilePanelIsOpen;
};

// Straight to the levels of one drill family.
class PracticeTypeMapPoint final : public TrainingPanelMapPoint {
 public:
  static void Describe(Type<PracticeTypeMapPoint>& type);
  void OnClickUp() override;

 private:
  std::shared_ptr<TrainingData> _training;
};

// To the choice of the four drill families.
class TrainingMapPoint final : public TrainingPanelMapPoint {
 public:
  static void Describe(Type<TrainingMapPoint>& type);
  void OnClickUp() override;

 private:
  std::shared_ptr<TrainingData> _shooting;
  std::shared_ptr<TrainingData> _positioning;
  std::shared_ptr<TrainingData> _dribbling;
  std::shared_ptr<TrainingData> _technique;
};

}  // namespace hg
