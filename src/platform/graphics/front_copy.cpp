#include "platform/graphics/front_copy.h"

#include <GL/glx.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>

#include "platform/graphics/renderer_kind.h"

namespace kobalune {
namespace {

static_assert(std::is_same_v<GLXDrawable, unsigned long>);

using CopySubBuffer = void (*)(Display*, GLXDrawable, int, int, int, int);
using GetCurrentDisplay = Display* (*)();
using GetCurrentDrawable = GLXDrawable (*)();
using GetCurrentContext = GLXContext (*)();
using QueryContext = int (*)(Display*, GLXContext, int, int*);
using QueryExtensions = const char* (*)(Display*, int);
using QueryDrawable = void (*)(Display*, GLXDrawable, int, unsigned int*);

// Through SDL, which has loaded the driver, so that the game needs no link to it.
template <class Function>
Function Look(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool Lists(const char* extensions, std::string_view wanted) {
  std::istringstream words(extensions != nullptr ? extensions : "");
  for (std::string word; words >> word;) {
    if (word == wanted) return true;
  }
  return false;
}

// Without a refresh rate from the display SDL takes 60 a second, and waits in whole milliseconds, as this does, so
// that the game shows as many frames a second by copying as it did by presenting.
std::chrono::milliseconds RefreshOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  if ((info.flags & SDL_RENDERER_PRESENTVSYNC) == 0) return {};
  constexpr int kUsualRate = 60;
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(SDL_RenderGetWindow(renderer));
  const int rate = SDL_GetDesktopDisplayMode(std::max(display, 0), &mode) == 0 && mode.refresh_rate > 0
                       ? mode.refresh_rate
                       : kUsualRate;
  return std::chrono::milliseconds(1000 / rate);
}

// The renderer's context is the current one while the window that it draws on is SDL's current window for OpenGL.
bool DrawsWithGlxNow(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl" &&
         std::string_view(SDL_GetCurrentVideoDriver()) == "x11" && SDL_GL_GetCurrentWindow() != nullptr &&
         SDL_GL_GetCurrentWindow() == SDL_RenderGetWindow(renderer);
}

// Whether the driver of the current context copies parts of a window.
bool CopiesParts(Display* display) {
  const auto current_context = Look<GetCurrentContext>("glXGetCurrentContext");
  const auto query_context = Look<QueryContext>("glXQueryContext");
  const auto query_extensions = Look<QueryExtensions>("glXQueryExtensionsString");
  if (!current_context || !query_context || !query_extensions || current_context() == nullptr) return false;
  int screen = 0;
  return query_context(display, current_context(), GLX_SCREEN, &screen) == Success &&
         Lists(query_extensions(display, screen), "GLX_MESA_copy_sub_buffer");
}

// The children of a window from the bottom of the stack up, and its parent.
std::vector<Window> ChildrenOf(Display* display, Window window, Window& parent) {
  Window root = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return {};
  std::vector<Window> listed(children, children + count);
  if (children != nullptr) XFree(children);
  return listed;
}

// Whether a window shown above the one that holds `window` among the screen's windows reaches into `area`.
bool IsCovered(Display* display, Window window, Window root, const SDL_Rect& area) {
  Window parent = 0;
  for (Window child = window; child != root; child = parent) {
    window = child;
    ChildrenOf(display, child, parent);
    if (parent == 0) return true;
  }
  const std::vector<Window> stack = ChildrenOf(display, root, parent);
  for (auto above = std::find(stack.begin(), stack.end(), window); above != stack.end(); ++above) {
    XWindowAttributes attributes{};
    if (*above == window || XGetWindowAttributes(display, *above, &attributes) == 0 ||
        attributes.map_state != IsViewable || attributes.c_class == InputOnly) {
      continue;
    }
    const SDL_Rect box{attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
                       attributes.height + 2 * attributes.border_width};
    if (SDL_HasIntersection(&box, &area) == SDL_TRUE) return true;
  }
  return false;
}

// Whether the window is shown at that size wholly on its screen and under no other, where the display holds all of
// its pixels.
bool IsWhollyShown(Display* display, Window window, int width, int height) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable ||
      attributes.width != width || attributes.height != height) {
    return false;
  }
  SDL_Rect area{0, 0, width, height};
  Window child = 0;
  XTranslateCoordinates(display, window, attributes.root, 0, 0, &area.x, &area.y, &child);
  return area.x >= 0 && area.y >= 0 && area.x + width <= attributes.screen->width &&
         area.y + height <= attributes.screen->height && !IsCovered(display, window, attributes.root, area);
}

// Whether the display has told of the window being shown again, uncovered or resized since the game last looked for
// its news, which the game has yet to take in: what the window lost then is painted again in the next frame, and until
// then the window may show nothing there. Waits until the display has sent all that it has to tell.
bool HasUnreadNews(Display* display, Window window) {
  XSync(display, False);
  struct Search {
    Window window;
    bool found;
  } search{window, false};
  // Looks through the queue without taking anything from it.
  const auto note = [](Display* /*display*/, XEvent* event, XPointer searched) -> Bool {
    auto* const search = reinterpret_cast<Search*>(searched);
    const bool news = event->type == Expose || event->type == MapNotify || event->type == ConfigureNotify;
    if (news && event->xany.window == search->window) search->found = true;
    return False;
  };
  XEvent event{};
  XCheckIfEvent(display, &event, note, reinterpret_cast<XPointer>(&search));
  return search.found || SDL_HasEvent(SDL_WINDOWEVENT) == SDL_TRUE;
}

// The pixels of an image whose colours take a byte each, as on the usual displays of 24 bits.
std::optional<std::vector<uint32_t>> PixelsOf(const XImage& image) {
  if (image.bits_per_pixel != 32 || image.byte_order != LSBFirst || image.red_mask != 0xFF0000 ||
      image.green_mask != 0xFF00 || image.blue_mask != 0xFF) {
    return std::nullopt;
  }
  const auto width = static_cast<size_t>(image.width);
  std::vector<uint32_t> pixels(width * static_cast<size_t>(image.height));
  for (int row = 0; row < image.height; ++row) {
    std::memcpy(pixels.data() + static_cast<size_t>(row) * width,
                image.data + static_cast<ptrdiff_t>(row) * image.bytes_per_line, 4 * width);
  }
  return pixels;
}

}  // namespace

std::optional<FrontCopy> FrontCopy::Find(SDL_Renderer* renderer) {
  if (!DrawsWithGlxNow(renderer) || !DrawsOnTheProcessor(renderer)) return std::nullopt;
  const auto current_display = Look<GetCurrentDisplay>("glXGetCurrentDisplay");
  const auto current_drawable = Look<GetCurrentDrawable>("glXGetCurrentDrawable");
  void* const copy = SDL_GL_GetProcAddress("glXCopySubBufferMESA");
  void* const query = SDL_GL_GetProcAddress("glXQueryDrawable");
  if (!current_display || !current_drawable || !copy || !query) return std::nullopt;
  Display* const display = current_display();
  const GLXDrawable drawable = current_drawable();
  if (display == nullptr || drawable == 0 || !CopiesParts(display)) return std::nullopt;
  return FrontCopy(copy, query, display, drawable, RefreshOf(renderer));
}

// OpenGL counts rows from the bottom. A copy finishes the drawing queued before it.
void FrontCopy::Copy(std::span<const SDL_Rect> parts, int height) const {
  for (const SDL_Rect& part : parts) {
    reinterpret_cast<CopySubBuffer>(copy)(static_cast<Display*>(display), drawable, part.x, height - part.y - part.h,
                                          part.w, part.h);
  }
}

// Refreshes come at a steady pace, and a frame waits for the next one unless it is late for it already. After a long
// pause the pace starts again from the frame that ends it.
void FrontCopy::WaitForRefresh() {
  if (refresh.count() == 0) return;
  const Clock::time_point due = refreshed + refresh;
  if (Clock::now() < due) std::this_thread::sleep_until(due);
  const Clock::time_point now = Clock::now();
  const Clock::duration since = now - refreshed;
  refreshed = since > std::chrono::seconds(1) ? now : refreshed + since / refresh * refresh;
}

// The display is read rather than the driver's front buffer: that is what the screen shows, and the copies that were
// sent to it have reached it, as it answers in order. Nothing may move or resize the window meanwhile.
std::optional<std::vector<uint32_t>> FrontCopy::Shown(int width, int height) const {
  auto* const x = static_cast<Display*>(display);
  XGrabServer(x);
  std::optional<std::vector<uint32_t>> pixels;
  if (!HasUnreadNews(x, drawable) && IsWhollyShown(x, drawable, width, height)) {
    XImage* const image = XGetImage(x, drawable, 0, 0, width, height, AllPlanes, ZPixmap);
    if (image != nullptr) {
      pixels = PixelsOf(*image);
      XDestroyImage(image);
    }
  }
  XUngrabServer(x);
  XFlush(x);
  return pixels;
}

bool FrontCopy::IsSized(int width, int height) const {
  const auto size = [this](int attribute) {
    unsigned int pixels = 0;
    reinterpret_cast<QueryDrawable>(query)(static_cast<Display*>(display), drawable, attribute, &pixels);
    return static_cast<int>(pixels);
  };
  return size(GLX_WIDTH) == width && size(GLX_HEIGHT) == height;
}

}  // namespace kobalune
