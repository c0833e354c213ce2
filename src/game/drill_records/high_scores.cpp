#include "game/drill_records/high_scores.h"

#include "engine/reflect/type.h"
#include "game/core/data/data_manager.h"

namespace hg {

void PlayerHighScores::Describe(Type<PlayerHighScores>& type) {
  type.Field("HighScores", &PlayerHighScores::HighScores);
  type.Property("Id", [](const PlayerHighScores&) { return std::string("PlayerHighScores"); });
}
HG_REGISTER(PlayerHighScores, BaseAbstractData)

PlayerHighScores::PlayerHighScores() {
  for (const char* id : kPlayerTrainingHighScoreIDs) {
    HighScores[id] = 0;
  }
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
  _controller.OnHighScoresUpdated.Subscribe(_playerHighScores.get(), &PlayerHighScores::UpdateSelf);
}

}  // namespace hg
