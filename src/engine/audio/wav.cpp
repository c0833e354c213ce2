/*
 * Converts between the bytes of a WAV file and mono float samples. Reading leaves the parsing and
 * conversion to SDL, while writing builds a 16-bit mono file by hand.
 */
#include "engine/audio/wav.h"

#include <SDL_audio.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace hg {

std::optional<Samples> DecodeWav(std::string_view bytes) {
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 size = 0;
  // The 1 has SDL close the memory stream, whether or not loading succeeds.
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data, &size)) {
    return std::nullopt;
  }
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, &SDL_FreeWAV);
  // The rate is the same on both sides, so only the sample format and the channels are converted.
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
      SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, 1, format.freq),
      &SDL_FreeAudioStream);
  if (!converter || SDL_AudioStreamPut(converter.get(), data, static_cast<int>(size)) != 0 ||
      SDL_AudioStreamFlush(converter.get()) != 0) {
    return std::nullopt;
  }
  const int available = SDL_AudioStreamAvailable(converter.get());
  // The count is in bytes, four for each float.
  Samples samples{format.freq, std::vector<float>(available / sizeof(float))};
  SDL_AudioStreamGet(converter.get(), samples.values.data(), available);
  return samples;
}

std::string EncodeWav(const Samples& samples) {
  std::string bytes;
  // Writes the lowest byte first, as WAV requires: 258 in two bytes is 2, then 1.
  const auto put = [&bytes](std::size_t value, int width) {
    for (int byte = 0; byte < width; ++byte) {
      bytes += static_cast<char>(value >> (8 * byte));
    }
  };
  const std::size_t dataSize = samples.values.size() * 2;
  bytes += "RIFF";
  // The size leaves out the first 8 of the header's 44 bytes.
  put(36 + dataSize, 4);
  bytes += "WAVEfmt ";
  put(16, 4);  // Size of the format block.
  put(1, 2);   // Uncompressed.
  put(1, 2);   // Channels.
  put(samples.rate, 4);
  put(samples.rate * 2, 4);  // Bytes a second.
  put(2, 2);                 // Bytes a sample.
  put(16, 2);                // Bits a sample.
  bytes += "data";
  put(dataSize, 4);
  for (const float sample : samples.values) {
    // Clamping keeps loud samples from wrapping round to the opposite sign. A sample of -1 becomes
    // -32767, stored as 32769.
    put(static_cast<std::uint16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767)), 2);
  }
  return bytes;
}

}  // namespace hg
