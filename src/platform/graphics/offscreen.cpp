#include "platform/graphics/offscreen.h"

#include "platform/graphics/painter.h"

namespace kobalune {

struct Offscreen::Device {
  explicit Device(Vec2 size) : window(size) {}

  HiddenWindow window;
  Painter painter{window.Renderer()};
};

Offscreen::Offscreen(Vec2 size, int check_repaints) : pixels(size), check_every(check_repaints) {}
Offscreen::~Offscreen() = default;

Offscreen::Device& Offscreen::Started() {
  if (device) return *device;
  device = std::make_unique<Device>(pixels);
  device->painter.CheckRepaints(check_every);
  return *device;
}

Image Offscreen::Capture() { return Started().painter.Capture(); }

int Offscreen::Show(bool whole) {
  Device& started = Started();
  const SDL_Rect corner{0, 0, 1, 1};
  if (!whole) SDL_RenderSetClipRect(started.window.Renderer(), &corner);
  started.painter.Show();
  // A window's frame goes out when it is shown, but nothing sends out an offscreen one: the driver would pile up the
  // work of every frame, and the textures that the atlas has let go, until its memory ran out. Reading back a pixel
  // sends the frame out.
  uint32_t pixel = 0;
  SDL_RenderReadPixels(started.window.Renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
  SDL_RenderSetClipRect(started.window.Renderer(), nullptr);
  return started.painter.Pictures().Lost();
}

// A window that is told its new size paints everything again, whatever the size.
void Offscreen::Resize(Vec2 size) {
  pixels = size;
  if (!device) return;
  device->window.Resize(size);
  device->painter.RepaintAll();
}

}  // namespace kobalune
