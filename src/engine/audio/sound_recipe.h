#pragma once

#include <string>
#include <vector>

#include "engine/reflect/type_info.h"

namespace hg {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

// One voice of a recipe: a tone or a noise, shaped and filtered, sounded once or as a row of notes.
// Times are seconds and frequencies hertz; a zero switches its feature off.
struct SoundLayer {
  static void Describe(Type<SoundLayer>& type);

  Waveform wave = Waveform::Sine;
  float gain = 1;
  float start = 0;
  float length = 0.2f;

  float hz = 440;
  float toHz = 0;                // The pitch glides here over the note's length.
  std::vector<float> overtones;  // Strengths of the 2nd, 3rd... harmonic of a sine.

  float attack = 0.004f;
  float decay = 0;  // Time in which the note falls to about a third.
  float release = 0.02f;

  float lowPass = 0;
  float highPass = 0;
  float band = 0;
  float toBand = 0;
  float bandSharpness = 2;

  float wobbleHz = 0;
  float vibrato = 0;  // Share of the pitch that the wobble moves.
  float tremolo = 0;  // Share of the loudness that the wobble takes away.
  float drift = 0;    // Share of the loudness that wanders at random, as wind and crowds do.

  // "C4 E4 . C4+G4": a note or chord every step in place of hz; a dot rests.
  std::string notes;
  float step = 0.25f;
  int repeat = 1;
  float scatter = 0;  // Each sounding starts up to this much later, at random.
  float detune = 0;   // Each sounding is off pitch by up to this share, at random.
};

// A sound described in a few numbers. It always synthesises to the same samples.
struct SoundRecipe {
  static void Describe(Type<SoundRecipe>& type);

  // Seconds of sound, known without synthesising it.
  float Duration() const;
  // Mono samples whose peak is `peak`.
  std::vector<float> Synthesise(int sampleRate) const;
  // What is wrong with the recipe, or nothing.
  std::string FindFault() const;

  std::vector<SoundLayer> layers;
  float peak = 0.8f;
  float loop = 0;  // Length of a seamless loop: whatever rings past it wraps round to the start.
  float room = 0;  // Seconds of reverberation.
};

}  // namespace hg
