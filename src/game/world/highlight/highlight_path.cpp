/*
 * Keeps a line drawn along the nav mesh from the player, or another wired object, to this one.
 * While active, HighlightPath checks both ends at intervals and calls DrawPath only when one has
 * moved; that fills the line renderer's points and raises `_pathDrawn`. HighlighPathParticle takes
 * a line of this kind and turns it into a particle path and an emission rate.
 */
#include "game/world/highlight/highlight_path.h"

#include "engine/base/time.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/reflect/type.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "game/player/player_system.h"
#include "game/world/player/player_interface.h"

namespace hg {
namespace {

bool IsSamePlace(Vec3 a, Vec3 b) {
  // Compares squared lengths, which saves a root: 1e-10 stands for a distance of 0.00001.
  return glm::dot(a - b, a - b) < 1e-10f;
}

Vec3 OnNavMesh(Vec3 position) {
  constexpr float kSearchDistance = 2;
  // With no nav mesh within 2 units the position is used as it is.
  return Navigation::SamplePosition(position, kSearchDistance).value_or(position);
}

}  // namespace

void HighlightPath::Describe(Type<HighlightPath>& type) {
  using Self = HighlightPath;
  type.Field("from", &Self::_from).Field("pathUpdateInterval", &Self::_pathUpdateInterval);
  type.Field("pathDrawn", &Self::_pathDrawn);
  type.Method("Activate", &Self::Activate).Method("Deactivate", &Self::Deactivate).Method("DrawPath", &Self::DrawPath);
}
HG_REGISTER(HighlightPath, Component)

LineRenderer& HighlightPath::Lr() const {
  return *GetComponent<LineRenderer>();
}

void HighlightPath::Activate() {
  Lr().SetEnabled(true);
  _isActive = true;
  // A source that is already set is kept; the player is only the fallback.
  if (!_from) {
    FindPlayer();
  }
}

void HighlightPath::Deactivate() {
  _isActive = false;
  Lr().SetEnabled(false);
}

void HighlightPath::FindPlayer() {
  if (const Handle<IPlayerController> player = PlayerSystem().GetPlayerController()) {
    _from = &player->GetSceneObject();
  }
}

void HighlightPath::OnLateUpdate() {
  if (!_isActive) {
    return;
  }
  _pathUpdateTimer += Time::Delta();
  // With 0.03 s frames and an interval of 0.2 s, the sum is 0.18 after six frames and 0.21 after
  // the seventh, which passes. The excess is dropped.
  if (_pathUpdateTimer < _pathUpdateInterval) {
    return;
  }
  _pathUpdateTimer = 0;
  // Tried again here, since there may have been no player yet at activation.
  if (!_from) {
    FindPlayer();
  }
  if (!_from) {
    return;
  }
  if (!_lastEnds || !IsSamePlace(_lastEnds->first, _from->Position()) ||
      !IsSamePlace(_lastEnds->second, Owner().Position())) {
    DrawPath();
  }
}

void HighlightPath::DrawPath() {
  // Needs `_from` to be set; OnLateUpdate makes sure of that before it calls.
  const Vec3 player = _from->Position();
  const Vec3 end = OnNavMesh(Owner().Position());
  // Noted before the search, so that a failed one is not repeated until an end moves. These are
  // the raw positions, the same ones that OnLateUpdate compares.
  _lastEnds = {player, Owner().Position()};
  if (!Navigation::CalculatePath(OnNavMesh(player), end, _corners)) {
    return;
  }
  std::vector<Vec3>& points = Lr().points;
  // Replaces the old points with one straight above or below the player, at the height of the
  // path's end: a player at (1, 5, 2) and an end at height 0 give (1, 0, 2).
  points.assign(1, {player.x, end.y, player.z});
  points.insert(points.end(), _corners.begin(), _corners.end());
  _pathDrawn.Raise();
}

void HighlighPathParticle::Describe(Type<HighlighPathParticle>& type) {
  using Self = HighlighPathParticle;
  type.Field("baseEmission", &Self::_baseEmission).Field("lr", &Self::_lr);
  type.Method("Initialize", &Self::Initialize).Method("UpdateParticle", &Self::UpdateParticle);
}
HG_REGISTER(HighlighPathParticle, Component)

void HighlighPathParticle::UpdateParticle() {
  ParticleSystem& particles = *GetComponent<ParticleSystem>();
  particles.path = _lr->WorldPoints();
  for (Vec3& point : particles.path) {
    // The path is kept in this object's own space, while the line delivers world points.
    point = Owner().InverseTransformPoint(point);
  }
  // At the default of 5, a line of 4 m emits 20 particles a second, so the density stays the same
  // at any length.
  particles.rate = _baseEmission * GetLineLength();
}

float HighlighPathParticle::GetLineLength() const {
  float length = 0;
  for (std::size_t i = 1; _lr && i < _lr->points.size(); ++i) {
    length += glm::distance(_lr->points[i - 1], _lr->points[i]);
  }
  return length;
}

}  // namespace hg
