#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "game/core/data/records.h"

namespace hg {

// The best scores' ids, one for each drill level that the content holds, in the order of the families. The drills name
// them, since their levels are content that this layer does not read; without a source there are none.
using HighScoreIdSource = std::vector<std::string> (*)();
void SetHighScoreIdSource(HighScoreIdSource source);
std::vector<std::string> KnownHighScoreIds();

class PlayerHighScores final : public BaseAbstractData {
 public:
  static void Describe(Type<PlayerHighScores>& type);

  // Holds every known id at 0.
  PlayerHighScores();
  std::string RootID() const override { return RootIDs::kInGameGeneralData; }
  // A level added since the record was saved starts at 0; the scores it holds stay. Whether it added any.
  bool AddMissingIds();

  OrderedMap<std::string, float> HighScores;
};

class PlayerHighScoreController {
 public:
  explicit PlayerHighScoreController(std::shared_ptr<PlayerHighScores> scores) : _playerHighScores(std::move(scores)) {}

  // 0 for an unknown id.
  float GetHighScore(const std::string& id) const;
  // Replaces the score, better or not: only the drill knows which way is better. An unknown id is ignored.
  void RegisterScore(const std::string& id, float newScore);

  Event<> OnHighScoresUpdated;

 private:
  std::shared_ptr<PlayerHighScores> _playerHighScores;
};

class PlayerHighScoreManager final : public Object {
 public:
  PlayerHighScoreManager();

  PlayerHighScoreController& HighScoreController() { return _controller; }

 private:
  std::shared_ptr<PlayerHighScores> _playerHighScores;
  PlayerHighScoreController _controller;
};

}  // namespace hg
