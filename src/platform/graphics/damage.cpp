#include "platform/graphics/damage.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

namespace kobalune {
namespace {

int64_t Area(const SDL_Rect& rect) { return static_cast<int64_t>(rect.w) * rect.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  SDL_UnionRect(&a, &b, &both);
  return both;
}

// How many more pixels painting both as one paints than painting each: where they overlap, each paints it.
int64_t Waste(const SDL_Rect& a, const SDL_Rect& b) { return Area(Union(a, b)) - Area(a) - Area(b); }

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

void Damage::Add(const SDL_Rect& rect) {
  SDL_Rect grown{};
  if (SDL_IntersectRect(&rect, &output, &grown) == SDL_FALSE) return;
  for (auto other = rects.begin(); other != rects.end();) {
    if (Waste(*other, grown) > slack) {
      ++other;
      continue;
    }
    grown = Union(*other, grown);
    rects.erase(other);
    other = rects.begin();
  }
  rects.push_back(grown);
  if (rects.size() > kMostRects) MergeCheapestPair();
}

void Damage::MergeCheapestPair() {
  size_t first = 0;
  size_t second = 1;
  for (size_t a = 0; a < rects.size(); ++a) {
    for (size_t b = a + 1; b < rects.size(); ++b) {
      if (Waste(rects[a], rects[b]) < Waste(rects[first], rects[second])) std::tie(first, second) = std::tie(a, b);
    }
  }
  const SDL_Rect both = Union(rects[first], rects[second]);
  rects.erase(rects.begin() + static_cast<ptrdiff_t>(second));
  rects[first] = both;
}

std::vector<SDL_Rect> Damage::Take(const std::optional<SDL_Rect>& limit) {
  if (!limit) return std::exchange(rects, {});
  std::vector<SDL_Rect> within;
  for (const SDL_Rect& rect : rects) {
    SDL_Rect part{};
    if (SDL_IntersectRect(&rect, &*limit, &part) == SDL_TRUE) within.push_back(part);
  }
  std::erase_if(rects, [&](const SDL_Rect& rect) { return Contains(*limit, rect); });
  return within;
}

// The marks that both frames begin and end with are passed over first, since in most frames little changes.
void ChangeFinder::Find(std::span<const Mark> before, std::span<const Mark> now, Damage& damage) {
  const size_t shorter = std::min(before.size(), now.size());
  size_t same_start = 0;
  while (same_start < shorter && before[same_start] == now[same_start]) ++same_start;
  size_t same_end = 0;
  while (same_end < shorter - same_start && before[before.size() - 1 - same_end] == now[now.size() - 1 - same_end]) {
    ++same_end;
  }
  before = before.subspan(same_start, before.size() - same_start - same_end);
  now = now.subspan(same_start, now.size() - same_start - same_end);

  // The nth mark of a key in one frame is taken for the nth of that key in the other; each that is taken is passed
  // over after.
  earlier.resize(before.size());
  for (size_t i = 0; i < before.size(); ++i) earlier[i] = {before[i].key, i};
  std::sort(earlier.begin(), earlier.end());
  matched.assign(before.size(), false);
  found_in_now.clear();
  found_before.clear();
  for (size_t i = 0; i < now.size(); ++i) {
    auto found = std::lower_bound(earlier.begin(), earlier.end(), std::pair(now[i].key, size_t{0}));
    while (found != earlier.end() && found->first == now[i].key && matched[found->second]) ++found;
    if (found == earlier.end() || found->first != now[i].key || !(before[found->second] == now[i])) {
      damage.Add(now[i].box);
      continue;
    }
    matched[found->second] = true;
    found_before.push_back(found->second);
    found_in_now.push_back(i);
  }
  for (size_t i = 0; i < before.size(); ++i) {
    if (!matched[i]) damage.Add(before[i].box);
  }
  FindKeptInOrder();
  for (size_t i = 0; i < kept.size(); ++i) {
    if (!kept[i]) damage.Add(now[found_in_now[i]].box);
  }
}

// The marks found in both frames that make up a longest run rising in the last frame's order keep their order
// against each other, and all others moved.
void ChangeFinder::FindKeptInOrder() {
  const std::vector<size_t>& positions = found_before;
  // tails[k] is the mark that ends the rising run of k + 1 found so far with the least index.
  tails.clear();
  run_before.assign(positions.size(), std::numeric_limits<size_t>::max());
  for (size_t i = 0; i < positions.size(); ++i) {
    const auto place = std::lower_bound(tails.begin(), tails.end(), positions[i],
                                        [&](size_t tail, size_t index) { return positions[tail] < index; });
    if (place != tails.begin()) run_before[i] = *(place - 1);
    if (place == tails.end()) {
      tails.push_back(i);
    } else {
      *place = i;
    }
  }
  kept.assign(positions.size(), false);
  for (size_t i = tails.empty() ? kept.size() : tails.back(); i < kept.size(); i = run_before[i]) kept[i] = true;
}

}  // namespace kobalune
