#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/context.h"
#include "engine/base/sandbox.h"
#include "engine/base/task.h"
#include "engine/scene/game_object.h"

namespace hg {

// A fresh context on virtual time, with an empty data folder and the shipped content.
// The test fails if an error is logged that it does not take with TakeError.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  // Replaces the context with a new one over the same folders and `options`, as a new process would.
  void Restart();
  // Ends the context early; a fixture calls it when the context must go before its own members do.
  void Shutdown() { _context.reset(); }

  void Frames(int count = 1);
  void Wait(float seconds);
  // False when the time ran out first.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 60);
  // Runs frames until the task ends, and gives its result or throws its failure.
  template <class T>
  T Await(const Task<T>& task, float seconds = 60) {
    RunUntil([&task] { return task.IsDone(); }, seconds);
    return task.Result();
  }

  // Lays a file over the shipped content: WriteContent("templates/door.yaml", "...").
  void WriteContent(const std::string& file, std::string_view text);
  // Instantiates an object written in template YAML.
  Handle<GameObject> Spawn(std::string_view yaml, GameObject* parent = nullptr);

  // True when an error containing the text was logged; such errors no longer fail the test.
  bool TakeError(std::string_view text);
  bool WasLogged(std::string_view text) const { return TimesLogged(text) > 0; }
  std::size_t TimesLogged(std::string_view text) const;
  // The lines logged so far that contain the text, in order.
  std::vector<std::string> LinesLogged(std::string_view text) const;

  const std::filesystem::path& DataFolder() const { return options.dataFolder; }
  // A path below tests/fixtures.
  static std::filesystem::path Fixture(std::string_view name);

  ContextOptions options;
  // The length of each frame that Frames, Wait and RunUntil run, as the game's clocks count it.
  float frameSeconds = 1.0f / 60;

 private:
  Sandbox _sandbox;
  std::vector<std::string> _log;
  std::vector<std::string> _errors;
  int _spawned = 0;
  std::unique_ptr<Context> _context;
};

// The message of the Error that the action throws; empty when it throws none.
std::string FailureOf(const std::function<void()>& action);

// Runs the action and tells whether it went through without waiting for a writer of the FIFO at `fifo`. A reader that
// waits is let go after a few seconds, as if a writer came and went, so that the test fails rather than hangs.
bool RunsWithoutWaitingOn(const std::filesystem::path& fifo, const std::function<void()>& action);

}  // namespace hg
