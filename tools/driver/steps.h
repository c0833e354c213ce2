#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/type.h"

namespace hg {

// One line of a script.
struct ScriptLine {
  std::string place;
  std::string verb;
  // The words after the verb, without their quotes.
  std::vector<std::string> words;
  // Everything after the verb, as written.
  std::string rest;

  // These throw an Error when the word is missing or is not a number.
  const std::string& Word(std::size_t index) const;
  float Number(std::size_t index) const;
  float Number(std::size_t index, float fallback) const;
  bool IsNumber(std::size_t index) const;
  // Two numbers from there on, a point as screenshots count it: pixels from the top-left corner.
  Vec2 ScreenPoint(std::size_t index) const;
};

// What `remember NAME ...` kept, for "{NAME}" in the text a condition looks for: a playthrough reads what depends on
// the world from the screen, rather than expecting one seed's values. It lasts through restarts.
void Remember(const std::string& name, std::string text);
// The text with every "{NAME}" that was remembered written out.
std::string Recall(std::string text);

// What a step can do with the running game. A step fails by throwing an Error.
class Driver {
 public:
  virtual ~Driver() = default;
  // How long each frame lasts: 1/60 s, or longer from a `frame SECONDS` step on, as on a machine that can draw only
  // a few frames a second.
  static float FrameSeconds();
  static void SetFrameSeconds(float seconds);

  virtual void Frames(int count) = 0;
  void Wait(float seconds);
  // Runs frames until the condition holds; false when the time ran out first.
  bool WaitUntil(const std::function<bool()>& condition, float seconds);
};

// The vocabulary of scripts. Each topic adds its own, in its own file:
//   HG_AT_STARTUP(Steps::Add("key", PressKey))
class Steps {
 public:
  using Step = void (*)(Driver& driver, const ScriptLine& line);
  // A subject for `until` and `expect`: is this "X" there now?
  using Probe = bool (*)(const std::string& wanted);
  // A section of what `dump` and a failed step print.
  using Report = std::string (*)();
  // What `remember NAME SUBJECT "X"` keeps: the career's X as the screens write it.
  using Fact = std::string (*)(const std::string& wanted);

  static void Add(const std::string& verb, Step step);
  static void AddProbe(const std::string& subject, Probe probe);
  static void AddReport(const std::string& title, Report report);
  static void AddFact(const std::string& subject, Fact fact);
  static Steps& All();

  std::map<std::string, Step> steps;
  std::map<std::string, Probe> probes;
  std::map<std::string, Report> reports;
  std::map<std::string, Fact> facts;
};

}  // namespace hg
