/*
 * Each setter writes the player's choice into the shared settings record and passes it on to the
 * audio manager, the screen, the graphics settings or the quality resolver. Writes to the record
 * go through Edit, which notifies the record before the value changes. Initialize has to run
 * first, since it fetches the record that the other methods dereference. Language, anisotropic
 * filtering and texture quality bypass the record and are read back from the engine.
 */
#include "game/hud/settings/setting_manager.h"

#include "engine/base/context.h"
#include "engine/localization/localization.h"
#include "engine/render/screen.h"
#include "game/hud/quality/quality_resolver.h"
#include "game/world/audio/audio_manager.h"

namespace hg {
namespace {

constexpr size_t kMostLanguages = 6;
constexpr int kHighestFiltering = 2;

void SetGroupVolume(std::string_view group, float volume) {
  // A group without a setting is skipped; the caller has by then written the volume to the record,
  // so the choice is kept.
  if (AudioGroupSetting* setting = Service<IAudioManager>()->GetSetting(group)) {
    setting->SetVolume(volume);
  }
}

}  // namespace

void SettingManager::Initialize() {
  // Fetched before the audio check, because ApplyVolumes reads the record and may run right away.
  _settings = GameSettings::Current();
  const Handle<IAudioManager> audio = Service<IAudioManager>();
  if (audio->IsInitialized()) {
    ApplyVolumes();
  } else {
    // The groups' volumes can't be set before the audio manager is ready, so the same method runs
    // later, from its event.
    audio->OnInitialized.Subscribe(this, &SettingManager::ApplyVolumes);
  }
  _settings->UpdateSelf();
}

void SettingManager::ApplyVolumes() {
  // The setters write each value back over itself; what matters here is their second half, which
  // passes it to the audio manager.
  SetMasterVolume(_settings->MasterVolume);
  SetMusicVolume(_settings->MusicVolume);
  SetAmbienceVolume(_settings->AmbienceVolume);
  SetSfxVolume(_settings->SfxVolume);
}

void SettingManager::SetMasterVolume(float volume) {
  Edit().MasterVolume = volume;
  Service<IAudioManager>()->SetMainVolume(volume);
}

void SettingManager::SetMusicVolume(float volume) {
  Edit().MusicVolume = volume;
  SetGroupVolume("Music", volume);
}

void SettingManager::SetSfxVolume(float volume) {
  Edit().SfxVolume = volume;
  SetGroupVolume("SFX", volume);
}

void SettingManager::SetAmbienceVolume(float volume) {
  Edit().AmbienceVolume = volume;
  SetGroupVolume("Ambience", volume);
}

bool SettingManager::SetLanguage(const std::string& name) {
  Localization& localization = Use<Localization>();
  for (const std::string& code : localization.LanguageCodes()) {
    // Codes and names are compared in one pass, and the first language that matches either way
    // decides. The result is then that of SetLanguageCode, so a known language can still give
    // false.
    if (code == name || localization.NameOf(code) == name) {
      return localization.SetLanguageCode(code);
    }
  }
  return false;
}

std::string SettingManager::GetLanguage() const {
  return Use<Localization>().Language();
}

std::vector<std::string> SettingManager::GetAllLanguages() const {
  std::vector<std::string> names;
  for (const std::string& code : Use<Localization>().LanguageCodes()) {
    names.push_back(Use<Localization>().NameOf(code));
  }
  // The minimum lets resize only shorten the list: 8 names become 6, while 4 stay 4 and gain no
  // empty entries.
  names.resize(std::min(names.size(), kMostLanguages));
  return names;
}

const std::vector<Vec2i>& SettingManager::GetResolutions() const {
  return Use<Screen>().resolutions;
}

Vec2i SettingManager::GetCurrentResolution() const {
  return Use<Screen>().Size();
}

int SettingManager::GetResolutionIndex() const {
  const std::vector<Vec2i>& all = GetResolutions();
  const auto stored = std::find(all.rbegin(), all.rend(), _settings->Resolution);
  // The search runs from the back, so the last of several equal resolutions counts. In a list of 4
  // with the match at index 2, rend() - stored is 3 and the result 2. Without a match it is 4 - 1
  // = 3, and for an empty list -1.
  return static_cast<int>(stored == all.rend() ? std::ssize(all) : all.rend() - stored) - 1;
}

void SettingManager::SetResolution(int index) {
  const std::vector<Vec2i>& all = GetResolutions();
  if (all.empty()) {
    return;
  }
  // The index is clamped and not rejected: 9 in a list of 4 picks entry 3. The empty list has to
  // be gone by now, as its upper bound would be -1.
  Edit().Resolution = all[Clamp(index, 0, static_cast<int>(all.size()) - 1)];
  Use<Screen>().SetResolution(_settings->Resolution, Use<Screen>().mode);
}

void SettingManager::SetWindowMode(int mode) {
  constexpr std::array kModes = {ScreenMode::FullScreenWindow, ScreenMode::ExclusiveFullScreen, ScreenMode::Windowed};
  // Every mode but 0 and 1 is stored as 2, windowed, which also keeps the index into kModes in
  // range. The window keeps its present size, not the stored resolution.
  Edit().ScreenMode = mode == 0 || mode == 1 ? mode : 2;
  Use<Screen>().SetResolution(GetCurrentResolution(), kModes[_settings->ScreenMode]);
}

void SettingManager::SetVSync(bool on) {
  Edit().VSync = on;
  Use<GraphicsSettings>().vSyncCount = on ? 1 : 0;
}

void SettingManager::SetFrameRate(int rate) {
  Edit().FrameRate = rate;
  Use<GraphicsSettings>().targetFrameRate = rate;
}

void SettingManager::SetQuality(int level) {
  Edit().Quality = level;
  // The level ends up in two places: the record above, and the preferences, which Set writes.
  QualityResolver::Set(level);
}

void SettingManager::SetAnisotropicFiltering(int index) {
  // An index out of range leaves the present filtering alone; it is not clamped. The getter
  // differs: it reports an engine value outside 0 to 2 as 0.
  if (index >= 0 && index <= kHighestFiltering) {
    Use<GraphicsSettings>().anisotropicFiltering = index;
  }
}

int SettingManager::GetAnisotropicFiltering() const {
  const int filtering = Use<GraphicsSettings>().anisotropicFiltering;
  return filtering >= 0 && filtering <= kHighestFiltering ? filtering : 0;
}

void SettingManager::SetTextureQuality(int limit) {
  Use<GraphicsSettings>().textureMipmapLimit = std::max(limit, 0);
}

int SettingManager::GetTextureQuality() const {
  return Use<GraphicsSettings>().textureMipmapLimit;
}

void SettingManager::SetShootIndicatorRingColor(int index) {
  Edit().ShootIndicatorRingColorIndex = index;
  AnnounceShootIndicator();
}

void SettingManager::SetShootIndicatorRingOpacity(float opacity) {
  Edit().ShootIndicatorRingOpacity = opacity;
  AnnounceShootIndicator();
}

void SettingManager::SetShootIndicatorGradientOpacity(float opacity) {
  Edit().ShootIndicatorGradientOpacity = opacity;
  AnnounceShootIndicator();
}

void SettingManager::AnnounceShootIndicator() {
  // All three values go out whichever one changed, so a listener can redraw the indicator from the
  // event alone. It is raised even when the new value equals the old.
  ShootIndicatorChanged.Raise(_settings->ShootIndicatorRingColorIndex, _settings->ShootIndicatorRingOpacity,
                              _settings->ShootIndicatorGradientOpacity);
}

}  // namespace hg
