#include "platform/graphics/atlas.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace kobalune {
namespace {

// Pages on screen may hold this many times the bytes of the images that the frame shows before the least shown go.
constexpr double kToleratedWaste = 1.5;

}  // namespace

std::optional<SDL_Point> Atlas::Page::Reserve(int image_width, int image_height) {
  for (Shelf& shelf : shelves) {
    const bool snug = image_height <= shelf.height && 3 * image_height >= 2 * shelf.height;
    if (snug && shelf.filled + image_width <= width) {
      return SDL_Point{std::exchange(shelf.filled, shelf.filled + image_width), shelf.top};
    }
  }
  const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
  if (top + image_height > height || image_width > width) return std::nullopt;
  shelves.push_back({top, image_height, image_width});
  return SDL_Point{0, top};
}

Atlas::Slot Atlas::Add(const Image& image) {
  Slot slot = Reserve(image.Width(), image.Height());
  Copy(slot, image, 0, image.Height());
  return slot;
}

void Atlas::Copy(const Slot& slot, const Image& image, int first_row, int rows) {
  const SDL_Rect band{slot.area.x, slot.area.y + first_row, slot.area.w, rows};
  const uint32_t* pixels = image.Pixels().data() + static_cast<ptrdiff_t>(first_row) * image.Width();
  SDL_UpdateTexture(slot.page->texture.get(), &band, pixels, 4 * image.Width());
}

uint64_t Atlas::NewStamp() {
  static uint64_t last = 0;
  return ++last;
}

// A large image gets a page of its own size, which goes as soon as the image is no longer needed.
Atlas::Slot Atlas::Reserve(int width, int height) {
  for (const std::shared_ptr<Page>& page : pages) {
    if (const auto corner = page->Reserve(width, height)) {
      return {page, {corner->x, corner->y, width, height}, NewStamp()};
    }
  }
  const bool large = width > page_side || height > page_side / 4;
  auto page = std::make_shared<Page>();
  page->width = large ? width : page_side;
  page->height = large ? height : page_side;
  page->last_used = frame;
  page->texture = NewTexture(renderer, SDL_TEXTUREACCESS_STATIC, page->width, page->height);
  page->Reserve(width, height);
  return {pages.emplace_back(std::move(page)), {0, 0, width, height}, NewStamp()};
}

// Pages go in the order of their last use. Those that the frame showed stay, unless they hold mostly images that it
// did not: then those that showed the least go first.
bool Atlas::EndFrame() {
  const long current = frame++;
  const size_t needed = std::exchange(used_bytes, 0);
  const size_t before = pages.size();
  if (HeldBytes() > budget) {
    std::stable_sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) {
      return std::tie(a->last_used, a->used_bytes) > std::tie(b->last_used, b->used_bytes);
    });
    while (HeldBytes() > budget && (pages.back()->last_used < current || IsWasteful(needed))) {
      pages.back()->texture.reset();
      pages.pop_back();
    }
  }
  for (const std::shared_ptr<Page>& page : pages) page->used_bytes = 0;
  return pages.size() < before;
}

bool Atlas::IsWasteful(size_t needed) const {
  return static_cast<double>(HeldBytes()) > kToleratedWaste * static_cast<double>(needed);
}

size_t Atlas::HeldBytes() const {
  size_t bytes = 0;
  for (const std::shared_ptr<Page>& page : pages) bytes += Bytes(page->width, page->height);
  return bytes;
}

}  // namespace kobalune
