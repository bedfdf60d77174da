#include "platform/graphics/atlas.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

namespace kobalune {
namespace {

// Pages may hold this many times the bytes of the images that the frame needs before those that it does not show go,
// and those that it shows are closed.
constexpr double kToleratedWaste = 1.25;

}  // namespace

std::optional<SDL_Point> Atlas::Page::Reserve(int image_width, int image_height) {
  if (closed) return std::nullopt;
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

size_t Atlas::Page::FilledBytes() const {
  size_t bytes = 0;
  for (const Shelf& shelf : shelves) bytes += Bytes(shelf.filled, shelf.height);
  return bytes;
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
    if (const auto corner = page->Reserve(width, height)) return Place(page, {corner->x, corner->y, width, height});
  }
  const bool large = width > page_side || height > page_side / 4;
  auto page = std::make_shared<Page>();
  page->width = large ? width : page_side;
  page->height = large ? height : page_side;
  page->last_used = frame;
  // A target, so that the pixels of its images can be read back when it closes.
  page->texture = NewTexture(renderer, SDL_TEXTUREACCESS_TARGET, page->width, page->height);
  page->Reserve(width, height);
  return Place(pages.emplace_back(std::move(page)), {0, 0, width, height});
}

Atlas::Slot Atlas::Place(const std::shared_ptr<Page>& page, const SDL_Rect& area) {
  page->images_used.push_back(std::numeric_limits<long>::min());
  return {page, area, NewStamp(), page->images_used.size() - 1};
}

// A frame never loses what it shows. Pages that it did not use go first, in the order of their last use, as far as the
// budget asks; then, while the pages hold too much more than it needs, those that it used but did not show, the least
// used first. When those that it showed still hold too much, some of them are closed.
bool Atlas::EndFrame() {
  const long current = frame++;
  const size_t needed = std::exchange(used_bytes, 0);
  const size_t before = pages.size();
  DropUnshown(current, needed);
  CloseStalest(current, needed);
  for (const std::shared_ptr<Page>& page : pages) page->used_bytes = 0;
  return pages.size() < before;
}

void Atlas::DropUnshown(long current, size_t needed) {
  std::stable_sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) {
    return std::tie(a->last_used, a->used_bytes) > std::tie(b->last_used, b->used_bytes);
  });
  for (size_t index = pages.size(); index-- > 0;) {
    if (!MayDrop(*pages[index], current, needed)) continue;
    pages[index]->texture.reset();
    pages.erase(pages.begin() + static_cast<ptrdiff_t>(index));
  }
}

bool Atlas::MayDrop(const Page& page, long current, size_t needed) const {
  if (page.last_shown == current) return false;
  return HeldBytes() > budget && (page.last_used < current || IsWasteful(HeldBytes(), needed));
}

// Small pictures share pages, which keep, besides what the frame shows, the pictures of earlier scenes and sizes among
// them. Closing those that hold the most of them makes room for as much as they held, once what the frame showed from
// them has been moved; one that holds less than a quarter of a page of them would cost the moves for too little.
void Atlas::CloseStalest(long current, size_t needed) {
  const auto stale = [&](const std::shared_ptr<Page>& page) {
    return page->last_shown == current && !page->closed ? page->FilledBytes() - page->used_bytes : 0;
  };
  std::vector<std::shared_ptr<Page>> stalest = pages;
  std::ranges::sort(stalest, std::greater<>(), stale);
  size_t kept = HeldBytes();
  for (const std::shared_ptr<Page>& page : stalest) {
    if (kept <= budget || !IsWasteful(kept, needed) || 4 * stale(page) < Bytes(page_side, page_side)) return;
    page->closed = true;
    kept -= Bytes(page->width, page->height);
  }
}

// Called after `EndFrame`, for what the frame that ended used.
bool Atlas::MustMove(const Slot& slot) const {
  return slot.page->closed && slot.page->images_used[slot.image] == frame - 1;
}

// The pixels are copied as they are when the closed pages go, so the image is as it was; and as its slot is new, a
// frame tells that it has to paint it again from there.
Atlas::Slot Atlas::Move(const Slot& slot) {
  Slot moved = Reserve(slot.area.w, slot.area.h);
  moved.page->images_used[moved.image] = slot.page->images_used[slot.image];
  moves.emplace_back(slot, moved);
  return moved;
}

// The pixels are read back from each closed page in turn, which a driver without a graphics card does without drawing
// anything, and given to the new slots as drawn pictures are.
void Atlas::CopyMoved() {
  if (moves.empty()) return;
  std::ranges::stable_sort(moves, {}, [](const auto& move) { return move.first.page.get(); });
  SDL_Texture* const target = SDL_GetRenderTarget(renderer);
  const SDL_Texture* read = nullptr;
  std::vector<uint32_t> pixels;
  for (const auto& [from, to] : moves) {
    if (read != from.page->texture.get()) {
      if (read != nullptr) LetGoOfTarget(renderer);
      read = from.page->texture.get();
      SDL_SetRenderTarget(renderer, from.page->texture.get());
    }
    pixels.resize(static_cast<size_t>(from.area.w) * static_cast<size_t>(from.area.h));
    SDL_RenderReadPixels(renderer, &from.area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 4 * from.area.w);
    SDL_UpdateTexture(to.page->texture.get(), &to.area, pixels.data(), 4 * to.area.w);
  }
  LetGoOfTarget(renderer);
  SDL_SetRenderTarget(renderer, target);
  moves.clear();
}

bool Atlas::DropClosed() {
  CopyMoved();
  const size_t before = pages.size();
  std::erase_if(pages, [](const std::shared_ptr<Page>& page) {
    if (page->closed) page->texture.reset();
    return page->closed;
  });
  return pages.size() < before;
}

bool Atlas::IsWasteful(size_t held, size_t needed) {
  return static_cast<double>(held) > kToleratedWaste * static_cast<double>(needed);
}

size_t Atlas::HeldBytes() const {
  size_t bytes = 0;
  for (const std::shared_ptr<Page>& page : pages) bytes += Bytes(page->width, page->height);
  return bytes;
}

}  // namespace kobalune
