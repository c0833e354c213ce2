/*
 * Fills a newspaper with one news flash, spins it up to the player and reports when it is closed.
 * ApplyData sets the pictures and texts and shrinks the paper to nothing, and Show runs the
 * animation that brings it to full size. Hide ends the animation and tells the news flash manager,
 * which may open this same canvas again for the next flash. The exit key takes a detour through
 * the end of the frame before it reaches Hide.
 */
#include "game/phone/news/news_flash_canvas.h"

#include "engine/assets/assets.h"
#include "engine/input/input_action.h"
#include "engine/render/sprite.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/football/football_system.h"
#include "game/football/news_flash.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"
#include "game/ui/ui_ids.h"
#include "game/world/input/inputs.h"
#include "game/world/setup/setup_ui_mask.h"

namespace hg {

void NewsFlashBrands::Describe(Type<NewsFlashBrands>& type) {
  type.Field("countrySprites", &NewsFlashBrands::_countrySprites);
}
HG_REGISTER(NewsFlashBrands, Asset)

std::shared_ptr<Sprite> NewsFlashBrands::GetBrandSprite(CountryCode country) const {
  const auto brand = _countrySprites.find(country);
  return brand == _countrySprites.end() ? nullptr : brand->second;
}

void NewsFlashCanvas::Describe(Type<NewsFlashCanvas>& type) {
  using Self = NewsFlashCanvas;
  type.Field("masthead", &Self::_masthead).Field("headline", &Self::_headline).Field("body", &Self::_body);
  type.Field("picture", &Self::_picture)
      .Field("paper", &Self::_paper)
      .Field("newsFlashBrands", &Self::_newsFlashBrands);
  type.Field("centerPositionOffset", &Self::_centerPositionOffset);
  type.Field("rotationAnimationAmount", &Self::_rotationAnimationAmount);
  type.Field("animationDuration", &Self::_animationDuration);
}
HG_REGISTER(NewsFlashCanvas, UIElement)

NewsFlashCanvas::NewsFlashCanvas()
    : UIElement(UIIDs::kNewsFlashCanvas, UIType::Popup,
                {.inputGroup = ActionMapGroups::kUIPanelGroup, .pauses = true, .freesPointer = true}) {}

void NewsFlashCanvas::ApplyData(const NewsFlashData& flash) {
  // The league is looked up only when the player's league stat is not empty.
  const std::shared_ptr<LeagueData> league =
      PlayerStat<LeagueStat>().ModifiedValue().empty() ? nullptr : PlayerLeague();
  const std::shared_ptr<Sprite> brand = league ? _newsFlashBrands->GetBrandSprite(league->Country) : nullptr;
  // The UK masthead stands in for two cases: a player without a league, and a league whose country
  // has no brand of its own.
  _masthead->SetSprite(brand ? brand : _newsFlashBrands->GetBrandSprite(CountryCode::UK));

  // Both texts are terms that get the player's name as their argument.
  const std::string name = PlayerStat<NameStat>().ModifiedValue();
  _headline->SetText(Translate(flash.NewsTitleText, name));
  _body->SetText(Translate(flash.NewsInfoText, name));
  if (flash.NewsImage) {
    _picture->SetSprite(flash.NewsImage);
  }
  // The paper starts from nothing, and the tween in Show takes it to a scale of 1.
  _paper->SetLocalScale(Vec3(0));
}

void NewsFlashCanvas::Show() {
  // Only a hidden paper subscribes to the exit key. Show on a visible one just restarts the
  // animation, without a second subscription.
  if (!IsVisible()) {
    GetInputs().UI.Exit.Performed.Subscribe(this, [this] { RunRoutine(HideAtEndOfFrame()); });
    UIElement::Show();
  }
  // An animation still running would pull at the same paper as the new one.
  _sequence.Kill();
  // The joined tweens run alongside the first, so growing, turning and moving all end together.
  // The default turn of 725 is two full turns and 5 degrees more (2 * 360 + 5), which leaves the
  // paper slightly tilted. Beyond360 keeps the full turns from being cut short.
  _sequence = Sequence(_paper)
                  .Append(TweenScale(_paper, 1, _animationDuration).SetEase(Ease::OutBack))
                  .Join(TweenLocalRotate(_paper, _rotationAnimationAmount, _animationDuration, Turn::Beyond360))
                  .Join(TweenLocalMove(_paper, _centerPositionOffset, _animationDuration).SetEase(Ease::Linear));
}

void NewsFlashCanvas::Hide() {
  // Keeps the manager from being told of a closing twice, since each report can open another
  // flash.
  if (!IsVisible()) {
    return;
  }
  _sequence.Kill();
  GetInputs().UI.Exit.Performed.Unsubscribe(this);
  UIElement::Hide();
  // Must come last. The manager may open this canvas again at once, and Show subscribes to the
  // exit key only if the canvas is already hidden by then.
  Service<INewsFlashManager>()->OnNewsFlashClosed();
}

// The key reaches every open screen in this frame: a screen beneath, such as the transfer offers, must still find
// its back key covered by the paper, or the one press would close both.
Task<> NewsFlashCanvas::HideAtEndOfFrame() {
  co_await EndOfFrame();
  // Hide checks for itself whether the paper is visible, so one closed in some other way before
  // the frame ended is left alone.
  Hide();
}

void NewsFlashCanvas::OnSetupChange(const SetupUIMask& uIMask) {
  // The mask only closes the paper; a later mask without the flag does not bring it back.
  if (uIMask.HideNewsFlashUI) {
    Hide();
  }
}

}  // namespace hg
