/*
 * Sets up a scene's territories and keeps its drawing order and figure depths current.
 * SetTerritory sorts the territories and readies them, and must run before the sorting does.
 * Update then redoes order and depth at intervals while the scene is running. One order number is
 * passed from territory to territory and on to the speeches, each starting where the last one
 * ended.
 */
#include "game/scene/manager.h"

#include "game/characters/character.h"
#include "game/characters/speech.h"
#include "game/data/data.h"
#include "game/scene/territory.h"

namespace kobalune {

KOBALUNE_COMPONENT(Manager);

void Manager::Declare(Fields& fields) {
  fields("scene_type", scene_type);
  fields("area", area);
  fields("villa", villa);
  fields("territories", territories);
  fields("base_order_in_layer", base_order_in_layer);
}

void Manager::OnMessage(Message& message) { message.Handle("OnResume", this, &Manager::OnResume); }

void Manager::Update() {
  if (running) {
    sort_elapsed_time += Time::kDelta;
    if (sort_elapsed_time >= SortingLimit) {
      SetOrderInLayer();
      SetPositionZ();
    }
  }
  // Play time and the back key are handled even while the scene is not running.
  CountRunningTime();
  BackKey();
}

void Manager::CountRunningTime() {
  // Time is counted in frames: each full kFramesPerSecond of them reports one second.
  if (++running_frames < Time::kFramesPerSecond) return;
  running_frames = 0;
  data->CountRunningSecond();
}

void Manager::SetTerritory() {
  if (territories.empty()) territories = Owner()->Gather<Territory>();
  // A stable sort keeps territories with the same sort_id in their listed order, so the drawing
  // order does not vary.
  std::stable_sort(territories.begin(), territories.end(),
                   [](Ref<Territory> a, Ref<Territory> b) { return a->sort_id < b->sort_id; });
  // Every territory gets its slot before any Init runs, because AddPostOrderInLayer indexes this
  // list without a check.
  post_set_territory.assign(territories.size(), {});
  for (int place = 0; place < territories.Count(); ++place) {
    if (territories[place]->id < 0) territories[place]->id = place;
  }
  for (const Ref<Territory>& territory : territories) {
    territory->Init(this);
    territory_set[territory->type] = territory;
  }
  // A separate loop, so that all territories are initialised and can be found by type before the
  // first route is spread.
  for (const Ref<Territory>& territory : territories) territory->SpredRoute();

  after_move_territory = territories;
  for (const TerritoryType type : {TerritoryType::Carry, TerritoryType::LightLower, TerritoryType::LightUpper}) {
    after_move_territory.Remove(GetTerritory(type));
  }
}

Ref<Territory> Manager::GetDefaultTerritory() {
  return GetTerritory(area == Area::SPA ? TerritoryType::Shop : TerritoryType::Wagon);
}

void Manager::AddPostOrderInLayer(int target_territory_id, Ref<Territory> territory) {
  post_set_territory[target_territory_id].push_back(territory);
}

void Manager::SetOrderInLayer() {
  int order = base_order_in_layer;
  for (int place = 0; place < post_set_territory.Count(); ++place) {
    // least_order can only raise the number: at 120 with a least order of 200 the territory starts
    // at 200, at 250 it starts at 250.
    order = territories[place]->SetOrderInLayer(std::max(order, territories[place]->least_order));
    for (const Ref<Territory>& slice : post_set_territory[place]) {
      order = slice->SetPostOrderInLayer(territories[place], order);
    }
  }
  // Taken before the speeches, so it marks the end of the territories alone.
  last_order_in_layer = order;
  sort_elapsed_time = 0;

  if (speeches.Contains(nullptr)) {
    Log::Warning("Missing speech");
    speeches.RemoveIf([](Ref<Speech> speech) { return !speech; });
  }
  for (const Ref<Speech>& speech : speeches) order = speech->SetOrderInLayer(order);
}

void Manager::SetPositionZ(float behind) {
  constexpr float kDepthStep = -0.01F;
  List<Ref<Character>> figures = dogs;
  figures.push_back(main_dog);
  figures.insert(figures.end(), customers.begin(), customers.end());
  // The main dog or a listed figure may be missing, and the sort and the loop below need real
  // ones.
  figures.RemoveIf([](Ref<Character> figure) { return !figure; });
  std::sort(figures.begin(), figures.end(), Character::IsBehind);
  float depth = behind;
  // The rearmost figure comes first and each later one gets a smaller z: starting from 0 they
  // stand at -0.01, -0.02 and so on, no two at the same depth.
  for (const Ref<Character>& figure : figures) figure->Owner()->z = depth += kDepthStep;
}

}  // namespace kobalune
