#include "platform/desktop/window.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "platform/desktop/message_lines.h"
#include "platform/graphics/stage.h"

namespace kobalune {
namespace {

using Kind = WindowEvent::Kind;

constexpr const char* kTitle = "Kobalune";
constexpr SDL_Point kReferenceSize{750, 1334};
constexpr SDL_Point kSmallestSize{180, 320};

SDL_Point SizeForMonitor() {
  // Leaves room for the title bar.
  constexpr int kPercentOfHeight = 90;
  SDL_Rect usable{0, 0, kReferenceSize.x, kReferenceSize.y};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int height = std::min(usable.h * kPercentOfHeight / 100, usable.w * kReferenceSize.y / kReferenceSize.x);
  return {(height * kReferenceSize.x + kReferenceSize.y - 1) / kReferenceSize.y, height};
}

// Without a display SDL falls back on drivers that show nothing, which is right only when one was asked for.
void RequireDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
    throw std::runtime_error("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
  }
}

// A driver that draws on the processor starts a raster thread for each core. A frame hands it batches of draws that
// each reach few of its tiles, yet each batch wakes every thread, and all of them meet before the next; the game's
// own thread, which hands over the batches, was then preempted dozens of times a frame. Only such a driver reads the
// setting, when it starts with the window, and one given from outside is kept.
void ShareRasterThreads() {
  constexpr unsigned kFewestShared = 4;
  const unsigned cores = std::thread::hardware_concurrency();
  if (cores < kFewestShared) return;
  setenv("LP_NUM_THREADS", std::to_string((cores + 1) / 2).c_str(), 0);
}

SDL_Window* OpenWindow(std::optional<Vec2> wanted) {
  RequireDisplay();
  ShareRasterThreads();
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_EnableScreenSaver();
  SDL_StopTextInput();
  const SDL_Point size = wanted ? SDL_Point{RoundToInt(wanted->x), RoundToInt(wanted->y)} : SizeForMonitor();
  return SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
}

}  // namespace

Window::Window(std::optional<Vec2> size)
    : window(OpenWindow(size)),
      renderer(NewRenderer(window.get(), SDL_RENDERER_PRESENTVSYNC)),
      painter(renderer.get()) {
  SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
  // As in the play-throughs, every Nth frame painted in part is also painted afresh and compared.
  if (const char* every = SDL_getenv("KOBALUNE_CHECK_REPAINTS")) painter.CheckRepaints(std::atoi(every));
}

std::optional<WindowEvent> Window::Poll() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (const std::optional<WindowEvent> meant = Translate(event)) return meant;
  }
  return std::nullopt;
}

// SDL notices a signal only when it next looks for events, hence the time limit.
void Window::Wait() {
  constexpr int kMilliseconds = 250;
  SDL_WaitEventTimeout(nullptr, kMilliseconds);
}

// SDL reports a finger as the left button, and SIGINT and SIGTERM as the wish to quit.
std::optional<WindowEvent> Window::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      MovePointer(event.button.x, event.button.y);
      return Press(event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEMOTION:
      if (!pressed) return std::nullopt;
      MovePointer(event.motion.x, event.motion.y);
      return WindowEvent{Kind::PointerMove, pointer};
    case SDL_KEYDOWN:
      if (event.key.keysym.sym != SDLK_ESCAPE || event.key.repeat != 0) return std::nullopt;
      return WindowEvent{Kind::Back, pointer};
    case SDL_WINDOWEVENT:
      return Translate(event.window);
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      painter.RepaintAll();
      return std::nullopt;
    case SDL_QUIT:
      return WindowEvent{Kind::Quit, pointer};
    default:
      return std::nullopt;
  }
}

// Whenever the window's pixels, or those of its back buffer, may have been lost, all is painted again: when it is
// uncovered, shown again, or given a new size, even one that it had before.
std::optional<WindowEvent> Window::Translate(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Press(false);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      painter.RepaintAll();
      return std::nullopt;
    case SDL_WINDOWEVENT_MINIMIZED:
      return WindowEvent{Kind::Minimized, pointer};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      painter.RepaintAll();
      return WindowEvent{Kind::Restored, pointer};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return WindowEvent{Kind::Restored, pointer};
    default:
      return std::nullopt;
  }
}

std::optional<WindowEvent> Window::Press(bool down) {
  if (std::exchange(pressed, down) == down) return std::nullopt;
  return WindowEvent{down ? Kind::PointerDown : Kind::PointerUp, pointer};
}

// SDL counts the pointer in points, and a dense screen has several pixels to a point.
void Window::MovePointer(int x, int y) {
  int points_high = 1;
  SDL_GetWindowSize(window.get(), nullptr, &points_high);
  const Vec2 size = OutputSize(renderer.get());
  pointer =
      StagePoint(size, Vec2(static_cast<float>(x), static_cast<float>(y)) * (size.y / static_cast<float>(points_high)));
}

Vec2 Window::StageSize() const { return StageOf(OutputSize(renderer.get())).Size(); }

bool Window::Redraw() { return painter.Show(); }

void Window::SetIcon(Sprite drawing) {
  constexpr float kIconPixels = 128;
  const float density = kIconPixels * kArtUnit / drawing.Size().y;
  const Image image = RasterizeDrawing(drawing, {density, density}).image;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(image.Pixels().data(), image.Width(), image.Height(), 32,
                                                         4 * image.Width(), SDL_PIXELFORMAT_ARGB8888);
  SDL_SetWindowIcon(window.get(), icon);
  SDL_FreeSurface(icon);
}

void Window::ShowMessage(const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, kTitle, BreakIntoLines(message).c_str(), window.get());
}

}  // namespace kobalune
