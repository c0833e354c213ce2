/*
 * Fills the crest images, the stripe images and the two texts when the component starts, from the
 * record of the player's team and from his name stat. Nothing here listens for later changes, so a
 * new club or name does not reach these widgets by itself.
 */
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/football/football_system.h"
#include "game/player/player_system.h"

namespace hg {

// Dresses the backdrop of the player's presentation in his club's crest and colours.
class ClubBanner final : public Component {
 public:
  static void Describe(Type<ClubBanner>& type) {
    type.Field("crests", &ClubBanner::_crests).Field("stripes", &ClubBanner::_stripes);
    type.Field("clubName", &ClubBanner::_clubName).Field("playerName", &ClubBanner::_playerName);
  }

 private:
  void OnStart() override {
    // Crest, colour and club name all come from this one record, so the three cannot disagree.
    const std::shared_ptr<TeamData> club = FootballDatabase().TeamTable->Require(PlayerTeamId());
    for (const Handle<Image>& crest : _crests) {
      club->SetLogoImage(crest);
    }
    for (const Handle<Image>& stripe : _stripes) {
      stripe->SetColor(club->VisualData.Color);
    }
    _clubName->SetText(club->Name);
    _playerName->SetText(PlayerStat<NameStat>().ModifiedValue());
  }

  std::vector<Handle<Image>> _crests;
  std::vector<Handle<Image>> _stripes;
  Handle<Text> _clubName;
  Handle<Text> _playerName;
};
HG_REGISTER(ClubBanner, Component)

}  // namespace hg
