#pragma once

#include <memory>

#include "engine/core/vec.h"
#include "platform/graphics/image.h"

namespace kobalune {

// A screen that needs no display. It starts no graphics driver until its first picture is taken.
class Offscreen {
 public:
  // In pixels. With `check_repaints`, every so many frames that fill the whole screen are checked against frames
  // painted afresh (see `Painter::CheckRepaints`).
  explicit Offscreen(Vec2 size, int check_repaints = 0);
  ~Offscreen();

  // The world as it is now, with the pixels that a window of this size would show.
  Image Capture();
  // Paints a live frame as a window does, which shows only the pictures that are ready and leaves the rest to the
  // raster threads. Unless it is `whole`, it fills only a corner of the screen, and does all else as in a window.
  // Tells how many pictures that the frame before showed it had to leave out.
  int Show(bool whole);
  // Gives the screen a new size, as a window gets one, and keeps what the painter holds.
  void Resize(Vec2 size);

 private:
  struct Device;
  Device& Started();

  Vec2 pixels;
  int check_every;
  std::unique_ptr<Device> device;
};

}  // namespace kobalune
