/*
 * Lays three coloured sheets over a piece of furniture's region and registers them as backgrounds
 * of territories. Create registers them, SetAvailable recolours them and moves the bottom one
 * between territories, and OnDestroy withdraws them. All three rely on bottom_type naming the
 * territory that holds the bottom sheet.
 */
#include "game/ui/region_marker.h"

#include "game/scene/entity.h"
#include "game/scene/manager.h"
#include "game/scene/region.h"
#include "game/scene/territory.h"

namespace kobalune {
namespace {

constexpr Vec2 kInset{0.02F, 0.02F};

struct MarkerColors {
  Color frame;
  Color top;
  Color bottom;
};

constexpr MarkerColors kFits{{0.15F, 0.88F, 0.94F, 0.8F}, {1, 0.97F, 0, 0.3F}, {1, 0.97F, 0, 0.8F}};
constexpr MarkerColors kBlocked{{0.94F, 0.15F, 0.29F, 0.8F}, {1, 0.3F, 0, 0.3F}, {1, 0.3F, 0, 0.8F}};

}  // namespace

Ref<RegionMarker> RegionMarker::Create(Ref<Manager> m, Ref<Entity> parent) {
  const Ref<BoxCollider> region = parent->region->collider;
  // Half the size is taken off the middle: a region at (2, 1) of size (2, 2) gives (1, 0).
  const Vec2 corner = region->Owner()->position - region->size / 2;
  const auto marker = Place<RegionMarker>("Prefab/Common/marker", parent->Owner(), corner);
  marker->m = m;
  const auto sheet = [&](std::string_view name, Vec2 size, TerritoryType territory) {
    const Ref<SpriteRenderer> sprite = marker->Owner()->Get<SpriteRenderer>(name);
    sprite->size = size;
    m->GetTerritory(territory)->AddBg(sprite);
    return sprite;
  };
  marker->frame = sheet("frame", region->size, TerritoryType::MakeoverTop);
  marker->top = sheet("top", region->size - kInset, TerritoryType::MakeoverTop);
  marker->bottom = sheet("bottom", region->size - kInset, marker->bottom_type);
  return marker;
}

void RegionMarker::SetOrder(int top_order, int bottom_order) {
  frame->order = top->order = top_order;
  bottom->order = bottom_order;
}

void RegionMarker::SetAvailable(bool fits, TerritoryType floor) {
  availabled = fits;
  // The sheet must leave its old territory before bottom_type changes, or the old one could no
  // longer be found. The same floor again skips the move, so the sheet is not added twice.
  if (floor != bottom_type) {
    m->GetTerritory(bottom_type)->RemoveBg(bottom);
    m->GetTerritory(floor)->AddBg(bottom);
    bottom_type = floor;
  }
  const MarkerColors& colors = fits ? kFits : kBlocked;
  frame->color = colors.frame;
  top->color = colors.top;
  bottom->color = colors.bottom;
}

void RegionMarker::OnDestroy() {
  const auto withdraw = [this](TerritoryType type, Ref<SpriteRenderer> sprite) {
    // The manager, a territory or a sheet may be null by now, and is then passed over.
    const Ref<Territory> territory = m ? m->GetTerritory(type) : nullptr;
    if (territory && sprite) territory->RemoveBg(sprite);
  };
  withdraw(TerritoryType::MakeoverTop, frame);
  withdraw(TerritoryType::MakeoverTop, top);
  withdraw(bottom_type, bottom);
}

}  // namespace kobalune
