#pragma once

#include <string_view>

#include "engine/scene/scenes.h"
#include "game/world/audio/audio_data.h"
#include "game/world/audio/game_audio_source.h"

namespace hg {

// Whether a pooled source is playing the game's clip of that name.
inline bool IsPlaying(std::string_view clip) {
  for (const Handle<GameAudioSource>& source : Use<Scenes>().FindComponents<GameAudioSource>()) {
    if (source->IsPlaying() && source->GetClip() && source->GetClip()->name == clip) {
      return true;
    }
  }
  return false;
}

}  // namespace hg
