#pragma once

#include <vector>

#include "game/ui/ui_element.h"

namespace hg {

class ArrowSelectionElement;
class PopupView;
class Slider;
class Toggle;

// Volumes, look sensitivity, language and quality, and the way to start the career over. The settings are written to
// disk when the screen closes.
class MobileSettingsCanvas final : public UIElement {
 public:
  static void Describe(Type<MobileSettingsCanvas>& type);
  MobileSettingsCanvas();

  void Show() override;
  void Hide() override;
  void OnNewGameClicked();

 private:
  void BindSliders();
  void BindSelectors();
  void ShowQuality(int level);
  void OnQualityChanged(int desired);
  void CloseQualityQuestion();
  void RestartCareer();

  Handle<ArrowSelectionElement> _languageSelector;
  Handle<Slider> _sensitivitySlider;
  Handle<Slider> _masterVolumeSlider;
  Handle<Slider> _musicVolumeSlider;
  Handle<Slider> _sfxVolumeSlider;
  Handle<Slider> _ambienceVolumeSlider;
  // One for each level, lowest first.
  std::vector<Handle<Toggle>> _qualityToggles;
  Handle<GameObject> _newGameButton;

  Handle<PopupView> _qualityQuestion;
  bool _isInitialized = false;
};

}  // namespace hg
