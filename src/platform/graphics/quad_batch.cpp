#include "platform/graphics/quad_batch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/art/sprite_source.h"

namespace kobalune {
namespace {

// Outlines and blurs reach no further out of a box than this, in art units.
constexpr float kFurthestInk = 6;
// Something flatter than this many pixels an art unit cannot be seen.
constexpr float kFaintestDensity = 0.01F;
// A quad gets a draw of its own, clipped to where it samples ink, when that spares at least this many pixels.
constexpr int kLeastSpared = 32 * 32;

// Light is added instead of covering by weakening the alpha of a premultiplied colour.
SDL_Color VertexColor(Color color, float glow) {
  const float alpha = std::min(color.a, 1.0F);
  return ToSdl({color.r * alpha, color.g * alpha, color.b * alpha, alpha * (1 - glow)});
}

// How much a sliced sprite is magnified along the axes on which it has no borders.
Vec2 Stretch(const DrawItem& item) {
  if (item.mode != DrawMode::Sliced) return {1, 1};
  const Borders& borders = item.sprite.Source().borders;
  const Vec2 natural = item.sprite.Size();
  return {borders.left + borders.right > 0 ? 1 : std::max(1.0F, item.size.x / natural.x),
          borders.top + borders.bottom > 0 ? 1 : std::max(1.0F, item.size.y / natural.y)};
}

// Whether the quad's edges, on the screen and on its texture, run along the axes.
bool IsUpright(std::span<const SDL_Vertex> corner) {
  return corner[0].position.y == corner[1].position.y && corner[1].position.x == corner[2].position.x &&
         corner[2].position.y == corner[3].position.y && corner[3].position.x == corner[0].position.x &&
         corner[0].tex_coord.y == corner[1].tex_coord.y && corner[1].tex_coord.x == corner[2].tex_coord.x &&
         corner[2].tex_coord.y == corner[3].tex_coord.y && corner[3].tex_coord.x == corner[0].tex_coord.x;
}

// The pixels along one axis that lie wholly within the quad's edges at `from` and `to`, and whose centres sample
// only texels of the page from `first` to before `end`, given the texels at the edges. Smooth sampling reads the
// texels within half a texel of a point; a whole texel is kept from the ends, to spare rounding.
std::pair<int, int> OpaqueSpan(float from, float to, float texel_from, float texel_to, int first, int end) {
  if (from == to || texel_from == texel_to) return {0, 0};
  const float pixels_a_texel = (to - from) / (texel_to - texel_from);
  const float a = from + (static_cast<float>(first + 1) - texel_from) * pixels_a_texel;
  const float b = from + (static_cast<float>(end - 1) - texel_from) * pixels_a_texel;
  constexpr float kFar = 1.0E6F;
  const float low = std::clamp(std::max(std::min(a, b), std::min(from, to) + 0.5F), -kFar, kFar);
  const float high = std::clamp(std::min(std::max(a, b), std::max(from, to) - 0.5F), -kFar, kFar);
  const auto first_pixel = static_cast<int>(std::ceil(low - 0.5F));
  const auto last_pixel = static_cast<int>(std::floor(high - 0.5F));
  return {first_pixel, std::max(last_pixel + 1 - first_pixel, 0)};
}

int Pixels(const SDL_Rect& rect) { return rect.w * rect.h; }

// The pixels whose centres may lie within the points.
SDL_Rect BoxAround(std::initializer_list<SDL_FPoint> points) {
  const auto [left, right] = std::minmax_element(points.begin(), points.end(),
                                                 [](const SDL_FPoint& a, const SDL_FPoint& b) { return a.x < b.x; });
  const auto [top, bottom] = std::minmax_element(points.begin(), points.end(),
                                                 [](const SDL_FPoint& a, const SDL_FPoint& b) { return a.y < b.y; });
  const auto edge = [](float at, float (*round)(float)) {
    constexpr float kFar = 1 << 20;
    return static_cast<int>(round(std::clamp(at, -kFar, kFar)));
  };
  const int x = edge(left->x, std::floor);
  const int y = edge(top->y, std::floor);
  return {x, y, edge(right->x, std::ceil) - x, edge(bottom->y, std::ceil) - y};
}

// Where an area of the quad's texture, in texels of the picture's image at `offset` on the page, lies on the screen.
// A quad's texture coordinates change along its edges as its positions do, so corners 1 and 3 give how far a texel
// goes from corner 0 along each edge; none when they do not run along the texture's axes.
std::optional<SDL_Rect> OnScreen(std::span<const SDL_Vertex> corner, const SDL_Rect& area, SDL_Point offset,
                                 const Atlas::Page& page) {
  const SDL_FPoint uv = corner[0].tex_coord;
  const float along_x = corner[1].tex_coord.x - uv.x;
  const float along_y = corner[3].tex_coord.y - uv.y;
  if (along_x == 0 || along_y == 0 || corner[1].tex_coord.y != uv.y || corner[3].tex_coord.x != uv.x) {
    return std::nullopt;
  }
  const auto at = [&](int texel_x, int texel_y) {
    const float s = (static_cast<float>(offset.x + texel_x) / static_cast<float>(page.width) - uv.x) / along_x;
    const float t = (static_cast<float>(offset.y + texel_y) / static_cast<float>(page.height) - uv.y) / along_y;
    const SDL_FPoint p0 = corner[0].position;
    const SDL_FPoint p1 = corner[1].position;
    const SDL_FPoint p3 = corner[3].position;
    return SDL_FPoint{p0.x + s * (p1.x - p0.x) + t * (p3.x - p0.x), p0.y + s * (p1.y - p0.y) + t * (p3.y - p0.y)};
  };
  const int right = area.x + area.w;
  const int bottom = area.y + area.h;
  return BoxAround({at(area.x, area.y), at(right, area.y), at(right, bottom), at(area.x, bottom)});
}

}  // namespace

void QuadBatch::Begin(const Affine& world_to_screen, const Box& visible_pixels) {
  view = world_to_screen;
  visible = visible_pixels;
  vertices.clear();
  runs.clear();
  boxes.clear();
  opaque.clear();
  inks.clear();
  stamps.clear();
}

void QuadBatch::Add(const DrawItem& item) {
  Affine to_screen = view * item.placement;
  if (!item.sprite && item.text == nullptr) return AddRectangle(to_screen, item.size);
  to_screen.x_axis = to_screen.x_axis * kArtUnit;
  to_screen.y_axis = to_screen.y_axis * kArtUnit;
  const Vec2 density(to_screen.x_axis.Length(), to_screen.y_axis.Length());
  if (!(density.x > kFaintestDensity && density.y > kFaintestDensity)) return;

  // A text's size is not known before it has been set, so only sprites are left out for being off the screen.
  Vec2 size = item.size / kArtUnit;
  const Vec2 reach(2 * kFurthestInk, 2 * kFurthestInk);
  if (item.sprite && !to_screen.Bounds(size * (Vec2(0.5F, 0.5F) - item.pivot), size + reach).Overlaps(visible)) return;

  const Picture& picture = pictures.Get(item, density * Stretch(item), ShownPart(item, to_screen));
  if (!picture.slot.page) return;
  if (item.mode == DrawMode::Simple) size = picture.size;
  to_screen.origin -= to_screen.Direction(size * item.pivot);
  Cut(item, picture);
  AddQuads(to_screen, picture, VertexColor(item.color, item.look->glow), item.look->reveals);
}

// The part of a plain sprite's box that lies on screen, in art units from its bottom left, given where its pivot goes.
Box QuadBatch::ShownPart(const DrawItem& item, const Affine& to_screen) const {
  if (!item.sprite || item.mode != DrawMode::Simple || item.sprite.Source().text) return {};
  const Vec2 pivot = *item.sprite.Source().size * item.pivot;
  constexpr float kFar = std::numeric_limits<float>::infinity();
  Box part{{kFar, kFar}, {-kFar, -kFar}};
  for (const Vec2 pixel :
       {visible.min, visible.max, Vec2(visible.min.x, visible.max.y), Vec2(visible.max.x, visible.min.y)}) {
    const Vec2 point = to_screen.InversePoint(pixel) + pivot;
    part = {{std::min(part.min.x, point.x), std::min(part.min.y, point.y)},
            {std::max(part.max.x, point.x), std::max(part.max.y, point.y)}};
  }
  return part;
}

void QuadBatch::AddRectangle(const Affine& to_screen, Vec2 size) {
  columns.assign(1, {-size.x / 2, size.x / 2});
  rows.assign(1, {-size.y / 2, size.y / 2});
  AddQuads(to_screen, {}, ToSdl({}), false);
}

void QuadBatch::Cut(const DrawItem& item, const Picture& picture) {
  const Vec2 natural = picture.size;
  const Vec2 margin = picture.margin;
  if (item.mode == DrawMode::Simple) {
    Box held{-margin, natural + margin};
    // A part's quad keeps a texel inside its cut edges, as smooth sampling reaches half a texel beyond a point.
    const Vec2 texel(1 / picture.pixels_per_unit.x, 1 / picture.pixels_per_unit.y);
    if (picture.part) held = held.Within({picture.part->min + texel, picture.part->max - texel});
    columns.assign(1, {held.min.x, held.max.x, held.min.x, held.max.x});
    rows.assign(1, {held.min.y, held.max.y, held.min.y, held.max.y});
    return;
  }
  const Borders& borders = item.sprite.Source().borders;
  const Vec2 drawn = item.size / kArtUnit;
  const bool tiled = item.mode == DrawMode::Tiled;
  const Vec2 half_texel(0.5F / picture.pixels_per_unit.x, 0.5F / picture.pixels_per_unit.y);
  CutSlices({natural.x, drawn.x, borders.left, borders.right, margin.x, tiled, half_texel.x}, columns);
  CutSlices({natural.y, drawn.y, borders.bottom, borders.top, margin.y, tiled, half_texel.y}, rows);
}

void QuadBatch::AddQuads(const Affine& to_screen, const Picture& picture, SDL_Color color, bool reveals) {
  const auto corner = [&](Vec2 point, Vec2 source) {
    const Vec2 pixel = to_screen.Point(point);
    const Vec2 uv = picture.uv_origin + source * picture.uv_per_unit;
    vertices.push_back({{pixel.x, pixel.y}, color, {uv.x, uv.y}});
  };
  for (const Slice& row : rows) {
    for (const Slice& column : columns) {
      corner({column.from, row.from}, {column.source_from, row.source_from});
      corner({column.to, row.from}, {column.source_to, row.source_from});
      corner({column.to, row.to}, {column.source_to, row.source_to});
      corner({column.from, row.to}, {column.source_from, row.source_to});
    }
  }
  for (auto first = static_cast<int>(indices.size() / 6 * 4); first < std::ssize(vertices); first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  AddBoxes(picture);
  AddOpaque(picture, reveals);
  SDL_Texture* texture = picture.slot.page ? picture.slot.page->texture.get() : nullptr;
  if (runs.empty() || runs.back().texture != texture || runs.back().reveals != reveals) {
    runs.push_back({texture, picture.slot.page.get(), reveals, 0});
  }
  runs.back().end = vertices.size();
}

// A pixel is painted when its centre lies inside a quad, so no pixel outside these boxes is. Nor is one where the
// quad samples only clear pixels of its picture.
void QuadBatch::AddBoxes(const Picture& picture) {
  for (size_t quad = boxes.size(); quad < vertices.size() / 4; ++quad) {
    const std::span<const SDL_Vertex> corners(vertices.data() + 4 * quad, 4);
    SDL_Rect box = BoxAround({corners[0].position, corners[1].position, corners[2].position, corners[3].position});
    if (picture.ink) {
      SDL_Rect inked{};
      const Atlas::Page& page = *picture.slot.page;
      if (const std::optional<SDL_Rect> on_screen = OnScreen(corners, picture.ink->bounds, picture.ink_offset, page)) {
        SDL_IntersectRect(&box, &*on_screen, &inked);
      }
      box = inked;
    }
    boxes.push_back(box);
    inks.push_back({picture.ink, picture.ink_offset});
    stamps.push_back(picture.slot.stamp);
  }
}

// Only an upright quad of a texture, in a colour with full alpha and covering what lies behind it, paints pixels
// opaque: light that is added, a glow or any other alpha below one lets what lies behind show.
void QuadBatch::AddOpaque(const Picture& picture, bool reveals) {
  for (size_t quad = opaque.size(); quad < boxes.size(); ++quad) {
    const std::span<const SDL_Vertex> corner(vertices.data() + 4 * quad, 4);
    const SDL_Rect& texels = picture.opaque;
    if (reveals || !picture.slot.page || SDL_RectEmpty(&texels) == SDL_TRUE || corner[0].color.a != 0xFF ||
        !IsUpright(corner)) {
      opaque.push_back({});
      continue;
    }
    const auto page_width = static_cast<float>(picture.slot.page->width);
    const auto page_height = static_cast<float>(picture.slot.page->height);
    const SDL_Point at{picture.ink_offset.x + texels.x, picture.ink_offset.y + texels.y};
    const auto [x, w] = OpaqueSpan(corner[0].position.x, corner[1].position.x, corner[0].tex_coord.x * page_width,
                                   corner[1].tex_coord.x * page_width, at.x, at.x + texels.w);
    const auto [y, h] = OpaqueSpan(corner[0].position.y, corner[3].position.y, corner[0].tex_coord.y * page_height,
                                   corner[3].tex_coord.y * page_height, at.y, at.y + texels.h);
    opaque.push_back({x, y, w, h});
  }
}

// A smaller cover hides too little to be worth asking about for every quad and mark.
void QuadBatch::AddCovers(Covers& covers, std::span<const SDL_Rect> clips) const {
  constexpr int kLeastPixels = 64 * 64;
  const auto add = [&](size_t quad, const SDL_Rect& rect) {
    if (rect.w * rect.h >= kLeastPixels) covers.Add(first_place + quad, rect);
  };
  for (size_t quad = 0; quad < opaque.size(); ++quad) {
    if (!clips.empty()) {
      for (const SDL_Rect& clip : clips) {
        SDL_Rect within{};
        if (SDL_IntersectRect(&opaque[quad], &clip, &within) == SDL_TRUE) add(quad, within);
      }
      continue;
    }
    add(quad, opaque[quad]);
  }
}

void QuadBatch::Draw(SDL_Renderer* renderer) const {
  if (const std::optional<SDL_Rect> clip = Clip(renderer, nullptr)) {
    for (size_t quad = 0; quad < boxes.size(); ++quad) CountPainted(renderer, quad, *clip);
  }
  size_t first = 0;
  for (const Run& run : runs) {
    const auto count = static_cast<int>(run.end - first);
    if (run.reveals) SDL_SetTextureBlendMode(run.texture, RevealingBlend());
    Hand(renderer, run.texture, std::span(vertices.data() + first, run.end - first),
         std::span(indices.data(), count / 4 * 6));
    if (run.reveals) SDL_SetTextureBlendMode(run.texture, CoveringBlend());
    first = run.end;
  }
}

void QuadBatch::Hand(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const SDL_Vertex> corners,
                     std::span<const int> order) const {
  ++draws;
  pictures.Driver().Draw(renderer, texture, corners, order);
}

// The renderer's clip, within `area` if there is one; none when they do not meet.
std::optional<SDL_Rect> QuadBatch::Clip(SDL_Renderer* renderer, const SDL_Rect* area) {
  SDL_Rect target{};
  SDL_RenderGetViewport(renderer, &target);
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer, &clip);
  if (SDL_RectEmpty(&clip) == SDL_TRUE) clip = {0, 0, target.w, target.h};
  if (area != nullptr && SDL_IntersectRect(&clip, area, &clip) == SDL_FALSE) return std::nullopt;
  return clip;
}

// A turned quad counts with its bounding box.
void QuadBatch::CountPainted(SDL_Renderer* renderer, size_t quad, const SDL_Rect& clip) const {
  SDL_Rect target{};
  SDL_RenderGetViewport(renderer, &target);
  if (target.w <= 0 || target.h <= 0) return;
  const auto overlap = [](float from, float to, int clip_from, int clip_length) {
    return std::max(0.0F, std::min(to, static_cast<float>(clip_from + clip_length)) -
                              std::max(from, static_cast<float>(clip_from)));
  };
  const std::span<const SDL_Vertex> corner(vertices.data() + 4 * quad, 4);
  const auto [left, right] =
      std::minmax({corner[0].position.x, corner[1].position.x, corner[2].position.x, corner[3].position.x});
  const auto [top, bottom] =
      std::minmax({corner[0].position.y, corner[1].position.y, corner[2].position.y, corner[3].position.y});
  painted_screens += overlap(left, right, clip.x, clip.w) * overlap(top, bottom, clip.y, clip.h) /
                     (static_cast<double>(target.w) * target.h);
}

// Blending gives the same bytes in whatever order quads are drawn where they paint different pixels. So each quad
// to draw joins the last group of its texture and way of blending that no quad of a later group meets within the
// area, and each group is one draw: the driver switches textures and blending far less often than run by run. A quad
// clipped to its ink is drawn alone, in its place.
void QuadBatch::Draw(SDL_Renderer* renderer, const SDL_Rect& area, const Covers* hidden) const {
  const std::optional<SDL_Rect> clip = Clip(renderer, &area);
  groups_used = 0;
  size_t first = 0;
  for (size_t run = 0; run < runs.size(); ++run) {
    for (size_t quad = first / 4; quad < runs[run].end / 4; ++quad) {
      SDL_Rect shown{};
      if (SDL_IntersectRect(&boxes[quad], &area, &shown) == SDL_FALSE) continue;
      if (hidden != nullptr && hidden->Hides(first_place + quad, shown)) continue;
      const bool replaces = !runs[run].reveals && Replaces(quad, area);
      const bool alone =
          !replaces && ((inks[quad].ink && !inks[quad].ink->boxes.empty() && FindInkClips(runs[run], quad, area)) ||
                        FindBoundsClip(quad, area));
      if (!alone && clip) CountPainted(renderer, quad, *clip);
      Join(run, quad, shown, alone ? Group::Way::Alone : replaces ? Group::Way::Replacing : Group::Way::Blending);
    }
    first = runs[run].end;
  }
  for (size_t group = 0; group < groups_used; ++group) DrawGroup(renderer, groups[group], area);
}

// Whether all that the quad paints in the area is fully opaque: all of it, as it samples clear texels beyond its box.
bool QuadBatch::Replaces(size_t quad, const SDL_Rect& area) const {
  if (SDL_RectEmpty(&opaque[quad]) == SDL_TRUE) return false;
  const std::span<const SDL_Vertex> corner(vertices.data() + 4 * quad, 4);
  const SDL_Rect whole = BoxAround({corner[0].position, corner[1].position, corner[2].position, corner[3].position});
  SDL_Rect painted{};
  return SDL_IntersectRect(&whole, &area, &painted) == SDL_TRUE && IsWithin(painted, opaque[quad]);
}

// Only so many groups back are looked at, as the quad asks about every quad of each group that it passes.
void QuadBatch::Join(size_t run, size_t quad, const SDL_Rect& shown, Group::Way way) const {
  constexpr size_t kFurthestGroups = 32;
  const auto alike = [&](const Group& group) {
    return way != Group::Way::Alone && group.way == way && runs[group.run].texture == runs[run].texture &&
           runs[group.run].reveals == runs[run].reveals;
  };
  const auto meets = [&](const Group& group) {
    return std::any_of(group.shown.begin(), group.shown.end(),
                       [&](const SDL_Rect& rect) { return SDL_HasIntersection(&rect, &shown) == SDL_TRUE; });
  };
  size_t joined = groups_used;
  for (size_t group = groups_used; group-- > 0 && groups_used - group <= kFurthestGroups;) {
    if (alike(groups[group])) {
      joined = group;
      break;
    }
    if (meets(groups[group])) break;
  }
  if (joined == groups_used) {
    if (groups_used == groups.size()) groups.emplace_back();
    Group& added = groups[groups_used++];
    added.run = run;
    added.way = way;
    added.quads.clear();
    added.shown.clear();
    if (way == Group::Way::Alone) added.clips = ink_clips;
  }
  groups[joined].quads.push_back(quad);
  groups[joined].shown.push_back(shown);
}

void QuadBatch::DrawGroup(SDL_Renderer* renderer, const Group& group, const SDL_Rect& area) const {
  const Run& run = runs[group.run];
  if (group.way == Group::Way::Alone) {
    ink_clips = group.clips;
    return DrawInk(renderer, run, group.quads.front(), area);
  }
  chosen.clear();
  for (const size_t quad : group.quads) {
    const auto corner = static_cast<int>(4 * quad);
    chosen.insert(chosen.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
  }
  const bool replaces = group.way == Group::Way::Replacing;
  const bool own_blend = run.reveals || replaces;
  if (own_blend) SDL_SetTextureBlendMode(run.texture, replaces ? SDL_BLENDMODE_NONE : RevealingBlend());
  Hand(renderer, run.texture, vertices, chosen);
  if (own_blend) SDL_SetTextureBlendMode(run.texture, CoveringBlend());
}

// Each clip is painted over with the whole quad, so every pixel in it gets the bytes that it gets without clips;
// outside them the quad would add nothing, as it samples only clear pixels there.
void QuadBatch::DrawInk(SDL_Renderer* renderer, const Run& run, size_t quad, const SDL_Rect& area) const {
  static constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
  if (run.reveals) SDL_SetTextureBlendMode(run.texture, RevealingBlend());
  for (const SDL_Rect& clip : ink_clips) {
    SDL_RenderSetClipRect(renderer, &clip);
    CountPainted(renderer, quad, clip);
    Hand(renderer, run.texture, std::span(vertices.data() + 4 * quad, 4), kQuad);
  }
  if (run.reveals) SDL_SetTextureBlendMode(run.texture, CoveringBlend());
  SDL_RenderSetClipRect(renderer, &area);
}

// Where a quad reaches much further into `area` than its box, which holds all that it paints, a draw of its own
// clipped to the box spares the driver blending nothing into the rest.
bool QuadBatch::FindBoundsClip(size_t quad, const SDL_Rect& area) const {
  if (!inks[quad].ink) return false;
  const std::span<const SDL_Vertex> corner(vertices.data() + 4 * quad, 4);
  const SDL_Rect whole = BoxAround({corner[0].position, corner[1].position, corner[2].position, corner[3].position});
  SDL_Rect reached{};
  SDL_Rect painted{};
  SDL_IntersectRect(&whole, &area, &reached);
  SDL_IntersectRect(&boxes[quad], &area, &painted);
  if (Pixels(reached) - Pixels(painted) < kLeastSpared) return false;
  ink_clips.assign(1, painted);
  return true;
}

// Only an upright quad maps the boxes of its picture's ink onto upright boxes of the screen. A pixel goes with the
// box into which its centre falls: every edge is rounded alike, so no pixel falls into two, and a pixel that falls
// into none samples only clear pixels, even where it lies right by the edge of a box.
bool QuadBatch::FindInkClips(const Run& run, size_t quad, const SDL_Rect& area) const {
  const std::span<const SDL_Vertex> corner(vertices.data() + 4 * quad, 4);
  const auto page_width = static_cast<float>(run.page->width);
  const auto page_height = static_cast<float>(run.page->height);
  const float texel_left = corner[0].tex_coord.x * page_width;
  const float texel_right = corner[1].tex_coord.x * page_width;
  const float texel_top = corner[0].tex_coord.y * page_height;
  const float texel_bottom = corner[3].tex_coord.y * page_height;
  if (!IsUpright(corner) || texel_left == texel_right || texel_top == texel_bottom) return false;
  // The pixel edge nearest to where a texel edge of the page lands on the screen, along one axis.
  const auto edge = [](int texel, float texel_from, float texel_to, float from, float to) {
    const float at = from + (static_cast<float>(texel) - texel_from) * (to - from) / (texel_to - texel_from);
    return static_cast<int>(std::floor(std::clamp(at, -1.0E6F, 1.0E6F) + 0.5F));
  };
  const auto span = [](int a, int b) { return std::pair(std::min(a, b), std::abs(b - a)); };
  SDL_Rect within{};
  SDL_IntersectRect(&boxes[quad], &area, &within);
  ink_clips.clear();
  const SDL_Point offset = inks[quad].offset;
  for (const SDL_Rect& ink : inks[quad].ink->boxes) {
    const auto x_edge = [&](int texel) {
      return edge(texel + offset.x, texel_left, texel_right, corner[0].position.x, corner[1].position.x);
    };
    const auto y_edge = [&](int texel) {
      return edge(texel + offset.y, texel_top, texel_bottom, corner[0].position.y, corner[3].position.y);
    };
    const auto [x, w] = span(x_edge(ink.x), x_edge(ink.x + ink.w));
    const auto [y, h] = span(y_edge(ink.y), y_edge(ink.y + ink.h));
    const SDL_Rect screen{x, y, w, h};
    SDL_Rect clip{};
    if (SDL_IntersectRect(&screen, &within, &clip) == SDL_TRUE) ink_clips.push_back(clip);
  }
  return true;
}

uint64_t QuadBatch::KeyOf(const Run& run, size_t quad) const {
  const std::string_view corners(reinterpret_cast<const char*>(vertices.data() + 4 * quad), 4 * sizeof(SDL_Vertex));
  uint64_t key = std::hash<std::string_view>()(corners);
  key = Mix(key, reinterpret_cast<uintptr_t>(run.texture));
  key = Mix(key, stamps[quad]);
  return Mix(key, run.reveals ? 1 : 0);
}

void QuadBatch::Mark(std::vector<kobalune::Mark>& marks, const Covers& hidden, const SDL_Rect* clip) const {
  size_t quad = 0;
  for (const Run& run : runs) {
    for (; quad < run.end / 4; ++quad) {
      kobalune::Mark mark{KeyOf(run, quad), boxes[quad]};
      if (clip != nullptr) {
        if (SDL_IntersectRect(&boxes[quad], clip, &mark.box) == SDL_FALSE) continue;
        mark.key = Mix(Mix(Mix(Mix(mark.key, clip->x), clip->y), clip->w), clip->h);
      }
      if (hidden.Hides(first_place + quad, mark.box)) continue;
      marks.push_back(mark);
    }
  }
}

uint64_t QuadBatch::Key(const SDL_Rect* within) const {
  uint64_t key = 0;
  size_t reaching = 0;
  size_t quad = 0;
  for (const Run& run : runs) {
    for (; quad < run.end / 4; ++quad) {
      if (within != nullptr && SDL_HasIntersection(&boxes[quad], within) == SDL_FALSE) continue;
      key = Mix(key, KeyOf(run, quad));
      ++reaching;
    }
  }
  return Mix(key, reaching);
}

SDL_Rect QuadBatch::Bounds() const {
  Box box{visible.max, visible.min};
  for (const SDL_Vertex& vertex : vertices) {
    const float x = std::clamp(vertex.position.x, visible.min.x, visible.max.x);
    const float y = std::clamp(vertex.position.y, visible.min.y, visible.max.y);
    box = {{std::min(box.min.x, x), std::min(box.min.y, y)}, {std::max(box.max.x, x), std::max(box.max.y, y)}};
  }
  const auto left = static_cast<int>(box.min.x);
  const auto top = static_cast<int>(box.min.y);
  return {left, top, static_cast<int>(std::ceil(box.max.x)) - left, static_cast<int>(std::ceil(box.max.y)) - top};
}

}  // namespace kobalune
