/*
 * Owns the context that a test runs in and steps it by hand, so game time passes only as frames
 * are run. What the context logs is collected in two lists, one of all lines and one of errors,
 * and both outlive a restart. Errors still in their list when the fixture is destroyed fail the
 * test. Content written by a test goes to a folder in the sandbox.
 */
#include "support/engine_test.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/base/build_info.h"
#include "engine/base/text.h"

namespace hg {
EngineTest::EngineTest() {
  options = _sandbox.Options();
  options.contentFolders.push_back(_sandbox.Folder() / "content");
  // Every save also writes out the roots that no record said had changed, and fails the test when one had.
  options.settings["saves.check_changes"] = "1";
  Restart();
}

EngineTest::~EngineTest() {
  // The context goes first, so that errors logged while it shuts down are counted too.
  Shutdown();
  for (const std::string& error : _errors) {
    ADD_FAILURE() << "The game logged an error: " << error;
  }
}

void EngineTest::Restart() {
  // The old context must be gone before a new one opens the same folders.
  Shutdown();
  _context = std::make_unique<Context>(options);
  _context->Logged.Subscribe(_context.get(), [this](LogLevel level, std::string_view message) {
    _log.emplace_back(message);
    if (level == LogLevel::Error) {
      _errors.emplace_back(message);
    }
  });
}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    _context->Step(frameSeconds);
  }
}

void EngineTest::Wait(float seconds) {
  Frames(RoundToInt(seconds / frameSeconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is checked once more after the last frame. At 1/60 s a frame, 60 seconds allow
  // 3600 frames and 3601 checks.
  for (int left = RoundToInt(seconds / frameSeconds); !condition(); --left) {
    if (left <= 0) {
      return false;
    }
    Frames();
  }
  return true;
}

void EngineTest::WriteContent(const std::string& file, std::string_view text) {
  const std::filesystem::path path = _sandbox.Folder() / "content" / file;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
  // After Shutdown there is no context to rescan, and the file is just written.
  if (_context) {
    Use<Assets>().Rescan();
  }
}

Handle<GameObject> EngineTest::Spawn(std::string_view yaml, GameObject* parent) {
  // A new number for each call keeps a later template from overwriting an earlier one.
  const std::string name = fmt::format("spawned_{}", ++_spawned);
  WriteContent("templates/" + name + ".yaml", yaml);
  return Instantiate(name, parent);
}

bool EngineTest::TakeError(std::string_view text) {
  // Takes every match at once, and only from the errors: TimesLogged and LinesLogged still find
  // the lines.
  return std::erase_if(_errors, [text](const std::string& error) { return ContainsText(error, text); }) > 0;
}

std::size_t EngineTest::TimesLogged(std::string_view text) const {
  return std::ranges::count_if(_log, [text](const std::string& line) { return ContainsText(line, text); });
}

std::vector<std::string> EngineTest::LinesLogged(std::string_view text) const {
  std::vector<std::string> lines;
  std::ranges::copy_if(_log, std::back_inserter(lines),
                       [text](const std::string& line) { return ContainsText(line, text); });
  return lines;
}

std::filesystem::path EngineTest::Fixture(std::string_view name) {
  return BuildInfo::SourceFolder() / "tests/fixtures" / name;
}

std::string FailureOf(const std::function<void()>& action) {
  try {
    // Exceptions of other types than Error pass through to the caller.
    action();
  } catch (const Error& error) {
    return error.what();
  }
  return "";
}

bool RunsWithoutWaitingOn(const std::filesystem::path& fifo, const std::function<void()>& action) {
  constexpr auto kPatience = std::chrono::seconds(5);
  std::mutex mutex;
  std::condition_variable ended;
  bool isDone = false;
  bool waited = false;
  // Stands by while the action runs. If it has not ended after the patience, this thread keeps
  // opening and closing the FIFO for writing, which lets a blocked reader go on, and goes on until
  // the action ends, as it may open the FIFO again.
  std::thread writer([&] {
    std::unique_lock lock(mutex);
    if (ended.wait_for(lock, kPatience, [&] { return isDone; })) {
      return;
    }
    // Opening the end to write succeeds only once a reader holds the other end.
    while (!isDone) {
      // The lock is let go for the attempt and the pause, so that the main thread can set isDone.
      lock.unlock();
      const int descriptor = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (descriptor >= 0) {
        close(descriptor);
        waited = true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      lock.lock();
    }
  });
  action();
  {
    const std::lock_guard lock(mutex);
    isDone = true;
  }
  ended.notify_all();
  writer.join();
  // Read without the lock, since the join has ended the only thread that writes it.
  return !waited;
}

}  // namespace hg
