/*
 * Sets up the wagon territories with their built-in furniture, shadows, paint and food, and
 * extends the draw pass and the door for them. Init runs the base Init first and sets the state to
 * Running last. Colours flow from the saved store data into shown_color, and ApplyPaint puts them
 * on the sprites.
 */
#include "game/scene/territory_wagon.h"

#include <fmt/format.h>
#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/furniture/furniture.h"
#include "game/furniture/furniture_parts.h"
#include "game/kitchen/crepe.h"
#include "game/kitchen/drink.h"
#include "game/kitchen/drop_area.h"
#include "game/kitchen/trash.h"
#include "game/scene/color_object.h"
#include "game/scene/manager.h"
#include "game/scene/sound_unit.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

// The cast is unchecked and may give a part the wagon does not have; ApplyPaint tests for that
// with HasIndex.
WagonColorParts PartOf(Ref<ColorObject> sprite) { return static_cast<WagonColorParts>(sprite->type); }

}  // namespace

KOBALUNE_COMPONENT(TerritoryWagon);

void TerritoryWagon::Declare(Fields& fields) {
  Territory::Declare(fields);
  fields("crepes", crepes);
  fields("drinks", drinks);
  fields("trash", trash);
  fields("customers", customers);
  fields("entrance_front", entrance_front);
  fields("kitchen_plate", kitchen_plate);
  fields("door", door);
  fields("AppearancePosX", appearance_pos.x);
  fields("AppearancePosY", appearance_pos.y);
  fields("wagon_2_body", wagon_2_body);
}

void TerritoryWagon::Init(Ref<Manager> manager) {
  Territory::Init(manager);
  default_pos = Owner()->position;
  if (type == Type::Wagon) {
    CreateIgnoreFurniture("Kitchen");
    CreateIgnoreFurniture("WagonBack");
    if (entrance_front) {
      entrance_front->SetList(-1);
      // Listed among the sorted objects, so its order depends on its depth like that of a figure
      // or a piece of furniture.
      AddSortObject(entrance_front);
    }
    sound = Owner()->Get<SoundUnit>();
  } else if (type != Type::WagonUpper && type != Type::WagonWindow && type != Type::WagonCooking) {
    // The error is reported, but the set-up below still goes on.
    Utils::Error(fmt::format("class TerritoryWagon is not for type({})", EnumName(type)));
  }
  SetWagonShadow();
  // Both start from the saved colour of this area; SetColor later changes shown_color alone.
  shown_color = fix_color = Data::instance->store_data[m->area].color;
  ApplyPaint();
  InitFood();
  state = State::Running;
}

// A built-in piece belongs to the wagon and not to the saved layout.
void TerritoryWagon::CreateIgnoreFurniture(std::string_view name) {
  const Ref<Object> child = Owner()->Find(name);
  if (!child) return;
  // A wagon without this child is accepted, but a child that exists must carry a Furniture.
  const Ref<Furniture> piece = child->Get<Furniture>();
  piece->Init(m, FurnitureType::None, -1);
  piece->SetRegion(true);
  piece->SetSortList();
  piece->SetTerritory(this);
  piece->SetRoute();
}

void TerritoryWagon::SetWagonShadow() {
  const Ref<Object> child = Owner()->Find("Shadow");
  if (!child) return;
  for (const Ref<Renderer>& shadow : child->Gather<Renderer>()) AddShadowOutside(shadow);
  // This is the renderer on the Shadow object itself, if it has one. Its authored position and
  // size are kept as the defaults.
  window_shadow = child->Get<SpriteRenderer>();
  if (window_shadow) default_window_shadow = {child->position, window_shadow->size};
}

void TerritoryWagon::InitFood() {
  // An empty first slot means the list was authored for its length only. The crepes are then
  // gathered from the scene, and the length serves as a check on how many were found.
  if (!crepes.empty() && !crepes[0]) {
    const int expected = crepes.Count();
    crepes = Owner()->Gather<Crepe>();
    if (crepes.Count() != expected) Utils::Error("Crepes Length Error");
  }
  // The place in the list becomes the plate number, which CrepeSync later uses as its index.
  for (int plate = 0; plate < crepes.Count(); ++plate) crepes[plate]->Init(m, plate);

  UI::lock_icon_list.clear();
  if (!drinks.empty() && !drinks[0]) drinks = Owner()->Gather<Drink>();
  for (int dispenser = 0; dispenser < drinks.Count(); ++dispenser) {
    // Single dispensers may be missing; the others keep their numbers.
    if (drinks[dispenser]) drinks[dispenser]->Init(m, dispenser);
  }

  const List<Ref<Trash>> found = Owner()->Gather<Trash>();
  // An authored bin is kept; otherwise the first one found is taken, and with none found it stays
  // empty.
  if (!trash && !found.empty()) trash = found[0];
}

int TerritoryWagon::SetOrderInLayer(int order_in_layer) {
  constexpr int kSpareOrders = 2;
  const int next = Territory::SetOrderInLayer(order_in_layer);
  if (type == Type::Wagon) {
    // Has to follow the base pass, so that the plate's order is read after the numbering. With the
    // plate at 12, each crepe is given 13 to start from.
    for (const Ref<Crepe>& crepe : crepes) crepe->SetOrderInLayer(kitchen_plate->order + 1);
  }
  // Two orders are left free behind every wagon territory: if the base pass ends at 40, the next
  // one starts at 42.
  return next + kSpareOrders;
}

void TerritoryWagon::OpenDoor(bool open) {
  if (!door) return;
  // The object is the closed door, so opening hides it. The sound is played on opening only, and
  // Init sets it for Type::Wagon.
  door->SetActive(!open);
  if (open) sound->Play(SeType::Door, false);
}

void TerritoryWagon::CrepeSync(int plate) { crepes[plate]->Restore(); }

void TerritoryWagon::SetColor(WagonColorParts parts, Color color) {
  shown_color[parts] = color;
  ApplyPaint();
}

// The sprites are looked up each time, since the arrival show replaces some of them.
void TerritoryWagon::ApplyPaint() {
  for (const Ref<ColorObject>& sprite : Owner()->Gather<ColorObject>()) {
    if (shown_color.HasIndex(PartOf(sprite))) sprite->SetColor(shown_color[PartOf(sprite)]);
  }
}

}  // namespace kobalune
