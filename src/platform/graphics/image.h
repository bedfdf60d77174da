#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/color.h"

// The drawing library's own tags, so that its header stays out of ours.
using cairo_t = struct _cairo;                  // NOLINT(bugprone-reserved-identifier)
using cairo_surface_t = struct _cairo_surface;  // NOLINT(bugprone-reserved-identifier)

namespace kobalune {

// Pixels in memory, as premultiplied ARGB in rows from the top. Transparent at first.
class Image {
 public:
  using Pen = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

  Image(int width, int height);

  int Width() const;
  int Height() const;
  std::span<uint32_t> Pixels() const;
  Color At(int x, int y) const;

  // Gives the memory of the whole pages that hold only rows above `row` back to the system: their pixels are to be
  // read no more, and read as clear if they are.
  void LetGoOfRowsAbove(int row) const;

  cairo_surface_t* Surface() const { return surface.get(); }
  Pen NewPen() const;

  // False, with a warning, when the file cannot be written.
  bool SavePng(const std::string& path) const;

 private:
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface;
};

void SetPenColor(cairo_t* pen, Color color);

}  // namespace kobalune
