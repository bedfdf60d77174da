/*
 * Draws a grid over the places where a held piece can go. Create takes each territory's outline,
 * cuts out the holes that refuse the piece's type and passes the remaining boxes to Cover, which
 * lays a tinted veil and threads over each. CoverSpots does the same for the spots of other pieces
 * and enables those spots while the net is up. The sprites hang under the net's own object, so
 * Remove takes them away together, but it has to disable the spots itself.
 */
#include "game/furniture/placement_net.h"

#include "game/furniture/furniture.h"
#include "game/scene/date_manager.h"
#include "game/scene/manager.h"
#include "game/scene/region.h"
#include "game/scene/territory.h"
#include "game/scene/territory_rect.h"

namespace kobalune {
namespace {

constexpr float kMesh = 0.08F;
constexpr float kThread = 0.005F;
// Slivers hold no piece.
constexpr float kThinnest = 0.005F;
// White threads need something to stand out from on pale ground.
constexpr Color kVeil = Color::Hex(0x94D2F4, 0.26F);
constexpr float kBrightAlpha = 0.65F;
constexpr float kFaintAlpha = 0.25F;
constexpr float kFaintSpotAlpha = 0.4F;

Box BoxOf(const Corner& corner) { return {{corner.left, corner.bottom}, {corner.right, corner.top}}; }

// What a hole leaves of the boxes: at most a strip on each side of it.
List<Box> Without(const List<Box>& boxes, const Box& hole) {
  List<Box> rest;
  for (const Box& box : boxes) {
    if (!box.Overlaps(hole)) {
      rest.push_back(box);
      continue;
    }
    // For a box of 0..10 both ways and a hole at x 3..5, y 4..6, low is 4 and high is 6. That
    // leaves full-width strips below 4 and above 6, and between them the pieces x 0..3 and x
    // 5..10. Where the hole reaches past an edge, the strip on that side has no size or a negative
    // one.
    const float low = std::max(box.min.y, hole.min.y);
    const float high = std::min(box.max.y, hole.max.y);
    rest.insert(rest.end(), {{box.min, {box.max.x, low}},
                             {{box.min.x, high}, box.max},
                             {{box.min.x, low}, {hole.min.x, high}},
                             {{hole.max.x, low}, {box.max.x, high}}});
  }
  return rest;
}

List<Box> FreeGround(const Territory& territory, FurnitureType type) {
  List<Box> ground = {BoxOf(territory.OutlineTerritory())};
  for (const Ref<TerritoryRect>& hole : territory.territory_outside) {
    if (!hole->IsAllow(type)) ground = Without(ground, BoxOf(hole->corner));
    // This also drops the empty and negative strips that Without can return, before the next hole
    // is cut.
    ground.RemoveIf([](const Box& box) { return box.Size().x < kThinnest || box.Size().y < kThinnest; });
  }
  return ground;
}

// The places between two ends at which a thread runs.
List<float> ThreadsBetween(float from, float to) {
  // Places are multiples of kMesh counted from zero, not from the box's edge, so the threads of
  // neighbouring boxes line up. From 0.1 to 0.3 the first n is ceil(1.25) = 2, which gives 0.16
  // and 0.24.
  List<float> places;
  for (int n = RoundToInt(std::ceil(from / kMesh)); static_cast<float>(n) * kMesh < to; ++n) {
    places.push_back(static_cast<float>(n) * kMesh);
  }
  return places;
}

}  // namespace

Ref<PlacementNet> PlacementNet::Create(Ref<Manager> m, Ref<Furniture> held) {
  const Ref<PlacementNet> net = Object::Create("net", m->Owner())->Add<PlacementNet>();
  for (const Ref<Territory>& territory : m->after_move_territory) {
    for (const Box& area : FreeGround(*territory, held->type))
      net->Cover(territory->GetOilControlTerritory(), area, net->threads);
  }
  net->CoverSpots(m, held);

  const TimeZone now = DateManager::GetTimeZone();
  // SetFaint reaches only threads already in the lists, so it comes after all the covering.
  net->SetFaint(now == TimeZone::Evening || now == TimeZone::Night);
  for (const TimeZone zone : EnumValues<TimeZone>()) {
    DateManager::Add(zone, {net, [net, zone] { net->SetFaint(zone != TimeZone::Daytime); }});
  }
  return net;
}

void PlacementNet::Remove() {
  for (const Ref<RegionUpper>& spot : spots) {
    if (spot) spot->SetEnabled(false);
  }
  Owner()->Destroy();
}

void PlacementNet::CoverSpots(Ref<Manager> m, Ref<Furniture> held) {
  for (const Ref<RegionUpper>& spot : m->Owner()->Gather<RegionUpper>()) {
    // The held piece's own spots are left out, since it cannot stand on itself.
    if (!spot->Owner()->IsActive() || !spot->collider || spot->entity == held) continue;
    spot->SetEnabled(true);
    spots.push_back(spot);
    Cover(m->GetTerritory(TerritoryType::MakeoverSpot), BoxOf(spot->GetCorner()), spot_threads);
  }
}

void PlacementNet::Cover(Ref<Territory> drawn_by, const Box& area, List<Ref<SpriteRenderer>>& into) {
  // Boxes from FreeGround have passed this test already, but those of spots arrive unfiltered.
  if (area.Size().x < kThinnest) return;
  // The veil is in neither list, so its alpha stays the same at all times of day.
  AddSprite(drawn_by, area)->color = kVeil;
  for (const float x : ThreadsBetween(area.min.x, area.max.x)) {
    into.push_back(AddSprite(drawn_by, {{x, area.min.y}, {x + kThread, area.max.y}}));
  }
  for (const float y : ThreadsBetween(area.min.y, area.max.y)) {
    into.push_back(AddSprite(drawn_by, {{area.min.x, y}, {area.max.x, y + kThread}}));
  }
}

Ref<SpriteRenderer> PlacementNet::AddSprite(Ref<Territory> drawn_by, const Box& area) {
  const Ref<SpriteRenderer> sprite = Template::Find("Prefab/Common/net").Instantiate<SpriteRenderer>(Owner());
  sprite->Owner()->position = area.Center();
  sprite->size = area.Size();
  drawn_by->AddBg(sprite);
  return sprite;
}

void PlacementNet::SetFaint(bool faint) {
  for (const Ref<SpriteRenderer>& thread : threads) thread->color.a = faint ? kFaintAlpha : kBrightAlpha;
  for (const Ref<SpriteRenderer>& thread : spot_threads) thread->color.a = faint ? kFaintSpotAlpha : kBrightAlpha;
}

}  // namespace kobalune
