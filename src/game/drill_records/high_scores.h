#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "game/core/data/records.h"

namespace hg {

// One id for each level of each drill.
inline constexpr std::array kPlayerTrainingHighScoreIDs = {
    "DribblingLevel1HighScore",   "DribblingLevel2HighScore",   "DribblingLevel3HighScore",
    "DribblingLevel4HighScore",   "PositioningLevel1HighScore", "PositioningLevel2HighScore",
    "PositioningLevel3HighScore", "PositioningLevel4HighScore", "ShootingLevel1HighScore",
    "ShootingLevel2HighScore",    "ShootingLevel3HighScore",    "ShootingLevel4HighScore",
    "TechniqueLevel1HighScore",   "TechniqueLevel2HighScore",   "TechniqueLevel3HighScore",
    "TechniqueLevel4HighScore"};

class PlayerHighScores final : public BaseAbstractData {
 public:
  static void Describe(Type<PlayerHighScores>& type);

  PlayerHighScores();
  std::string RootID() const override { return RootIDs::kInGameGeneralData; }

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
