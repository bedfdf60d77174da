#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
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
  // Painting a rectangle walks every quad of the frame, so the damage is kept to this many of them.
  static constexpr size_t kMostRects = 24;

  // Each rectangle is painted with everything that reaches into it, which costs a driver without a graphics card the
  // drawing calls of all of that again, and what changes in a busy frame is mostly many small boxes side by side. So
  // two become one while that paints no more than these few pixels more: a draw costs the driver more than that.
  static constexpr int64_t kPaintingSlack = 64 * 64;

  explicit Damage(int64_t most_wasted = kPaintingSlack) : slack(most_wasted) {}

  // Two rectangles become one where that covers no more than `slack` pixels more than each alone. Beyond the most
  // rectangles, the two that one covers the fewest more pixels for become one.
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

  int64_t slack;
  std::vector<SDL_Rect> rects;
};

// Finds the pixels that may differ between two frames, keeping its working memory from one frame to the next.
class ChangeFinder {
 public:
  // Adds to `damage` the boxes of the marks that either frame lacks, and of those that moved in the order against the
  // others.
  void Find(std::span<const Mark> before, std::span<const Mark> now, Damage& damage);

 private:
  void FindKeptInOrder();

  // The last frame's marks by key and then by order.
  std::vector<std::pair<uint64_t, size_t>> earlier;
  std::vector<bool> matched;
  // Each mark found in both frames, as its index in this one and in the last.
  std::vector<size_t> found_in_now;
  std::vector<size_t> found_before;
  // Whether each of those keeps its order against the others.
  std::vector<bool> kept;
  std::vector<size_t> tails;
  std::vector<size_t> run_before;
};

// Mixes a value into a key.
inline uint64_t Mix(uint64_t key, uint64_t value) {
  constexpr uint64_t kOdd = 0x9E3779B97F4A7C15ULL;
  key ^= value + kOdd + (key << 6U) + (key >> 2U);
  return key * kOdd;
}

}  // namespace kobalune
