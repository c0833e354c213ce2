#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hg {

// Mono samples between -1 and 1.
struct Samples {
  int rate = 0;
  std::vector<float> values;
};

// Reads a WAV file's bytes and mixes its channels down; nothing when the file is damaged.
std::optional<Samples> DecodeWav(std::string_view bytes);

// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Samples& samples);

}  // namespace hg
