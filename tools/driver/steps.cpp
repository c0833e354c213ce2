#include "driver/steps.h"

#include <chrono>
#include <thread>

#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/net/http.h"
#include "engine/render/screen.h"

namespace hg {

const std::string& ScriptLine::Word(std::size_t index) const {
  if (index >= words.size()) {
    Fail("\"{}\" needs more arguments.", verb);
  }
  return words[index];
}

float ScriptLine::Number(std::size_t index) const {
  const std::optional<double> number = ParseNumber(Word(index));
  if (!number) {
    Fail("\"{}\" is not a number.", Word(index));
  }
  return static_cast<float>(*number);
}

float ScriptLine::Number(std::size_t index, float fallback) const {
  return index < words.size() ? Number(index) : fallback;
}

bool ScriptLine::IsNumber(std::size_t index) const {
  return index < words.size() && ParseNumber(words[index]);
}

Vec2 ScriptLine::ScreenPoint(std::size_t index) const {
  // The input devices count up from the bottom.
  return {Number(index), Use<Screen>().Size().y - Number(index + 1)};
}

namespace {

float frameSeconds = 1.0f / 60;

}  // namespace

float Driver::FrameSeconds() {
  return frameSeconds;
}

void Driver::SetFrameSeconds(float seconds) {
  frameSeconds = seconds;
}

void Driver::Wait(float seconds) {
  Frames(RoundToInt(seconds / frameSeconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
  for (int left = RoundToInt(seconds / frameSeconds); !condition();) {
    if (HttpRequestsInFlight() > 0) {
      // An answer takes as long on the wall clock however fast the frames run, the longer the busier the machine: while
      // the game waits for one, its frames keep the wall clock's pace, as in a window, and the patience is kept for
      // what comes after. The request's own time-out ends the wait.
      std::this_thread::sleep_for(std::chrono::duration<float>(frameSeconds));
    } else if (left-- <= 0) {
      return false;
    }
    Frames(1);
  }
  return true;
}

namespace {

std::map<std::string, std::string>& Remembered() {
  static std::map<std::string, std::string> remembered;
  return remembered;
}

}  // namespace

void Remember(const std::string& name, std::string text) {
  Remembered()[name] = std::move(text);
}

std::string Recall(std::string text) {
  for (const auto& [name, value] : Remembered()) {
    text = ReplaceAll(text, "{" + name + "}", value);
  }
  return text;
}

Steps& Steps::All() {
  static Steps all;
  return all;
}

void Steps::Add(const std::string& verb, Step step) {
  All().steps[verb] = step;
}
void Steps::AddFact(const std::string& subject, Fact fact) {
  All().facts[subject] = fact;
}
void Steps::AddProbe(const std::string& subject, Probe probe) {
  All().probes[subject] = probe;
}
void Steps::AddReport(const std::string& title, Report report) {
  All().reports[title] = report;
}

}  // namespace hg
