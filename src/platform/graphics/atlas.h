#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/graphics/image.h"
#include "platform/graphics/sdl.h"

namespace kobalune {

// Packs images into a few large textures, and keeps their memory within a budget by dropping whole pages. A page that
// the frame showed a picture of is never simply dropped: when such pages hold far more than the frame needs, those that
// hold the most that it does not need are closed instead, the images that it used are moved off them onto other pages,
// pixels and all, and then they go.
class Atlas {
 public:
  // One texture, filled in shelves from the top. A dropped page has no texture.
  struct Page {
    struct Shelf {
      int top;
      int height;
      int filled;
    };

    std::optional<SDL_Point> Reserve(int image_width, int image_height);
    // The bytes of its shelves that hold images, shown or not.
    size_t FilledBytes() const;

    SdlPtr<SDL_Texture> texture;
    int width = 0;
    int height = 0;
    std::vector<Shelf> shelves;
    // By image, the last frame that used it.
    std::vector<long> images_used;
    // The last frames that used it and that showed a picture of it.
    long last_used = 0;
    long last_shown = 0;
    // The bytes of its images that the frame has used so far.
    size_t used_bytes = 0;
    // A closed page takes no more images, and goes at the end of the frame, once what the frame used is moved off it.
    bool closed = false;
  };

  // Where an image lies.
  struct Slot {
    std::shared_ptr<Page> page;
    SDL_Rect area{};
    // Never the same for two slots, so that a frame can tell whether a picture that it shows is as before: an image
    // shows only once it is whole, and its pixels never change after.
    uint64_t stamp = 0;
    // Which of its page's images it is.
    size_t image = 0;
  };

  Atlas(SDL_Renderer* owner, int side, size_t budget_bytes) : renderer(owner), page_side(side), budget(budget_bytes) {}

  Slot Add(const Image& image);
  // Room for an image whose pixels come later, all at once or a band of rows at a time.
  Slot Reserve(int width, int height);
  void Copy(const Slot& slot, const Image& image, int first_row, int rows);

  // Notes that the slot is drawn in this frame, whose page then stays.
  void Show(const Slot& slot) {
    slot.page->last_shown = frame;
    Keep(slot);
  }
  // Notes that an image is on its way into the slot, a band of rows a frame: its page stays as if the frame showed it,
  // so that the rows copied so far are not lost while the pages hold too much, nor the image drawn again and again.
  void Fill(const Slot& slot) { Show(slot); }
  // Notes that the frame needs the slot although it does not show it, as it does the pictures of a scene on its way.
  void Keep(const Slot& slot) {
    slot.page->last_used = frame;
    // An image drawn many times counts once.
    if (std::exchange(slot.page->images_used[slot.image], frame) == frame) return;
    slot.page->used_bytes += Bytes(slot.area.w, slot.area.h);
    used_bytes += Bytes(slot.area.w, slot.area.h);
  }

  // A stamp that no slot has had.
  static uint64_t NewStamp();

  // Ends a frame, and tells whether pages were dropped. Closed pages stay until `DropClosed`.
  bool EndFrame();
  // Whether the frame closed pages, whose images that it used then have to be moved.
  bool IsClosing() const { return std::ranges::any_of(pages, &Page::closed); }
  // Whether the image is on a closed page, and the frame that ended used it.
  bool MustMove(const Slot& slot) const;
  // Copies the image onto a page that is not closed, and gives its new place there.
  Slot Move(const Slot& slot);
  // Gives the moved images their pixels, lets the closed pages go, and tells whether there were any.
  bool DropClosed();

  size_t HeldBytes() const;
  bool IsHalfFull() const { return HeldBytes() >= budget / 2; }

 private:
  // Whether the pages hold too much more than the images that a frame needs.
  static bool IsWasteful(size_t held, size_t needed);
  void DropUnshown(long current, size_t needed);
  bool MayDrop(const Page& page, long current, size_t needed) const;
  void CloseStalest(long current, size_t needed);
  void CopyMoved();
  Slot Place(const std::shared_ptr<Page>& page, const SDL_Rect& area);
  static size_t Bytes(int width, int height) { return 4 * static_cast<size_t>(width) * static_cast<size_t>(height); }

  SDL_Renderer* renderer;
  int page_side;
  size_t budget;
  std::vector<std::shared_ptr<Page>> pages;
  long frame = 1;
  size_t used_bytes = 0;
  // The images to copy from closed pages, and where to.
  std::vector<std::pair<Slot, Slot>> moves;
};

}  // namespace kobalune
