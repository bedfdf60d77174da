/*
 * Hands out draw orders from back to front, in two stages. SetOrderInLayer numbers the background,
 * carpets, shadows, the sorted objects down to the highest bottom line, and then the lights.
 * SetPostOrderInLayer goes on through the same sorted list from post_sort_index, so it must come
 * after that pass, with the hosts taken from high to low. Furniture parts and shadows are listed
 * with the territory that GetOilControlTerritory gives, which may be another one.
 */
#include "game/scene/territory.h"

#include <limits>
#include "game/data/utils.h"
#include "game/furniture/furniture_parts.h"
#include "game/scene/manager.h"

namespace kobalune {
namespace {

// No finite sort target is lower, so NumberDownTo runs to the end of the list with it.
constexpr float kNoLine = std::numeric_limits<float>::lowest();

template <class T>
void DropDead(List<Ref<T>>& list) {
  list.RemoveIf([](const Ref<T>& member) { return !member; });
}

void SortByDepth(List<Ref<SortObject>>& objects) {
  DropDead(objects);
  std::sort(objects.begin(), objects.end(), SortObject::IsBehind);
}

int NumberInTurn(List<Ref<Renderer>>& renderers, int order) {
  DropDead(renderers);
  for (const Ref<Renderer>& renderer : renderers) renderer->order = order++;
  return order;
}

// One order serves the whole list, and an empty list uses up none: three shadows at 7 all get 7
// and 8 comes back, while no shadows give back 7.
int NumberAlike(List<Ref<Renderer>>& renderers, int order) {
  DropDead(renderers);
  for (const Ref<Renderer>& renderer : renderers) renderer->order = order;
  return renderers.empty() ? order : order + 1;
}

float HeightOf(Ref<Territory> territory) { return territory->Owner()->WorldPosition().y; }

Ref<Renderer> SpriteOf(Ref<FurnitureParts> parts) { return parts ? parts->Owner()->GetRenderer() : nullptr; }

}  // namespace

void Territory::GatherBg() {
  bg_object.clear();
  if (bg) Utils::SetList(bg, bg_object);
  Utils::SortByOrderInLayer(bg_object);
}

void Territory::InitBottomLines() {
  // Highest first, because SetOrderInLayer stops at element 0 and SetPostOrderInLayer takes the
  // first lower line it meets as its stop.
  std::stable_sort(bottom_line_territories.begin(), bottom_line_territories.end(),
                   [](Ref<Territory> a, Ref<Territory> b) { return HeightOf(a) > HeightOf(b); });
  for (const Ref<Territory>& line : bottom_line_territories) m->AddPostOrderInLayer(line->id, this);
}

void Territory::AddFurnitureParts(FurnitureType furniture_type, Ref<SortObject> parts) {
  // The owner is looked up again on removal, so oil_control_territory must not change while parts
  // are listed.
  Territory& owner = *GetOilControlTerritory();
  (furniture_type == FurnitureType::Carpet ? owner.carpet_list : owner.sort_object).push_back(parts);
}

void Territory::RemoveFurnitureParts(FurnitureType furniture_type, Ref<SortObject> parts) {
  Territory& owner = *GetOilControlTerritory();
  (furniture_type == FurnitureType::Carpet ? owner.carpet_list : owner.sort_object).Remove(parts);
}

void Territory::AddFurnitureShadow(Ref<FurnitureParts> parts) { AddShadowOutside(SpriteOf(parts)); }
void Territory::RemoveFurnitureShadow(Ref<FurnitureParts> parts) { RemoveShadowOutside(SpriteOf(parts)); }
void Territory::AddShadowOutside(Ref<Renderer> shadow) { GetOilControlTerritory()->shadows.push_back(shadow); }
void Territory::RemoveShadowOutside(Ref<Renderer> shadow) { GetOilControlTerritory()->shadows.Remove(shadow); }
void Territory::AddBg(Ref<Renderer> renderer) { bg_object.push_back(renderer); }
void Territory::RemoveBg(Ref<Renderer> renderer) { bg_object.Remove(renderer); }

// Everything is numbered anew on each pass, which costs less than keeping track of what has changed.
int Territory::SetOrderInLayer(int order_in_layer) {
  int order = NumberInTurn(bg_object, order_in_layer);
  SortByDepth(carpet_list);
  for (const Ref<SortObject>& carpet : carpet_list) order = carpet->SetOrderInLayer(order);
  order = NumberAlike(shadows, order);
  SortByDepth(sort_object);
  post_sort_index = 0;
  order = NumberDownTo(bottom_line_territories.empty() ? kNoLine : HeightOf(bottom_line_territories[0]), order);
  return NumberInTurn(light_object, order);
}

int Territory::SetPostOrderInLayer(Ref<Territory> host, int order_in_layer) {
  for (const Ref<Territory>& line : bottom_line_territories) {
    // With lines at 5, 2 and -1, host 5 numbers down to 2 and host -1 takes the rest. A second
    // line at the same height as its host is passed over.
    if (HeightOf(line) < HeightOf(host)) return NumberDownTo(HeightOf(line), order_in_layer);
  }
  return NumberDownTo(kNoLine, order_in_layer);
}

int Territory::NumberDownTo(float line, int order_in_layer) {
  // Stops at the first object below the line, which relies on IsBehind putting higher sort targets
  // first. An object exactly on the line still counts as behind it.
  while (post_sort_index < sort_object.Count() && sort_object[post_sort_index]->SortTarget() >= line) {
    order_in_layer = sort_object[post_sort_index++]->SetOrderInLayer(order_in_layer);
  }
  return order_in_layer;
}

}  // namespace kobalune
