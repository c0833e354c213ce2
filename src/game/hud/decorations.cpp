// Hints and pictures that change on waiting screens and popups. Only content names these components.

#include "engine/assets/assets.h"
#include "engine/base/time.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/helpers/random_picks.h"
#include "game/core/time/timers.h"

namespace hg {
namespace {

// Starts at a random hint and goes through the list from there.
class HintSetter final : public Component {
 public:
  static void Describe(Type<HintSetter>& type) {
    type.Field("hints", &HintSetter::_hints).Field("hintText", &HintSetter::_hintText);
    type.Field("hintDuration", &HintSetter::_hintDuration);
  }

 private:
  void OnCreate() override {
    _timer.OnTimerStop.Subscribe(this, [this] { ShowHint(_hintId + 1); });
  }
  void OnEnable() override {
    if (_hints.empty()) {
      LogWarning("No hints available.");
      return;
    }
    ShowHint(Rng().Range(0, static_cast<int>(_hints.size())));
  }
  void OnUpdate() override { _timer.Tick(Time::Delta()); }
  void OnDisable() override { _timer.Cancel(); }

  void ShowHint(size_t index) {
    _hintId = index % _hints.size();
    _hintText->SetTerm(_hints[_hintId].key);
    _timer.SetTime(_hintDuration);
    _timer.Start();
  }

  std::vector<Term> _hints;
  Handle<Text> _hintText;
  float _hintDuration = 3;
  size_t _hintId = 0;
  CountdownTimer _timer;
};
HG_REGISTER(HintSetter, Component)

// Shows one of its pictures each time it is enabled, on its own object's image unless it is given another.
class RandomImageSetter : public Component {
 public:
  static void Describe(Type<RandomImageSetter>& type) {
    type.Field("image", &RandomImageSetter::_image).Field("sprites", &RandomImageSetter::_sprites);
  }

 private:
  void OnEnable() override {
    if (!_sprites.empty()) {
      (_image ? _image : GetComponent<Image>())->SetSprite(GetRandom(_sprites));
    }
  }

  Handle<Image> _image;
  std::vector<std::shared_ptr<Sprite>> _sprites;
};
HG_REGISTER(RandomImageSetter, Component)

class SplashScreenImageSetter final : public RandomImageSetter {};
HG_REGISTER(SplashScreenImageSetter, RandomImageSetter)

class PopupRandomImageSetter final : public RandomImageSetter {};
HG_REGISTER(PopupRandomImageSetter, RandomImageSetter)

}  // namespace
}  // namespace hg
