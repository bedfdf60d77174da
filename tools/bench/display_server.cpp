/*
 * Runs a virtual X server as a child process and reads back what a display shows. The shell prints
 * its process number and then becomes the server, which keeps that number, so the pipe yields
 * first the process to stop and then the display's number.
 */
#include "bench/display_server.h"

#include <fmt/core.h>

#include <csignal>

#include "engine/core/fault.h"

// Last, as its macros would change the names of what comes after.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kobalune {

// The server writes its number once it answers.
DisplayServer::DisplayServer(SDL_Point size)
    : output(popen(fmt::format("echo $$; exec Xvfb -displayfd 1 -screen 0 {}x{}x24 -nolisten tcp 2>/dev/null", size.x,
                               size.y)
                       .c_str(),
                   "r"),
             pclose) {
  int number = 0;
  if (!output || std::fscanf(output.get(), "%d %d", &pid, &number) != 2) throw Fault("no display server starts");
  name = fmt::format(":{}", number);
}

DisplayServer::~DisplayServer() {
  // This has to come before the pipe is closed, since pclose waits for the server to end.
  if (pid != 0) kill(pid, SIGTERM);
}

namespace {

struct XDeleter {
  void operator()(Display* server) const { XCloseDisplay(server); }
  void operator()(XImage* image) const { XDestroyImage(image); }
};

}  // namespace

std::vector<uint32_t> ReadDisplay(const std::string& name) {
  const std::unique_ptr<Display, XDeleter> server(XOpenDisplay(name.empty() ? nullptr : name.c_str()));
  if (!server) throw Fault("the display cannot be reached");
  const Window root = DefaultRootWindow(server.get());
  XWindowAttributes screen{};
  XGetWindowAttributes(server.get(), root, &screen);
  // Declared after the connection, so the image is destroyed while the connection is still open.
  const std::unique_ptr<XImage, XDeleter> image(
      XGetImage(server.get(), root, 0, 0, screen.width, screen.height, AllPlanes, ZPixmap));
  if (!image || image->bits_per_pixel != 32) throw Fault("the display cannot be read");
  std::vector<uint32_t> pixels;
  pixels.reserve(static_cast<size_t>(screen.width) * screen.height);
  for (int y = 0; y < screen.height; ++y) {
    // A row may be padded at its end, so each is found by its length in bytes and copied on its
    // own.
    const auto* row =
        reinterpret_cast<const uint32_t*>(image->data + static_cast<ptrdiff_t>(y) * image->bytes_per_line);
    pixels.insert(pixels.end(), row, row + screen.width);
  }
  // The top byte holds no colour, and clearing it lets equal colours compare equal.
  for (uint32_t& pixel : pixels) pixel &= 0xFFFFFFU;
  return pixels;
}

}  // namespace kobalune
