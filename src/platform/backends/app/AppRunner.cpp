#include "platform/app/AppRunner.h"

#include <SDL.h>

#include <vector>

#include "platform/backends/input/SdlGamepads.h"
#include "platform/backends/input/SdlInputTranslator.h"
#include "platform/device/UrlOpener.h"
#include "platform/Log.h"
#include "platform/app/QuitSignals.h"
#include "platform/backends/render/SdlRenderer.h"
#include "platform/backends/window/SdlWindow.h"

namespace vt {
namespace {

bool IsFullscreenToggle(const SDL_Event& e) {
  // Key repeats are left out, or holding the key would keep switching back and forth.
  if (e.type != SDL_KEYDOWN || e.key.repeat != 0) return false;
  SDL_Keycode key = e.key.keysym.sym;
  bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
  return key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER));
}

InputEvent QuitRecord() {
  InputEvent e;
  e.type = InputEvent::Type::Window;
  e.window.kind = WindowEventKind::Quit;
  return e;
}

InputEvent ResizedTo(Vec2 pixels) {
  InputEvent e;
  e.type = InputEvent::Type::Window;
  e.window = {WindowEventKind::Resized, static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
  return e;
}

class FramePacer {
 public:
  explicit FramePacer(double maxFps)
      : frequency_(static_cast<double>(SDL_GetPerformanceFrequency())),
        period_(maxFps > 0 ? 1.0 / maxFps : 0.0),
        next_(Now()) {}

  double Now() const { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency_; }

  // Sleeps until the next frame is due; drops the schedule when far behind.
  void Wait() {
    if (period_ <= 0) return;
    // Counting from the last due time, not from now, lets a slightly late frame be made up by the
    // next one.
    next_ += period_;
    double now = Now();
    // With a period of 10 ms and a frame due at 50, arriving at 65 is past 60: the schedule
    // restarts at 65 instead of rushing frames to catch up.
    if (now > next_ + period_) {
      next_ = now;
      return;
    }
    while (now < next_) {
      double left = next_ - now;
      // SDL_Delay may oversleep, so about the last millisecond is spent polling the clock: with
      // 5.5 ms left it sleeps 4.
      if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
      now = Now();
    }
  }

 private:
  double frequency_;
  double period_;
  double next_;
};

}  // namespace

int RunWindowedLoop(const RunOptions& options, const FrameCallback& onFrame) {
  // The game catches the requests to end itself, for the rest of the process:
  // SDL's own handlers would turn them into a quit only while its video runs,
  // and give the default action (killing the process) back when the window
  // closes, so a request during the shutdown that follows would cut it off.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  CatchQuitSignals();
  std::unique_ptr<SdlWindow> window = SdlWindow::Create(options.window);
  if (!window) return 1;
  std::unique_ptr<SdlRenderer> renderer = SdlRenderer::Create(*window, options.window.vsync);
  if (!renderer) return 1;

  SdlGamepads gamepads;
  ScopedVibrator vibrator(&gamepads);
  ScopedUrlOpener browser(&DesktopUrlOpener());
  SdlInputTranslator translator;
  translator.SetWindowSize(window->SizeInPoints(), window->SizeInPixels());
  std::vector<InputEvent> events;
  events.push_back(ResizedTo(window->SizeInPixels()));

  // With vsync on a display of at most the cap's rate, presenting already paces
  // the loop and sleeping to the cap would miss refreshes; the pacer then only
  // guards, a little above the cap, against a vsync that does not block.
  double cap = options.maxFramesPerSecond;
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(window->Handle());
  if (cap > 0 && renderer->HasVsync() && display >= 0 &&
      SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0 &&
      mode.refresh_rate <= cap + 1) {
    cap *= 1.1;
  }
  FramePacer pacer(cap);
  bool wantShot = !options.screenshotPath.empty();
  bool shotFailed = false;
  double start = pacer.Now();
  double last = start;
  std::uint64_t frame = 0;
  bool quit = false;
  // SDL starts its text input with the video; the game asks for it only while
  // a text field is focused, so an input method never takes the game's keys.
  bool textInput = false;
  bool cursorHidden = false;
  SDL_StopTextInput();

  while (!quit) {
    translator.SetWindowSize(window->SizeInPoints(), window->SizeInPixels());
    // Input is stamped as SDL takes it in: taken in now, then timed against
    // this moment, so a tap's record says how long before the frame it came.
    SDL_PumpEvents();
    translator.SetFrameTicks(SDL_GetTicks());
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      if (IsFullscreenToggle(event)) {
        window->ToggleFullscreen();
        continue;
      }
      gamepads.OnEvent(event);
      translator.Translate(event, events);
      if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT) SDL_free(event.drop.file);
    }
    if (QuitSignalled()) events.push_back(QuitRecord());
    for (const InputEvent& e : events) {
      if (e.type == InputEvent::Type::Window && e.window.kind == WindowEventKind::Quit) quit = true;
    }

    double now = pacer.Now();
    FrameContext context{*renderer, *window, events, frame == 0 ? 0.0 : now - last, now - start,
                         frame, false};
    last = now;
    onFrame(context);
    events.clear();
    if (context.textInputWanted != textInput) {
      textInput = context.textInputWanted;
      if (textInput)
        SDL_StartTextInput();
      else
        SDL_StopTextInput();
    }
    if (context.cursorHidden != cursorHidden) {
      cursorHidden = context.cursorHidden;
      SDL_ShowCursor(cursorHidden ? SDL_DISABLE : SDL_ENABLE);
    }
    if (context.quitRequested) quit = true;
    bool timeUp = options.quitAfterSeconds > 0 && context.runSeconds >= options.quitAfterSeconds;

    if (wantShot && (context.runSeconds >= options.screenshotAfterSeconds || timeUp || quit)) {
      if (context.runSeconds < options.screenshotAfterSeconds) {
        LogError("The screenshot was not taken: the run ended first");
        shotFailed = true;
      } else if (!renderer->SaveScreenshot(options.screenshotPath)) {
        shotFailed = true;
      }
      wantShot = false;
    }
    renderer->Present();
    // Input that came while the frame was worked and shown is stamped now,
    // not at the next frame's start.
    SDL_PumpEvents();
    if (timeUp) quit = true;
    ++frame;
    if (!quit) pacer.Wait();
  }
  LogInfo("Ran " + std::to_string(frame) + " frames in " +
          std::to_string(pacer.Now() - start).substr(0, 6) + " s");
  return shotFailed ? 1 : 0;
}

}  // namespace vt
