/*
 * Plays voices through OpenAL, with one source for each voice and one buffer for each clip. A clip
 * is rendered at its first start, and its buffer is kept until the output is destroyed; the map
 * shares ownership of the clip, so its address cannot pass to another clip meanwhile. Released
 * voices are swept up at the next Start, not when they end.
 */
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>
#include <set>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"

namespace hg {
namespace {

class OpenAlOutput final : public AudioOutput {
 public:
  OpenAlOutput(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);  // The sources work out their own roll-off.
  }

  ~OpenAlOutput() override {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses. The context goes last, since the calls above need it, and it must not be current when
    // it is destroyed.
    for (const ALuint voice : _voices) {
      alDeleteSources(1, &voice);
    }
    for (const auto& [clip, buffer] : _buffers) {
      alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
  }

  VoiceId Start(const std::shared_ptr<AudioClip>& clip, float fromSeconds, const VoiceSettings& settings) override {
    // Sources are limited, so the finished ones are given back before a new one is asked for.
    DeleteFinishedVoices();
    const ALuint buffer = BufferOf(clip);
    ALuint voice = kNoVoice;
    // Drops any older error, which would otherwise be taken for a failure of alGenSources.
    alGetError();
    alGenSources(1, &voice);
    if (alGetError() != AL_NO_ERROR) {
      return kNoVoice;
    }
    _voices.insert(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    // Positions count from the listener, which is how VoiceSettings gives its direction, so the
    // listener itself is never moved.
    alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(voice, AL_SEC_OFFSET, fromSeconds);
    Update(voice, settings);
    alSourcePlay(voice);
    return voice;
  }

  void Update(VoiceId voice, const VoiceSettings& settings) override {
    alSourcef(voice, AL_GAIN, settings.gain);
    alSourcef(voice, AL_PITCH, settings.pitch);
    alSourcei(voice, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    // OpenAL's listener looks down -z.
    alSource3f(voice, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
  }

  void Stop(VoiceId voice) override {
    // Only a voice still in the set is deleted, so an unknown or already deleted id does nothing.
    if (_voices.erase(voice) > 0) {
      alDeleteSources(1, &voice);
    }
  }

  void Release(VoiceId voice) override { _released.push_back(voice); }

 private:
  void DeleteFinishedVoices() {
    std::erase_if(_released, [this](ALuint voice) {
      // If the query fails, the voice counts as stopped and is removed.
      ALint state = AL_STOPPED;
      alGetSourcei(voice, AL_SOURCE_STATE, &state);
      if (state != AL_PLAYING) {
        // Stop changes _voices but not _released, so it can be called while erase_if walks the
        // list.
        Stop(voice);
      }
      return state != AL_PLAYING;
    });
  }

  ALuint BufferOf(const std::shared_ptr<AudioClip>& clip) {
    const auto [entry, isNew] = _buffers.try_emplace(clip);
    if (isNew) {
      const Samples samples = clip->Render();
      alGenBuffers(1, &entry->second);
      // OpenAL places only mono sounds in space; a stereo buffer would ignore the direction.
      alBufferData(entry->second, AL_FORMAT_MONO_FLOAT32, samples.values.data(),
                   static_cast<ALsizei>(samples.values.size() * sizeof(float)), samples.rate);
    }
    return entry->second;
  }

  ALCdevice* _device;
  ALCcontext* _context;
  std::map<std::shared_ptr<AudioClip>, ALuint> _buffers;
  std::set<ALuint> _voices;
  std::vector<ALuint> _released;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSoundDevice() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    // No OpenAlOutput exists yet to close the device. Once one is made, it owns both device and
    // context.
    alcCloseDevice(device);
    return nullptr;
  }
  return std::make_unique<OpenAlOutput>(device, context);
}

}  // namespace hg
