#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/log.h"

namespace hg {

struct ContextOptions {
  // Saves, preferences and the log.
  std::filesystem::path dataFolder;
  // Later folders are laid over earlier ones.
  std::vector<std::filesystem::path> contentFolders;
  std::uint64_t seed = 0;
  std::map<std::string, std::string, std::less<>> settings;
  // Where each setting of --set or the settings file was given: "--set", or the file and its line.
  std::map<std::string, std::string, std::less<>> settingSources;
  // The words the game was started with, its name first.
  std::vector<std::string> commandLine;
  int screenWidth = 1280;
  int screenHeight = 720;
  // No window and no sound device; pictures are drawn off screen, and only when asked for.
  bool headless = true;
  // When set, the wall clock reads these UTC ticks at the start and follows the frames instead of the machine.
  std::optional<std::int64_t> virtualStartTicks;
};

// The steps of a frame, in order. The three fixed steps repeat as often as the elapsed time asks.
enum class Phase {
  Input,
  Start,
  FixedUpdate,
  Physics,
  AfterFixedUpdate,
  Update,
  Tasks,
  Tweens,
  Timelines,
  Animation,
  LateUpdate,
  Cameras,
  Layout,
  Render,
  EndOfFrame,
  Destruction,
};

// Owns everything that would otherwise be global. One exists at a time; a test makes one and throws it away.
// As an owner it stands for the application's lifetime.
class Context final : public Object {
 public:
  explicit Context(ContextOptions options);
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context() override;

  static Context& Current();
  static bool Exists();

  const ContextOptions& Options() const { return _options; }
  const std::filesystem::path& DataFolder() const { return _options.dataFolder; }
  // A value from --set or the settings file.
  std::string Setting(std::string_view key, std::string_view fallback = "") const;

  // Runs one frame that lasts this many real seconds.
  void Step(float seconds);
  // Engine systems join the main loop here.
  Event<>& On(Phase phase) { return _phases[static_cast<std::size_t>(phase)]; }

  // The next frame starts as soon as this one has ended, rather than at its turn by the frame rate: for work that
  // waits a frame only so that the screen moves meanwhile, as a load behind the loading screen does.
  void HurryNextFrame() { _isNextFrameHurried = true; }
  // Whether it was asked for since the last call.
  bool TakeHurriedFrame() { return std::exchange(_isNextFrameHurried, false); }

  void RequestQuit() { _quitRequested = true; }
  bool IsQuitRequested() const { return _quitRequested; }
  // True from the moment the context begins to be destroyed.
  bool IsShuttingDown() const { return _shuttingDown; }

  // The context's one T, default-constructed at first use and destroyed with the context, youngest first.
  template <class T>
  T& Use() {
    static const std::size_t slot = NewSlot();
    if (void* service = Find(slot)) {
      return *static_cast<T*>(service);
    }
    return *static_cast<T*>(Keep(slot, std::make_shared<T>()));
  }

  Event<LogLevel, std::string_view> Logged;
  Event<bool> FocusChanged;
  // Shutdown: first the notice, then tasks are dropped and the scenes are destroyed, then the services.
  Event<> Quitting;
  Event<> TearingDown;

 private:
  static std::size_t NewSlot();
  void* Find(std::size_t slot) const { return slot < _slots.size() ? _slots[slot] : nullptr; }
  void* Keep(std::size_t slot, std::shared_ptr<void> service);

  ContextOptions _options;
  std::array<Event<>, static_cast<std::size_t>(Phase::Destruction) + 1> _phases;
  std::vector<void*> _slots;
  std::vector<std::pair<std::size_t, std::shared_ptr<void>>> _services;
  bool _isNextFrameHurried = false;
  bool _quitRequested = false;
  bool _shuttingDown = false;
};

inline Context& App() {
  return Context::Current();
}

template <class T>
T& Use() {
  return Context::Current().Use<T>();
}

}  // namespace hg
