/*
 * Opens the window and its graphics context, and drives the game loop. The constructor hooks the
 * renderer's preparatory work to the application's phases and scene events; Run then sleeps until
 * a frame is due, passes on events, applies changed settings and steps the application, whose
 * Render phase leads back to Present. Input exists only outside headless mode, and Run needs it.
 */
#include "engine/backends/window.h"

#include "engine/backends/gl_renderer.h"

// SDL comes after the GL loader, which must be first to declare GL.
#include <SDL.h>

#include <thread>

#include "engine/base/context.h"
#include "engine/base/error.h"
#include "engine/base/scheduler.h"
#include "engine/base/time.h"
#include "engine/input/input_devices.h"
#include "engine/input/sdl_input.h"
#include "engine/scene/scenes.h"

namespace hg {
namespace {

constexpr int kUnseenFrameRate = 15;
// Stands in for a target rate of zero or less, so that an unlimited game still waits 3333
// microseconds between frames.
constexpr int kFastestFrameRate = 300;

// Reports SDL's latest error, so it must be called before another SDL call can replace that text.
[[noreturn]] void FailToDraw() {
  Fail("Cannot draw: {}. The game needs a display and a graphics driver with OpenGL ES 3.0.", SDL_GetError());
}

std::vector<Vec2i> Resolutions() {
  std::vector<Vec2i> sizes;
  // SDL lists modes from largest to smallest, so walking backwards gives ascending sizes. Modes
  // that differ only in refresh rate or format are neighbours, which is why comparing with the
  // last size is enough to drop duplicates.
  for (int i = SDL_GetNumDisplayModes(0) - 1; i >= 0; --i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(0, i, &mode) == 0 && (sizes.empty() || sizes.back() != Vec2i(mode.w, mode.h))) {
      sizes.emplace_back(mode.w, mode.h);
    }
  }
  return sizes;
}

Uint32 FlagsOf(ScreenMode mode) {
  if (mode == ScreenMode::Windowed) {
    return 0;
  }
  // The first keeps the desktop's resolution, the second switches the display's own mode.
  return mode == ScreenMode::FullScreenWindow ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_FULLSCREEN;
}

}  // namespace

Window::Window() {
  try {
    Open();
  } catch (const Error&) {
    // A constructor that throws gets no destructor call, so whatever Open had finished is released
    // here.
    Close();
    throw;
  }
  // After the frame, whether or not it was drawn.
  App().On(Phase::Input).Subscribe(this, [this] { _nextFrame = Clock::now() + FrameInterval(); });
  App().On(Phase::EndOfFrame).Subscribe(this, [this] {
    _renderer->DrawAhead();
    // Passes the time left before the next frame; it is negative when this frame ran over.
    _renderer->ReadySomeAhead(_nextFrame - Clock::now());
  });
  Use<Scenes>().SceneBuiltAhead.Subscribe(
      this, [this](const std::vector<Handle<GameObject>>& roots) { _renderer->ReadyAhead(roots); });
  Use<Scenes>().SceneLoaded.Subscribe(this, [this](Scene&) { _renderer->StopReadyingAhead(); });
  Screen& screen = Use<Screen>();
  screen.capture = [this](Camera* camera) {
    return (camera && camera->targetTexture ? _renderer->DrawToTexture(*camera) : _renderer->DrawScreen()).Read();
  };
  if (!App().Options().headless) {
    screen.graphicsDeviceName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    screen.resolutions = Resolutions();
    _input = std::make_unique<SdlInput>(Use<InputDevices>());
    FollowSettings();
  }
}

Window::~Window() {
  // The capture function holds this window and its renderer, so it must go before they do.
  Use<Screen>().capture = nullptr;
  Close();
}

void Window::Open() {
  const bool headless = App().Options().headless;
  if (headless) {
    // Override priority wins even over a video driver chosen in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // OpenGL ES is EGL's own; through GLX a driver that cannot make the context ends the process inside Xlib.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    FailToDraw();
  }
  // Without a display SDL settles for its off-screen driver, and the player would see nothing at all.
  if (!headless && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
    // Gives FailToDraw a reason to print, as SDL itself saw no failure.
    SDL_SetError("there is no display");
    FailToDraw();
  }
  // SDL reads these attributes when the window and context are made, so they must be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  const Screen& screen = Use<Screen>();
  _window = SDL_CreateWindow("Homegrown", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen.Width(),
                             screen.Height(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
  if (!_context) {
    FailToDraw();
  }
  SDL_SetWindowMinimumSize(_window, 640, 360);
  // Comes last because the renderer's OpenGL objects need the context, which SDL has just made
  // current.
  _renderer = std::make_unique<gl::SceneRenderer>();
}

void Window::Close() {
  _input.reset();
  // The renderer frees its OpenGL objects, so it goes while the context still exists. Each step
  // copes with a null member, which lets Close follow an Open that stopped halfway.
  _renderer.reset();
  if (_context) {
    SDL_GL_DeleteContext(_context);
  }
  if (_window) {
    SDL_DestroyWindow(_window);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Run() {
  Scope running;
  App().On(Phase::Render).Subscribe(&running, [this] { Present(); });
  Clock::time_point frameStart = Clock::now();
  while (!App().IsQuitRequested()) {
    if (!App().TakeHurriedFrame()) {
      // Wakes for the frame or for scheduled work, whichever is earlier: at 60 frames a second and
      // with work due in 5 ms, the sleep ends 5 ms after the frame's start. A time already past
      // does not sleep at all.
      Clock::time_point wake = frameStart + FrameInterval();
      if (const std::optional<double> due = Use<Scheduler>().NextDue()) {
        wake = std::min(wake, frameStart + std::chrono::duration_cast<Clock::duration>(
                                               std::chrono::duration<double>(*due - Time::UnscaledNow())));
      }
      std::this_thread::sleep_until(wake);
    }
    // Measures from start to start, so the sleep counts as part of the frame's length.
    const Clock::time_point previous = std::exchange(frameStart, Clock::now());

    _input->UpdatePointerCapture();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
      OnEvent(event);
    }
    // Follows the events so that a resize among them reaches Screen before the step uses its size.
    FollowSettings();
    App().Step(std::min(std::chrono::duration<float>(frameStart - previous).count(), kLongestFrame));
  }
}

Window::Clock::duration Window::FrameInterval() const {
  const bool isUnseen = (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
  const int wanted = isUnseen ? kUnseenFrameRate : Use<GraphicsSettings>().targetFrameRate;
  // Whole microseconds: a rate of 60 gives 16,666.
  return std::chrono::microseconds(1'000'000 / (wanted > 0 ? wanted : kFastestFrameRate));
}

void Window::DrawNow() {
  _renderer->DrawScreen();
  glFinish();
}

void Window::FollowSettings() {
  Screen& screen = Use<Screen>();
  if (screen.mode != std::exchange(_mode, screen.mode)) {
    SDL_SetWindowFullscreen(_window, FlagsOf(_mode));
  }
  // Taking the request clears it, so it is applied once and the player can resize the window
  // afterwards.
  if (const std::optional<Vec2i> size = std::exchange(screen.requestedSize, std::nullopt)) {
    SDL_SetWindowSize(_window, size->x, size->y);
  }
  const int swapInterval = Clamp(Use<GraphicsSettings>().vSyncCount, 0, 1);
  // The stored interval starts at -1, which the clamp never yields, so the first call always sets
  // it.
  if (swapInterval != std::exchange(_swapInterval, swapInterval)) {
    SDL_GL_SetSwapInterval(swapInterval);
  }
  Vec2i pixels;
  // On a high-density display this exceeds the window's size in SDL units; OnEvent therefore hands
  // both sizes to the input.
  SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
  screen.SetSize(pixels);
}

void Window::OnEvent(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    App().RequestQuit();
  } else if (event.type == SDL_WINDOWEVENT &&
             (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)) {
    App().FocusChanged.Raise(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
  }
  Vec2i size;
  SDL_GetWindowSize(_window, &size.x, &size.y);
  _input->Translate(event, size, Use<Screen>().Size());
}

void Window::Present() {
  _renderer->Present();
  SDL_GL_SwapWindow(_window);
  // A surface off the screen takes no swap, and a software driver keeps what was drawn until something waits for it,
  // such as the next frame's first change to a picture: sent now, it is drawn while the next frame is made.
  glFlush();
}

}  // namespace hg
