#pragma once

#include <memory>

#include "engine/core/vec.h"
#include "platform/graphics/image.h"

namespace kobalune {

// A screen that needs no display. It starts no graphics driver until its first picture is taken.
class Offscreen {
 public:
  // In pixels.
  explicit Offscreen(Vec2 size);
  ~Offscreen();

  // The world as it is now, with the pixels that a window of this size would show.
  Image Capture();

 private:
  struct Device;

  Vec2 pixels;
  std::unique_ptr<Device> device;
};

}  // namespace kobalune
