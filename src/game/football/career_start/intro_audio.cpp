/*
 * Plays one random track from the start of the scene until the panel reports the selection
 * completed, then stops it and starts all the interview sources together.
 */
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "game/core/helpers/random_picks.h"
#include "game/football/career_start/page_selector.h"

namespace hg {

// Music for the wizard, and the noise of the presentation once it is done.
class IntroSceneAudio final : public Component {
 public:
  static void Describe(Type<IntroSceneAudio>& type) {
    type.Field("panel", &IntroSceneAudio::_panel).Field("musicSource", &IntroSceneAudio::_musicSource);
    type.Field("bgmClips", &IntroSceneAudio::_bgmClips).Field("interviewSources", &IntroSceneAudio::_interviewSources);
  }

 private:
  void OnStart() override {
    _musicSource->clip = GetRandom(_bgmClips);
    _musicSource->Play();
  }

  // Paired with OnDisable, so a disabled component does not react and enabling it again does not
  // subscribe it twice.
  void OnEnable() override { _panel->SelectionCompleted().Subscribe(this, &IntroSceneAudio::OnSelectionCompleted); }

  void OnDisable() override {
    // The panel can be gone before this component when the scene is torn down; then there is
    // nothing to unsubscribe from.
    if (_panel) {
      _panel->SelectionCompleted().Unsubscribe(this);
    }
  }

  void OnSelectionCompleted() {
    _musicSource->Stop();
    for (const Handle<AudioSource>& source : _interviewSources) {
      source->Play();
    }
  }

  Handle<IntroSelectionPanelGUI> _panel;
  Handle<AudioSource> _musicSource;
  std::vector<std::shared_ptr<AudioClip>> _bgmClips;
  std::vector<Handle<AudioSource>> _interviewSources;
};
HG_REGISTER(IntroSceneAudio, Component)

}  // namespace hg
