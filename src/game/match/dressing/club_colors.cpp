// Scenery in the colours of the player's club. Only content names these components.

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "game/football/football_system.h"
#include "game/football/records/team.h"

namespace hg {

// Dresses a group of flags, about half of them with the crest, or paints walls. Left without lists, it takes the
// renderers and animators at and below its object.
class StadiumFlagChanger final : public Component {
 public:
  // The strings are the names under which content sets these fields, so renaming one here cuts it
  // off from the scenes that use it.
  static void Describe(Type<StadiumFlagChanger>& type) {
    type.Field("stadiumInsideWall", &StadiumFlagChanger::_stadiumInsideWall)
        .Field("renderers", &StadiumFlagChanger::_renderers)
        .Field("animators", &StadiumFlagChanger::_animators)
        .Field("randomTimeRange", &StadiumFlagChanger::_randomTimeRange)
        .Field("textureTransparent", &StadiumFlagChanger::_textureTransparent);
  }

 private:
  static constexpr const char* kAnimationFlagWave = "Take 001";

  // Collects the targets, looks up the club, then either paints walls at once or dresses flags
  // when the crest arrives.
  void OnStart() override {
    // Only an empty renderer list starts the search. It then replaces the animator list too, even
    // one that content had filled.
    if (_renderers.empty()) {
      _renderers = Owner().GetComponentsInChildren<Renderer>();
      _animators = Owner().GetComponentsInChildren<Animator>();
    }
    const std::shared_ptr<TeamData> team = PlayerTeam();
    // Without a team nothing is coloured and no wave is started.
    if (!team) {
      return;
    }
    const TeamVisualData& visuals = team->VisualData;
    const auto& kit = visuals.Uniform.Color;
    const Color first = kit.empty() ? visuals.Color : kit.front();
    // Walls need one colour and no crest, so this branch ends before the crest request and the
    // animators.
    if (_stadiumInsideWall) {
      SetColorWallTeamColor(first);
      return;
    }
    // The index is held to the last colour: a kit of one gives min(1, 0) = 0, so both colours
    // match, and a kit of three gives 1. The empty check has to come first, because size() - 1
    // wraps around at zero.
    const Color second = kit.empty() ? visuals.NumberColor : kit[std::min<std::size_t>(1, kit.size() - 1)];
    // Both colours are copied into the callback, since it may run after these locals are gone. The
    // flags get their colours there too, not before the crest request is answered.
    team->GetLogo(Bind(this, [this, first, second](const std::shared_ptr<Sprite>& logo) {
      SetTextureTeamFlags(first, second, logo);
    }));
    for (const Handle<Animator>& animator : _animators) {
      animator->CrossFade(kAnimationFlagWave, 0, Rng().Range(0.0f, _randomTimeRange));
    }
  }

  void SetColorWallTeamColor(Color color) {
    for (const Handle<Renderer>& renderer : _renderers) {
      renderer->Properties().SetColor("_BaseColor", color);
    }
  }

  void SetTextureTeamFlags(Color first, Color second, const std::shared_ptr<Sprite>& logo) {
    for (const Handle<Renderer>& renderer : _renderers) {
      // Each renderer has its own draw, so ten flags need not split five and five.
      const std::shared_ptr<Sprite>& picture = Rng().Value() <= 0.5f ? _textureTransparent : logo;
      PropertyBlock& properties = renderer->Properties();
      // With no picture the texture is set to null, but the two colours below are still applied.
      properties.SetTexture("_TeamLogo", picture ? picture->texture : nullptr);
      properties.SetColor("_TeamColor1", first);
      properties.SetColor("_TeamColor2", second);
    }
  }

  bool _stadiumInsideWall = false;
  std::vector<Handle<Renderer>> _renderers;
  std::vector<Handle<Animator>> _animators;
  // Of the wave's cycle, so that the flags move out of step.
  float _randomTimeRange = 1;
  // Takes the crest's place on the flags that the draw leaves plain.
  std::shared_ptr<Sprite> _textureTransparent;
};
HG_REGISTER(StadiumFlagChanger, Component)

// Puts the club's crest on surfaces, when a scene event asks for it.
class AreaTeamFlagChanger final : public Component {
 public:
  static void Describe(Type<AreaTeamFlagChanger>& type) {
    type.Field("renderers", &AreaTeamFlagChanger::_renderers);
    type.Method("SetTextureTeamFlags", &AreaTeamFlagChanger::SetTextureTeamFlags);
  }

  // Tests the causes of failure one after another so that each gets its own message. On success
  // the work goes on in ShowLogo.
  void SetTextureTeamFlags() {
    if (!FindService<IFootballSystemManager>()) {
      LogError("Failed to get IFootballSystemManager or Database");
    } else if (PlayerTeamId().empty()) {
      LogError("Player team value is null or empty");
    } else if (const std::shared_ptr<TeamData> team = PlayerTeam()) {
      team->GetLogo(Bind(this, &AreaTeamFlagChanger::ShowLogo));
    } else {
      LogError("Failed to get team data for team: {}", PlayerTeamId());
    }
  }

 private:
  void ShowLogo(const std::shared_ptr<Sprite>& logo) {
    if (!logo || !logo->texture) {
      LogError("{}", logo ? "Sprite texture is null" : "Team logo sprite is null");
      return;
    }
    if (_renderers.empty()) {
      LogError("Renderer array is null or empty");
    }
    for (const Handle<Renderer>& renderer : _renderers) {
      // A gap in the list costs a warning, and the renderers after it still get the crest.
      if (renderer) {
        renderer->Properties().SetTexture("_BaseMap", logo->texture);
      } else {
        LogWarning("Found null renderer in m_Renderers array");
      }
    }
  }

  std::vector<Handle<Renderer>> _renderers;
};
HG_REGISTER(AreaTeamFlagChanger, Component)

}  // namespace hg
