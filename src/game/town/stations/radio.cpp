/*
 * Turns a radio on or off or changes its song, for interactions wired to its published method
 * names. The handlers call the exit callback they are given, and all but the toggle also end the
 * player's interaction. Switching goes through one private method that keeps the flag, the
 * sequencer and the raised event in step.
 */
#include "engine/reflect/type.h"
#include "game/world/audio/audio_components.h"
#include "game/world/interaction/interaction.h"
#include "game/world/player/player_interface.h"

namespace hg {

// The handlers of a radio's external interactions.
class Radio final : public Component {
 public:
  static void Describe(Type<Radio>& type) {
    type.Field("audioSequencer", &Radio::_audioSequencer);
    type.Field("radioOn", &Radio::_radioOn).Field("radioOff", &Radio::_radioOff);
    type.Method("OpenCloseRadio", &Radio::OpenCloseRadio).Method("Open", &Radio::Open).Method("Close", &Radio::Close);
    type.Method("NextSong", &Radio::NextSong).Method("PreviousSong", &Radio::PreviousSong);
  }

  void OpenCloseRadio(Handle<IPlayerController> /*player*/, StationExit exit) { Switch(!_isOn, exit); }

  void Open(Handle<IPlayerController> player, StationExit exit) {
    Switch(true, exit);
    player->EndInteraction();
  }

  void Close(Handle<IPlayerController> player, StationExit exit) {
    Switch(false, exit);
    player->EndInteraction();
  }

  void NextSong(Handle<IPlayerController> player, StationExit exit) {
    exit();
    player->EndInteraction();
    _audioSequencer->Play();
  }

  void PreviousSong(Handle<IPlayerController> player, StationExit exit) {
    exit();
    player->EndInteraction();
    _audioSequencer->PlayPrevious();
  }

 private:
  // Nothing compares the old state, so opening a radio that is on sets the sequencer and raises
  // the event again. The flag changes first, so a listener that toggles in return starts from the
  // new state.
  void Switch(bool on, const StationExit& exit) {
    _isOn = on;
    exit();
    _audioSequencer->Set(on);
    (on ? _radioOn : _radioOff).Raise();
  }

  Handle<AudioSequencer> _audioSequencer;
  WiredEvent<> _radioOn;
  WiredEvent<> _radioOff;
  bool _isOn = false;
};
HG_REGISTER(Radio, Component)

}  // namespace hg
