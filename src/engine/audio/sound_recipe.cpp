/*
 * Synthesises a recipe by mixing every note of every layer into one buffer of mono samples, then
 * adding the room and scaling to the peak. Duration sets the size of the buffer, and whatever is
 * written past its end wraps round to the start. FindFault is the check to make beforehand:
 * synthesis divides by lengths and pitches, and leaves out a layer whose notes cannot be read. The
 * random numbers start from a fixed seed and are drawn in layer order, so a change to one layer
 * can alter the noise of those after it.
 */
#include "engine/audio/sound_recipe.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/reflect/type.h"

namespace hg {

HG_ENUM(Waveform, Sine, Triangle, Square, Saw, Noise)

namespace {

constexpr float kMaxSeconds = 120;
constexpr int kBlock = 32;  // Samples between two updates of pitch, loudness and filters.
constexpr float kDriftSeconds = 0.6f;

// One sounding of a layer.
struct Note {
  // Seconds from the start of the sound, before any scatter.
  float start;
  float hz;
};

// "A4" is 440; "C#5" and "Eb3" are understood.
std::optional<float> PitchOf(std::string_view name) {
  // A letter's place in this string is its number of semitones above C, with dots for the black
  // keys: C is 0, E is 4, F is 5 and B is 11.
  constexpr std::string_view kScale = "C.D.EF.G.A.B";
  if (name.size() < 2 || name.size() > 3 || name[0] == '.') {
    return std::nullopt;
  }
  const std::size_t letter = kScale.find(name[0]);
  // One up for '#', one down for 'b'. Any other middle character gives 0, which is refused below.
  const int accidental = name.size() == 2 ? 0 : (name[1] == '#') - (name[1] == 'b');
  const int octave = name.back() - '0';
  if (letter == kScale.npos || (name.size() == 3 && accidental == 0) || octave < 0 || octave > 9) {
    return std::nullopt;
  }
  // A lies 9 semitones above C, hence the 9. "C#5" gives 0 + 1 + 12 - 9 = 4, about 554 Hz, and
  // "Eb3" gives 4 - 1 - 12 - 9 = -18, about 156 Hz.
  const int fromA4 = static_cast<int>(letter) + accidental + 12 * (octave - 4) - 9;
  return 440 * std::exp2(static_cast<float>(fromA4) / 12);
}

// Every sounding of the layer; nothing when a note's name is wrong.
std::optional<std::vector<Note>> NotesOf(const SoundLayer& layer) {
  std::vector<Note> notes;
  float time = layer.start;
  // Time runs on from round to round, and a rest takes a step too. "C4 . E4" with a step of 0.25
  // and two rounds sounds at 0, 0.5, 0.75 and 1.25.
  for (int round = 0; round < layer.repeat; ++round) {
    if (layer.notes.empty()) {
      notes.push_back({time, layer.hz});
      time += layer.step;
    }
    std::istringstream row(layer.notes);
    for (std::string chord; row >> chord; time += layer.step) {
      std::istringstream names(chord);
      // The names of a chord, split at '+', all get the same time.
      for (std::string name; chord != "." && std::getline(names, name, '+');) {
        const auto hz = PitchOf(name);
        if (!hz) {
          return std::nullopt;
        }
        notes.push_back({time, *hz});
      }
    }
  }
  return notes;
}

// A state-variable filter, which stays stable while it is retuned.
class Filter {
 public:
  void Tune(float hz, float sharpness, float sampleRate) {
    // The tangent grows without bound towards half the sample rate, so the frequency is held to
    // 0.45 of the rate: 21600 Hz at 48000.
    _gain = std::tan(kPi * std::min(hz / sampleRate, 0.45f));
    _damping = 1 / sharpness;
    _scale = 1 / (1 + _gain * (_gain + _damping));
  }
  float LowPass(float input) {
    Step(input);
    return _low;
  }
  float BandPass(float input) {
    Step(input);
    // Scaled by the damping, so that a sharper band is not louder at its centre.
    return _band * _damping;
  }
  float HighPass(float input) {
    Step(input);
    return input - _damping * _band - _low;
  }

 private:
  // Moves the filter on by one sample. Each of the three outputs calls it, so a Filter should
  // serve one output and be called once a sample.
  void Step(float input) {
    _band = _scale * (_bandState + _gain * (input - _lowState));
    _low = _lowState + _gain * _band;
    _bandState = 2 * _band - _bandState;
    _lowState = 2 * _low - _lowState;
  }

  float _gain = 0;
  float _damping = 1;
  float _scale = 1;
  float _band = 0;
  float _low = 0;
  float _bandState = 0;
  float _lowState = 0;
};

// Moves by equal ratios in equal times, as the ear hears pitch: from 200 to 800 it is at 400
// halfway. A target of zero means no glide.
float Glide(float from, float to, float progress) {
  return to > 0 ? from * std::pow(to / from, progress) : from;
}

// The ramps are quarter sines, so a noise that fades into its own start keeps its loudness.
float Envelope(const SoundLayer& layer, float time) {
  const auto ramp = [](float elapsed, float span) {
    return elapsed >= span ? 1 : std::sin(0.5f * kPi * std::max(elapsed, 0.0f) / span);
  };
  const float fall = layer.decay > 0 ? std::exp(-time / layer.decay) : 1;
  // The three factors multiply, so attack, decay and release may overlap. With an attack of 0.1,
  // the first factor is about 0.71 after 0.05 seconds.
  return ramp(time, layer.attack) * ramp(layer.length - time, layer.release) * fall;
}

class Synthesiser {
 public:
  // There is at least one sample, because positions are taken modulo the size.
  Synthesiser(float seconds, int sampleRate)
      : _rate(static_cast<float>(sampleRate)), _samples(std::max<std::size_t>(1, Count(seconds))) {}

  void Add(const SoundLayer& layer) {
    for (const Note& note : NotesOf(layer).value_or(std::vector<Note>{})) {
      // Maps -1 to 1 onto 0 to the full scatter. Both random numbers are drawn even when scatter
      // and detune are zero, so setting either one leaves the random numbers of later notes as
      // they were.
      const float late = layer.scatter * 0.5f * (Noise() + 1);
      const float tuning = 1 + layer.detune * Noise();
      AddNote(layer, Count(note.start + late), note.hz, tuning);
    }
  }

  // A few damped echoes of unrelated lengths are enough to suggest a room or a stand.
  void AddRoom(float seconds, bool loops) {
    std::vector<float> wet(_samples.size());
    for (const float delay : {0.0297f, 0.0371f, 0.0411f, 0.0533f}) {
      // The feedback that brings an echo down to a thousandth after `seconds`. For one second and
      // the first delay it is about 0.81 a trip. It divides by `seconds`, so the caller only asks
      // for a room above zero.
      const float feedback = std::pow(0.001f, delay / seconds);
      std::vector<float> line(Count(delay));
      float damped = 0;
      // A loop is run twice, so that its tail rings on into its start.
      const std::size_t leadIn = loops ? _samples.size() : 0;
      for (std::size_t i = 0; i < leadIn + _samples.size(); ++i) {
        // The line is a ring, so this place still holds what went in one delay ago. It must be
        // read before it is overwritten below.
        float& echo = line[i % line.size()];
        if (i >= leadIn) {
          wet[i - leadIn] += 0.12f * echo;
        }
        // Smooths what is fed back, so high frequencies die away sooner than low ones.
        damped += 0.5f * (echo - damped);
        echo = _samples[i % _samples.size()] + damped * feedback;
      }
    }
    // The echoes are gathered apart until now, so that each delay line hears the dry sound and not
    // the output of the others.
    std::ranges::transform(_samples, wet, _samples.begin(), std::plus{});
  }

  std::vector<float> Finish(float peak) && {
    // Not zero, so that a silent sound is not divided by zero and stays silent.
    float loudest = 1e-6f;
    for (const float sample : _samples) {
      loudest = std::max(loudest, std::abs(sample));
    }
    for (float& sample : _samples) {
      sample *= peak / loudest;
    }
    return std::move(_samples);
  }

 private:
  std::size_t Count(float seconds) const { return static_cast<std::size_t>(std::lround(seconds * _rate)); }
  float Noise() { return _random.Range(-1.0f, 1.0f); }

  float Oscillate(const SoundLayer& layer, float phase) {
    switch (layer.wave) {
      case Waveform::Triangle:
        // The phase runs from 0 to 1: this is 1 at the start, -1 in the middle and climbs back to
        // 1.
        return 4 * std::abs(phase - 0.5f) - 1;
      case Waveform::Square:
        return phase < 0.5f ? 1 : -1;
      case Waveform::Saw:
        return 2 * phase - 1;
      case Waveform::Noise:
        return Noise();
      case Waveform::Sine:
        break;
    }
    float sample = std::sin(2 * kPi * phase);
    float harmonic = 2;
    for (const float strength : layer.overtones) {
      // Harmonics are whole multiples of the phase, so they join up without a click when it wraps.
      sample += strength * std::sin(2 * kPi * phase * harmonic++);
    }
    return sample;
  }

  void AddNote(const SoundLayer& layer, std::size_t first, float hz, float tuning) {
    // Each note has filters of its own, so nothing rings over from the note before.
    Filter low;
    Filter high;
    Filter band;
    low.Tune(layer.lowPass, 0.7f, _rate);
    high.Tune(layer.highPass, 0.7f, _rate);
    float phase = 0;
    float loudness = 0;
    float drift = 0;
    float driftTarget = 0;
    const std::size_t count = Count(layer.length);
    for (std::size_t block = 0; block < count; block += kBlock) {
      // The time at the block's end, because loudness reaches its target there.
      const float time = static_cast<float>(block + kBlock) / _rate;
      const float progress = time / layer.length;
      const float wobble = std::sin(2 * kPi * layer.wobbleHz * tuning * time);
      // True for one block in each 0.6 seconds, which picks a new loudness to wander to. The line
      // after eases towards it a little every block, so the change is never sudden.
      if (block % Count(kDriftSeconds) < kBlock) {
        driftTarget = 0.5f * (Noise() + 1);
      }
      drift += (driftTarget - drift) * kBlock / (kDriftSeconds * _rate);
      // The glide keeps its interval for every note: with hz 440 and toHz 880, a note at 220
      // glides to 440.
      const float pitch = Glide(hz, layer.toHz * hz / layer.hz, progress) * tuning * (1 + layer.vibrato * wobble);
      const float target =
          layer.gain * Envelope(layer, time) * (1 - layer.tremolo * 0.5f * (wobble + 1)) * (1 - layer.drift * drift);
      // Spreads the change over the block's samples, starting from silence. Jumping to each target
      // would be heard as clicks.
      const float loudnessStep = (target - loudness) / kBlock;
      // Only this filter is retuned as the note goes on, since its frequency can glide.
      if (layer.band > 0) {
        band.Tune(Glide(layer.band, layer.toBand, progress) * tuning, layer.bandSharpness, _rate);
      }
      for (std::size_t i = block; i < std::min(block + kBlock, count); ++i) {
        float sample = Oscillate(layer, phase);
        sample = layer.band > 0 ? band.BandPass(sample) : sample;
        sample = layer.lowPass > 0 ? low.LowPass(sample) : sample;
        sample = layer.highPass > 0 ? high.HighPass(sample) : sample;
        loudness += loudnessStep;
        // In a one-second loop at 48000 samples a second, a half-second note at 0.8 starts at
        // sample 38400, and from 48000 on it is added to the start.
        _samples[(first + i) % _samples.size()] += sample * loudness;
        // The phase is summed sample by sample, so a change of pitch bends the wave without
        // breaking it. Wrapping it keeps it in the range Oscillate expects and keeps its precision
        // in long notes.
        phase += pitch / _rate;
        phase -= std::floor(phase);
      }
    }
  }

  // Must stay declared before _samples, whose size is worked out from it in the constructor.
  float _rate;
  std::vector<float> _samples;
  Random _random{1};  // Its own, so that playing a sound never changes the game's dice.
};

}  // namespace

void SoundLayer::Describe(Type<SoundLayer>& type) {
  type.Field("wave", &SoundLayer::wave);
  type.Field("gain", &SoundLayer::gain);
  type.Field("start", &SoundLayer::start);
  type.Field("length", &SoundLayer::length);
  type.Field("hz", &SoundLayer::hz);
  type.Field("toHz", &SoundLayer::toHz);
  type.Field("overtones", &SoundLayer::overtones);
  type.Field("attack", &SoundLayer::attack);
  type.Field("decay", &SoundLayer::decay);
  type.Field("release", &SoundLayer::release);
  type.Field("lowPass", &SoundLayer::lowPass);
  type.Field("highPass", &SoundLayer::highPass);
  type.Field("band", &SoundLayer::band);
  type.Field("toBand", &SoundLayer::toBand);
  type.Field("bandSharpness", &SoundLayer::bandSharpness);
  type.Field("wobbleHz", &SoundLayer::wobbleHz);
  type.Field("vibrato", &SoundLayer::vibrato);
  type.Field("tremolo", &SoundLayer::tremolo);
  type.Field("drift", &SoundLayer::drift);
  type.Field("notes", &SoundLayer::notes);
  type.Field("step", &SoundLayer::step);
  type.Field("repeat", &SoundLayer::repeat);
  type.Field("scatter", &SoundLayer::scatter);
  type.Field("detune", &SoundLayer::detune);
}

void SoundRecipe::Describe(Type<SoundRecipe>& type) {
  type.Field("layers", &SoundRecipe::layers);
  type.Field("peak", &SoundRecipe::peak);
  type.Field("loop", &SoundRecipe::loop);
  type.Field("room", &SoundRecipe::room);
}

float SoundRecipe::Duration() const {
  // A loop's length is final, however long its layers last.
  if (loop > 0) {
    return loop;
  }
  float end = 0;
  for (const SoundLayer& layer : layers) {
    for (const Note& note : NotesOf(layer).value_or(std::vector<Note>{})) {
      end = std::max(end, note.start + layer.scatter + layer.length);
    }
  }
  // Scatter was counted in full, as a note may start that late. After 0.6 of the room's time the
  // echoes are down to about 1.6 percent, and the rest is cut off. A 0.2 second note with a
  // scatter of 0.1 and a room of 1 lasts 0.9.
  return end + 0.6f * room;
}

std::vector<float> SoundRecipe::Synthesise(int sampleRate) const {
  Synthesiser synthesiser(Duration(), sampleRate);
  for (const SoundLayer& layer : layers) {
    synthesiser.Add(layer);
  }
  if (room > 0) {
    synthesiser.AddRoom(room, loop > 0);
  }
  // Scaling comes last, so that the peak holds for the layers and the room together.
  return std::move(synthesiser).Finish(peak);
}

std::string SoundRecipe::FindFault() const {
  for (const SoundLayer& layer : layers) {
    // Asked as "not all in range", so a length, pitch or sharpness that is not a number fails as
    // well. The limit on repeats comes before NotesOf builds the list of notes.
    if (!(layer.length > 0 && layer.length <= kMaxSeconds && layer.hz > 0 && layer.bandSharpness > 0) ||
        std::min({layer.start, layer.step, layer.scatter}) < 0 || layer.repeat > 10'000) {
      return "a layer's length, pitch or timing is out of range";
    }
    if (!NotesOf(layer)) {
      return "'" + layer.notes + "' holds something that is not a note";
    }
  }
  return Duration() > 0 && Duration() <= kMaxSeconds ? "" : "a sound must last between 0 and 120 seconds";
}

}  // namespace hg
