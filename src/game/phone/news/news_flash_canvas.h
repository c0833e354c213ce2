#pragma once

#include <map>
#include <memory>

#include "engine/assets/asset.h"
#include "engine/tween/tween.h"
#include "game/football/records/nations.h"
#include "game/ui/ui_element.h"

namespace hg {

class Image;
class Sprite;
class Text;
struct NewsFlashData;

// The masthead of each country's newspaper.
class NewsFlashBrands final : public Asset {
 public:
  static void Describe(Type<NewsFlashBrands>& type);

  // Null for a country without one.
  std::shared_ptr<Sprite> GetBrandSprite(CountryCode country) const;

 private:
  std::map<CountryCode, std::shared_ptr<Sprite>> _countrySprites;
};

// A newspaper that spins up to the player and pauses the game until it is closed.
class NewsFlashCanvas final : public UIElement {
 public:
  static void Describe(Type<NewsFlashCanvas>& type);
  NewsFlashCanvas();

  void ApplyData(const NewsFlashData& flash);

  void Show() override;
  void Hide() override;
  void OnSetupChange(const SetupUIMask& uIMask) override;

 private:
  Task<> HideAtEndOfFrame();

  Handle<Image> _masthead;
  Handle<Text> _headline;
  Handle<Text> _body;
  Handle<Image> _picture;
  Handle<GameObject> _paper;
  Vec3 _centerPositionOffset{-100, 30, 0};
  Vec3 _rotationAnimationAmount{0, 0, 725};
  std::shared_ptr<NewsFlashBrands> _newsFlashBrands;
  float _animationDuration = 0.5f;

  Tween _sequence;
};

}  // namespace hg
