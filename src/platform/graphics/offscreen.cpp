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

Image Offscreen::Capture() {
  if (!device) device = std::make_unique<Device>(pixels);
  return device->painter.Capture();
}

}  // namespace kobalune
