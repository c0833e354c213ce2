/*
 * Keeps one score for each drill level in a saved record. The ids come from a source function that
 * the drills set. The record takes them in at 0, the controller reads and replaces the scores of
 * ids it holds, and the manager joins the two, so that each registered score updates the record.
 */
#include "game/drill_records/high_scores.h"

#include "engine/reflect/type.h"
#include "game/core/data/data_manager.h"

namespace hg {
namespace {

// Far above any drill's score.
constexpr double kHighestScore = 1e9;

HighScoreIdSource gHighScoreIdSource = nullptr;

}  // namespace

void SetHighScoreIdSource(HighScoreIdSource source) {
  gHighScoreIdSource = source;
}

std::vector<std::string> KnownHighScoreIds() {
  return gHighScoreIdSource ? gHighScoreIdSource() : std::vector<std::string>();
}

void PlayerHighScores::Describe(Type<PlayerHighScores>& type) {
  // A score or a time: never below nothing.
  type.Field("HighScores", &PlayerHighScores::HighScores).Within(0, kHighestScore);
  type.Property("Id", [](const PlayerHighScores&) { return std::string("PlayerHighScores"); });
}
HG_REGISTER(PlayerHighScores, BaseAbstractData)

PlayerHighScores::PlayerHighScores() {
  AddMissingIds();
}

bool PlayerHighScores::AddMissingIds() {
  bool added = false;
  for (const std::string& id : KnownHighScoreIds()) {
    // Only adds: a score already there keeps its value, and an id that the source no longer names
    // stays.
    if (!HighScores.Find(id)) {
      HighScores[id] = 0;
      added = true;
    }
  }
  return added;
}

float PlayerHighScoreController::GetHighScore(const std::string& id) const {
  const float* score = _playerHighScores->HighScores.Find(id);
  return score ? *score : 0;
}

void PlayerHighScoreController::RegisterScore(const std::string& id, float newScore) {
  if (float* score = _playerHighScores->HighScores.Find(id)) {
    *score = newScore;
    OnHighScoresUpdated.Raise();
  }
}

PlayerHighScoreManager::PlayerHighScoreManager()
    : _playerHighScores(Service<IDataManager>()->GetOrCreateData<PlayerHighScores>()), _controller(_playerHighScores) {
  // RegisterScore itself only changes the value in the map; this passes the change on to the
  // record.
  _controller.OnHighScoresUpdated.Subscribe(_playerHighScores.get(), &PlayerHighScores::UpdateSelf);
  // A loaded record may be older than the content. One that lacks nothing is not updated.
  if (_playerHighScores->AddMissingIds()) {
    _playerHighScores->UpdateSelf();
  }
}

}  // namespace hg
