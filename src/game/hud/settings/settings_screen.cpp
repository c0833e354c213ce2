/*
 * Connects the widgets of the settings screen to the managers that keep and apply the values. The
 * first Show binds sliders, language selector and toggles; from then on the widgets' own events
 * carry each change to the setting manager. Quality takes a longer way: a toggle only opens a
 * question, and the level changes once that is confirmed. Hide drops an open question and saves
 * the settings data. Starting over also goes through Hide before the career is deleted.
 */
#include "game/hud/settings/settings_screen.h"

#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/slider.h"
#include "game/core/data/profiles.h"
#include "game/core/game_flow.h"
#include "game/core/scenes/scene_loading.h"
#include "game/hud/menus/menu_widgets.h"
#include "game/hud/quality/quality_resolver.h"
#include "game/hud/settings/setting_manager.h"
#include "game/services/analytics/analytics.h"
#include "game/ui/popups/are_you_sure_popup.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/ui_manager.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

// The range and the value go in first, so that setting the slider up stores nothing.
void BindSlider(Slider& slider, float min, float max, float value, std::function<void(float)> store) {
  slider.SetRange(min, max);
  // Only the slider gets the rounded value: 0.756 shows as 0.76, while the record keeps 0.756
  // until the player moves the slider.
  slider.SetValue(Round(value * 100) / 100);
  slider.ValueChanged.Subscribe(&slider, std::move(store));
}

float GroupMaximum(std::string_view group) {
  const AudioGroupSetting* setting = Service<IAudioManager>()->GetSetting(group);
  // A missing group still gets a usable range, from 0 to 1.
  return setting ? setting->MaxSliderValue() : 1;
}

}  // namespace

void MobileSettingsCanvas::Describe(Type<MobileSettingsCanvas>& type) {
  // The screen uses these widgets without checking them, so the layout has to supply each one
  // before the first Show.
  type.Field("languageSelector", &MobileSettingsCanvas::_languageSelector)
      .Field("sensitivitySlider", &MobileSettingsCanvas::_sensitivitySlider)
      .Field("masterVolumeSlider", &MobileSettingsCanvas::_masterVolumeSlider)
      .Field("musicVolumeSlider", &MobileSettingsCanvas::_musicVolumeSlider)
      .Field("sfxVolumeSlider", &MobileSettingsCanvas::_sfxVolumeSlider)
      .Field("ambienceVolumeSlider", &MobileSettingsCanvas::_ambienceVolumeSlider)
      .Field("qualityToggles", &MobileSettingsCanvas::_qualityToggles)
      .Field("newGameButton", &MobileSettingsCanvas::_newGameButton);
  type.Method("OnNewGameClicked", &MobileSettingsCanvas::OnNewGameClicked);
}
HG_REGISTER(MobileSettingsCanvas, UIElement)

MobileSettingsCanvas::MobileSettingsCanvas()
    : UIElement(UIIDs::kMobileSettingsCanvas, UIType::Panel,
                {.inputGroup = ActionMapGroups::kEmptyGroup, .hidesHud = true, .freesPointer = true}) {}

void MobileSettingsCanvas::Show() {
  // Binding subscribes to the widgets, so doing it at every Show would store each change several
  // times over. It also means that the sliders take their values from the settings only once.
  if (!std::exchange(_isInitialized, true)) {
    BindSliders();
    BindSelectors();
  }
  SendAnalytics(AnalyticEvents::OpenSettings());
  // Checked at every Show, since a career may have been loaded or left since the last one.
  _newGameButton->SetActive(Service<IGamePlayFlowManager>()->IsCareerLoaded());
  UIElement::Show();
  ShowQuality(QualityResolver::GetLevel());
}

void MobileSettingsCanvas::Hide() {
  // A question still open counts as cancelled: it goes back to the pool and the level stays as it
  // was.
  CloseQualityQuestion();
  UIElement::Hide();
  Guarded([] { Service<IDataManager>()->SaveData(RootIDs::kSettingsData); });
}

void MobileSettingsCanvas::BindSliders() {
  const Handle<ISettingManager> manager = Service<ISettingManager>();
  const Handle<IAudioManager> audio = Service<IAudioManager>();
  const float silence = audio->MainVolume_MinSliderValue();

  // The callbacks outlive this method, so they hold the manager by value; a reference to the local
  // handle would dangle.
  BindSlider(*_sensitivitySlider, _sensitivitySlider->MinValue(), manager->GetMaxMouseSensitivity(),
             manager->GetMouseSensitivity(), [manager](float value) { manager->SetMouseSensitivity(value); });
  BindSlider(*_masterVolumeSlider, silence, audio->MainVolume_MaxSliderValue(), manager->GetMasterVolume(),
             [manager](float value) { manager->SetMasterVolume(value); });
  BindSlider(*_musicVolumeSlider, 0, GroupMaximum("Music"), manager->GetMusicVolume(),
             [manager](float value) { manager->SetMusicVolume(value); });
  BindSlider(*_sfxVolumeSlider, 0, GroupMaximum("SFX"), manager->GetSfxVolume(),
             [manager](float value) { manager->SetSfxVolume(value); });
  BindSlider(*_ambienceVolumeSlider, 0, GroupMaximum("Ambience"), manager->GetAmbienceVolume(),
             [=](float value) { manager->SetAmbienceVolume(Approximately(value, 0) ? silence : value); });
}

void MobileSettingsCanvas::BindSelectors() {
  const Handle<ISettingManager> manager = Service<ISettingManager>();
  const std::vector<std::string> languages = manager->GetAllLanguages();
  const auto current = std::ranges::find(languages, manager->GetLanguage());
  // The list is cut to six names, so the current language may not be in it; the selector then
  // starts at the first entry.
  const int index = current == languages.end() ? 0 : static_cast<int>(current - languages.begin());
  _languageSelector->Initialize(languages, index, [manager](const std::string& name) { manager->SetLanguage(name); });

  for (int level = 0; level < std::ssize(_qualityToggles); ++level) {
    // The position of a toggle is its level, and each callback needs its own copy of it. Switching
    // off is ignored, because only the toggle that goes on names a choice.
    _qualityToggles[level]->ValueChanged.Subscribe(this, [this, level](bool isOn) {
      if (isOn) {
        OnQualityChanged(level);
      }
    });
  }
}

void MobileSettingsCanvas::ShowQuality(int level) {
  // Setting it without notice keeps the display from calling OnQualityChanged as if the player had
  // chosen. at() throws when there is no toggle for the level, so level 2 needs three toggles.
  _qualityToggles.at(level)->SetIsOnWithoutNotify(true);
}

void MobileSettingsCanvas::OnQualityChanged(int desired) {
  const int current = QualityResolver::GetLevel();
  // Choosing the level in force needs no question.
  if (desired == current) {
    return;
  }
  const auto cancel = Bind(this, &MobileSettingsCanvas::CloseQualityQuestion);
  const auto confirm = Bind(this, [this, desired] {
    // Set has to come before the closing, which shows whatever level GetLevel gives. From level 1
    // to 2, confirming leaves toggle 2 on, while cancelling skips this line and switches toggle 1
    // on again.
    QualityResolver::Set(desired);
    CloseQualityQuestion();
  });
  _qualityQuestion = PopupViewPool::Get();
  _qualityQuestion->Show({"UIMobilePort/Graphic/Title",
                          current < desired ? "UIMobilePort/Graphic/Higher" : "UIMobilePort/Graphic/Lower",
                          {{"UIMobilePort/Graphic/Cancel", cancel, PopupButton::SpriteType::Normal, /*IsBack=*/true},
                           {"UIMobilePort/Graphic/Confirm", confirm, PopupButton::SpriteType::Green}}});
}

void MobileSettingsCanvas::CloseQualityQuestion() {
  // The field is emptied before the popup is hidden, so a second call finds nothing and the popup
  // is released to the pool only once. Hide relies on this when no question is open.
  if (const Handle<PopupView> question = std::exchange(_qualityQuestion, nullptr)) {
    question->Hide();
    PopupViewPool::Release(question);
    ShowQuality(QualityResolver::GetLevel());
  }
}

void MobileSettingsCanvas::OnNewGameClicked() {
  AskToDelete({"UI/MainMenu/Delete_Desc"}, Bind(this, &MobileSettingsCanvas::RestartCareer));
}

void MobileSettingsCanvas::RestartCareer() {
  const Handle<IDataManager> data = Service<IDataManager>();
  // The shared pointer keeps the profile alive past the deletion, as its save slot is still needed
  // for the last signal.
  const std::shared_ptr<ProfileData> profile = data->CurrentProfile();
  if (!profile) {
    return;
  }
  // The settings are saved and the menus closed while the career still exists; the game is left
  // before its data is deleted.
  Hide();
  if (UI().IsElementPresent(UIIDs::kMainMenuCanvas)) {
    UI().CloseUI(UIIDs::kMainMenuCanvas);
  }
  Service<IGamePlayFlowManager>()->ExitGame();
  if (!data->DeleteCareer(profile->Id())) {
    ShowToast(Translate("UI/MainMenu/DeleteFailed"));
    // The game has already been left at this point, so a failed deletion leads to the main menu,
    // without a save.
    Service<IWorldSetupManager>()->LoadSetupImmediate(SceneIDs::kMainMenuScene, /*save=*/false).Forget();
    return;
  }
  Signals().Raise(OnSaveDeleted{});
  // The new game goes into the slot of the deleted career, so this follows the signal that the
  // save is gone.
  Signals().Raise(NewGameButtonPressed{profile->SaveSlot});
}

}  // namespace hg
