#include "platform/graphics/offscreen.h"

#include "platform/graphics/painter.h"

namespace kobalune {

struct Offscreen::Device {
  explicit Device(Vec2 size) : window(size) {}

  HiddenWindow window;
  Painter painter{window.Renderer()};
};

Offscreen::Offscreen(Vec2 size) : pixels(size) {}
Offscreen::~Offscreen() = default;

Offscreen::Device& Offscreen::Started() {
  if (!device) device = std::make_unique<Device>(pixels);
  return *device;
}

Image Offscreen::Capture() { return Started().painter.Capture(); }

void Offscreen::Show(bool whole) {
  Device& started = Started();
  const SDL_Rect corner{0, 0, 1, 1};
  if (!whole) SDL_RenderSetClipRect(started.window.Renderer(), &corner);
  started.painter.Show();
  SDL_RenderSetClipRect(started.window.Renderer(), nullptr);
}

}  // namespace kobalune
