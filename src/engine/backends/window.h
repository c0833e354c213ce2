#pragma once

#include <chrono>
#include <memory>

#include "engine/render/screen.h"

struct SDL_Window;
union SDL_Event;

namespace hg {

class SdlInput;
namespace gl {
class SceneRenderer;
}

// The game's window and its OpenGL context; in a headless context, an off-screen one. Use<Window>() opens it, and
// throws an Error that a player can act on when the machine cannot draw. Nothing else touches the graphics device.
class Window final : public Object {
 public:
  // A longer frame, as after a stall, is played as if it had lasted this long.
  static constexpr float kLongestFrame = 0.25f;

  Window();
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Plays in real time until the game or the player quits.
  void Run();
  // Draws the scene as it stands and waits until that is done.
  void DrawNow();

 private:
  using Clock = std::chrono::steady_clock;

  void Open();
  void Close();
  void FollowSettings();
  Clock::duration FrameInterval() const;
  void OnEvent(const SDL_Event& event);
  void Present();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  std::unique_ptr<gl::SceneRenderer> _renderer;
  std::unique_ptr<SdlInput> _input;
  ScreenMode _mode = ScreenMode::Windowed;
  int _swapInterval = -1;
  // When the next frame is due, from the start of this one.
  Clock::time_point _nextFrame;
};

}  // namespace hg
