#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kobalune {

// One thing that a frame paints, in the order of painting: `key` stands for everything that decides its pixels, and
// `box` holds every pixel that it may touch.
struct Mark {
  uint64_t key;
  SDL_Rect box;

  bool operator==(const Mark& other) const {
    return key == other.key && box.x == other.box.x && box.y == other.box.y && box.w == other.box.w &&
           box.h == other.box.h;
  }
};

// The parts of the screen that must be painted again, as a few rectangles within the output.
class Damage {
 public:
  // Rectangles that lie close together become one, and there are never more than a few.
  void Add(const SDL_Rect& rect);
  void Clear() { rects.clear(); }
  bool IsEmpty() const { return rects.empty(); }

  // What of the damage lies within `limit` (all of it when there is none), leaving as damage the rectangles that do
  // not lie wholly within it.
  std::vector<SDL_Rect> Take(const std::optional<SDL_Rect>& limit);

  // Keeps what is added within the output.
  SDL_Rect output{};

 private:
  void MergeCheapestPair();

  std::vector<SDL_Rect> rects;
};

// Adds to `damage` every pixel that may differ between the frames whose marks are given: the boxes of the marks that
// either frame lacks, and of those that moved in the order against the others.
void AddChanges(std::span<const Mark> before, std::span<const Mark> now, Damage& damage);

// Mixes a value into a key.
inline uint64_t Mix(uint64_t key, uint64_t value) {
  constexpr uint64_t kOdd = 0x9E3779B97F4A7C15ULL;
  key ^= value + kOdd + (key << 6U) + (key >> 2U);
  return key * kOdd;
}

}  // namespace kobalune
