/*
 * Loads and saves where furniture stands on the wagons and in the villa. A layout is a fixed row
 * of slots whose index is the piece's unique_id, with a list of free slots beside it. Loading
 * fills the slots from the save, backed by a table of default pieces. Placing and removing go
 * through PutSlot, which changes memory and save together. Those edits act on the current place,
 * chosen by main_place, main_villa and main_area.
 */
#include "game/data/data.h"
#include "game/data/stored.h"
#include "game/furniture/furniture.h"
#include "game/scene/territory.h"

namespace kobalune {
namespace {

using enum SaveKey;

struct DefaultPiece {
  int area = 0;  // -1 for the villa
  FurnitureType type{};
  int id = 0;
  Dir dir{};
  Vec2 pos;
  int territory = 0;
};

constexpr DefaultPiece Bed(int area, Vec2 pos, int territory) {
  return {area, FurnitureType::Bed, 1, Dir::Left, pos, territory};
}
constexpr DefaultPiece Bath(int area, Vec2 pos, int territory) {
  return {area, FurnitureType::Shower, 1, Dir::Down, pos, territory};
}

// Order matters within an area: DefaultLayout numbers the pieces as it meets them, so in
// COUNTRYSIDE the bed is slot 0, the bath 1 and the light 2. Moving a row changes which slot a
// default backs.
constexpr DefaultPiece kDefaultPieces[] = {
    Bed(Area::COUNTRYSIDE, {0.18F, 0.71F}, 4),
    Bath(Area::COUNTRYSIDE, {0.25F, -0.12F}, 4),
    {Area::COUNTRYSIDE, FurnitureType::Light, 0, Dir::Down, {-0.61F, 0.9F}, 0},
    Bed(Area::TOWN, {0.28F, 0.58F}, 4),
    Bath(Area::TOWN, {0.3F, -0.26F}, 4),
    Bed(Area::HARBOR, {0.4F, 1.03F}, 5),
    Bath(Area::HARBOR, {-0.26F, 1.03F}, 5),
    Bed(Area::SPA, {-0.62F, 0.7F}, 2),
    Bed(Area::MOUNTAINOUS, {0.4F, 0.72F}, 5),
    Bath(Area::MOUNTAINOUS, {-0.24F, 0.72F}, 5),
    Bed(Area::NONE, {-0.02F, 0.78F}, 3),
    Bath(Area::NONE, {0.13F, 0.2F}, 3),
};

// The eight saved values of one slot.
struct SlotKeys {
  Place place;
  int number;
  int slot;

  Stored operator[](SaveKey key) const { return Stored(key, place, number, slot); }

  // A record that names no real piece reads as an empty slot.
  LayoutInfo Read(const LayoutInfo& fallback) const {
    const SlotKeys& keys = *this;
    // The stored id only tells whether the slot is used. The slot's own number becomes unique_id,
    // which keeps index and id equal.
    if (keys[LAYOUT_FURNITURE_UNIQUE_ID].IndexBelow(LayoutAreaInfo::kSlots, fallback.unique_id) == -1) return {};
    LayoutInfo info;
    info.unique_id = slot;
    info.type = keys[LAYOUT_FURNITURE_TYPE].Member(fallback.type);
    // Must come before the id is read, since the type indexes kFurnitureMax.
    if (info.type == FurnitureType::None) return {};
    info.id = keys[LAYOUT_FURNITURE_ID].IndexBelow(kFurnitureMax[info.type], fallback.id);
    info.dir = keys[LAYOUT_FURNITURE_DIRECTION].Member(fallback.dir);
    info.pos = {keys[LAYOUT_FURNITURE_POSX].Float(fallback.pos.x), keys[LAYOUT_FURNITURE_POSY].Float(fallback.pos.y)};
    info.territory_id = keys[LAYOUT_FURNITURE_TERRITORY_ID].Int(fallback.territory_id);
    info.reference_unique_id = keys[LAYOUT_FURNITURE_REFERENCE_UNIQUE_ID].IndexBelow(LayoutAreaInfo::kSlots);
    return info.id == -1 || info.dir == Dir::None ? LayoutInfo() : info;
  }

  // Writes all eight values even for an empty record, so nothing of a removed piece is left in the
  // save.
  void Write(const LayoutInfo& info) const {
    const SlotKeys& keys = *this;
    keys[LAYOUT_FURNITURE_UNIQUE_ID].Write(info.unique_id);
    keys[LAYOUT_FURNITURE_TYPE].Write(info.type);
    keys[LAYOUT_FURNITURE_ID].Write(info.id);
    keys[LAYOUT_FURNITURE_DIRECTION].Write(info.dir);
    keys[LAYOUT_FURNITURE_POSX].Write(info.pos.x);
    keys[LAYOUT_FURNITURE_POSY].Write(info.pos.y);
    keys[LAYOUT_FURNITURE_TERRITORY_ID].Write(info.territory_id);
    keys[LAYOUT_FURNITURE_REFERENCE_UNIQUE_ID].Write(info.reference_unique_id);
  }
};

// Free slots are collected in rising order, so the first new piece takes the lowest one.
LayoutAreaInfo ReadLayout(Place place, int number) {
  const List<LayoutInfo> defaults = LayoutFurnitureData::DefaultLayout(place, number);
  LayoutAreaInfo layout;
  for (int slot = 0; slot < LayoutAreaInfo::kSlots; ++slot) {
    layout.info[slot] = SlotKeys{place, number, slot}.Read(defaults.HasIndex(slot) ? defaults[slot] : LayoutInfo());
    if (layout.info[slot].unique_id == -1) layout.unreg_unique_id.push_back(slot);
  }
  return layout;
}

auto& CurrentLayout(auto& data) {
  auto& layouts = data.layout_furniture_data;
  return data.main_place == Place::VILLA_AREA ? layouts.villas[data.main_villa] : layouts.areas[data.main_area];
}

void PutSlot(Data& data, int slot, const LayoutInfo& info) {
  CurrentLayout(data).info[slot] = info;
  // Must make the same choice as CurrentLayout, or memory and save would describe different
  // places.
  const int number = data.main_place == Place::VILLA_AREA ? ToInt(data.main_villa) : data.main_area;
  SlotKeys{data.main_place, number, slot}.Write(info);
}

const LayoutInfo* IfUsed(const LayoutInfo& info) { return info.unique_id == -1 ? nullptr : &info; }

}  // namespace

// Takes the slot off the free list at once, so the caller has to fill it. Returns -1 when no slot
// can be had.
int LayoutAreaInfo::GetUniqueId() {
  if (!IsPossibleSet()) return -1;
  const int unique_id = unreg_unique_id.front();
  unreg_unique_id.RemoveAt(0);
  return unique_id;
}

void LayoutAreaInfo::PutUniqueId(int unique_id) {
  // A second entry for one slot would let GetUniqueId give it to two pieces.
  if (!unreg_unique_id.Contains(unique_id)) unreg_unique_id.push_back(unique_id);
}

List<LayoutInfo> LayoutFurnitureData::DefaultLayout(Place place, int number) {
  const int area = place == Place::VILLA_AREA ? -1 : number;
  List<LayoutInfo> layout;
  for (const DefaultPiece& piece : kDefaultPieces) {
    if (piece.area == area)
      layout.push_back({layout.Count(), piece.type, piece.id, piece.dir, piece.pos, piece.territory});
  }
  return layout;
}

void Data::LoadLayoutFurnitureData() {
  for (int area = 0; area < Area::MAX; ++area) layout_furniture_data.areas[area] = ReadLayout(Place::WORK_AREA, area);
  // Of the villas just main_villa is loaded, so it must be set before this runs.
  layout_furniture_data.villas[main_villa] = ReadLayout(Place::VILLA_AREA, ToInt(main_villa));
}

// A piece with unique_id -1 gets a new slot, and one that has an id is written over its old
// record. False means no slot was free and the piece keeps -1.
bool Data::RegisterFurnitureLayoutData(const Ref<Furniture>& furniture) {
  Furniture& piece = *furniture;
  piece.unique_id = SetFurnitureLayoutData({piece.unique_id, piece.type, piece.id, piece.dir, piece.Owner()->position,
                                            piece.territory->id, piece.reference_unique_id});
  return piece.unique_id != -1;
}

int Data::SetFurnitureLayoutData(LayoutInfo info) {
  if (info.unique_id == -1) info.unique_id = CurrentLayout(*this).GetUniqueId();
  if (info.unique_id != -1) PutSlot(*this, info.unique_id, info);
  return info.unique_id;
}

void Data::RemoveFurnitureLayoutData(int unique_id) {
  PutSlot(*this, unique_id, {});
  CurrentLayout(*this).PutUniqueId(unique_id);
}

bool Data::IsSetFurniture() const { return CurrentLayout(*this).IsPossibleSet(); }

// Returns a pointer into the live layout, or null for an empty slot. Neither index is checked
// here.
const LayoutInfo* Data::GetFurnitureLayoutData(int area, int unique_id) const {
  return IfUsed(layout_furniture_data.areas[area].info[unique_id]);
}

const LayoutInfo* Data::GetFurnitureLayoutData(int unique_id) const {
  return IfUsed(layout_furniture_data.villas[main_villa].info[unique_id]);
}

}  // namespace kobalune
