/*
 * Keeps a picture in one cairo surface that the image owns and frees; reading a pixel and
 * releasing rows both reach its memory through Pixels, which first has cairo finish its pending
 * drawing.
 */
#include "platform/graphics/image.h"

#include <cairo.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <stdexcept>

#include "engine/core/log.h"

namespace kobalune {

Image::Image(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
  // Cairo reports failure through the surface's status, not a null pointer.
  if (cairo_surface_status(Surface()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(fmt::format("there is no room for a picture of {} x {} pixels", width, height));
  }
}

int Image::Width() const { return cairo_image_surface_get_width(Surface()); }
int Image::Height() const { return cairo_image_surface_get_height(Surface()); }

std::span<uint32_t> Image::Pixels() const {
  cairo_surface_flush(Surface());
  // Rows of ARGB32 take exactly 4 bytes a pixel without padding, so one span covers them all.
  return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(Surface())),
          static_cast<size_t>(Width()) * static_cast<size_t>(Height())};
}

Color Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) throw std::out_of_range("the pixel is outside the picture");
  const uint32_t pixel = Pixels()[(static_cast<size_t>(y) * Width()) + x];
  return Color::Hex(pixel, static_cast<float>(pixel >> 24U) / 255);
}

void Image::LetGoOfRowsAbove(int row) const {
  const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  auto* const bytes = reinterpret_cast<std::byte*>(Pixels().data());
  // madvise needs a page-aligned start, and the pixels may begin inside a page.
  const size_t to_first_page = (page - (reinterpret_cast<uintptr_t>(bytes) % page)) % page;
  const size_t rows_bytes = 4 * static_cast<size_t>(row) * static_cast<size_t>(Width());
  // Also keeps the unsigned subtraction below from wrapping.
  if (rows_bytes < to_first_page + page) return;
  // Rounds down, sparing the page that row `row` shares: with 4096-byte pages, 20000 bytes of rows
  // and 4080 to the first page, 3 pages go.
  madvise(bytes + to_first_page, (rows_bytes - to_first_page) / page * page, MADV_DONTNEED);
}

Image::Pen Image::NewPen() const { return {cairo_create(Surface()), cairo_destroy}; }

bool Image::SavePng(const std::string& path) const {
  const bool written = cairo_surface_write_to_png(Surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
  if (!written) Log::Warning(fmt::format("{} cannot be written", path));
  return written;
}

void SetPenColor(cairo_t* pen, Color color) { cairo_set_source_rgba(pen, color.r, color.g, color.b, color.a); }

}  // namespace kobalune
