/*
 * Lays out furniture in a grid, with dogs using it, for one contact sheet per kind. LayOut creates
 * a Showroom, asks it to show each piece in each direction that exists, and seats a dog at each
 * spot that has a node.
 */
#include "check/checks.h"
#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/furniture/furniture.h"
#include "game/scene/manager.h"
#include "game/scene/route_node.h"
#include "game/scene/territory.h"

namespace kobalune {
namespace {

constexpr Vec2 kPixels{2000, 1900};
// In world units. At 400 pixels a unit the picture is 5 units wide, which ten columns of 0.5 fill
// exactly.
constexpr Vec2 kCell{0.5F, 0.56F};
constexpr int kColumns = 10;

// Just enough of a scene to stand furniture in.
class Showroom : public Manager {
 public:
  void OnCreate() override {
    data = Data::Init();
    data->LoadData();
    for (const TerritoryType type : {TerritoryType::Outside, TerritoryType::LightUpper}) {
      const auto layer = Template::Find("Prefab/Territory/Layer").Instantiate<Territory>(Owner());
      layer->type = type;
      // Numbers the layers by their place among the children, from 0 if the room had none before.
      layer->id = layer->sort_id = Owner()->Children().Count() - 1;
    }
    SetTerritory();
  }
  void Update() override { SetOrderInLayer(); }
  void OnAppQuit() override {}

  Ref<Furniture> Show(FurnitureType type, int id, Dir dir) {
    const int row = shown / kColumns;
    const Vec2 cell(static_cast<float>(shown++ % kColumns), static_cast<float>(-row));
    // Cells run right and down from the top left. With 12 pieces already shown, the next is in
    // column 2 of row 1, at (-2.25 + 2 * 0.5, 1.85 - 0.56) = (-1.25, 1.29).
    return Furniture::Create(this, type, id, dir, Vec2(-2.25F, 1.85F) + cell * kCell, 0);
  }

  // A dog that holds still on one of the piece's spots.
  void Seat(Ref<Furniture> piece, Ref<RouteNode> node) {
    // Only the node's first use is shown, and one without a pose gets no dog.
    const RouteNode::Unit& use = node->units[0];
    if (use.action.pose == Pose::None) return;
    const Ref<Character> dog = Character::Create(this, CharacterType::Dog, shown % Character::DOG_MAX);
    dog->SetTerritory(territories[0]);
    dog->SetPosition(node->CharacterPos(use.purpose));
    dog->furniture_spot = piece->SetCharacter(dog, use.purpose);
    dog->SetStateStay(use.action.pose, use.action.dir, 60);
  }

 private:
  int shown = 0;
};

// Every piece of a kind in every direction, in use.
template <FurnitureType kType>
void LayOut(CheckRun& run) {
  const Ref<Showroom> room = Object::Create("showroom")->Add<Showroom>();
  for (int id = 0; id < kFurnitureMax[kType]; ++id) {
    for (const Dir dir : EnumValues<Dir>()) {
      // Skipped before Show, which advances the count, so a missing direction leaves no gap in the
      // grid.
      if (!Furniture::ExistDirData(kType, id, dir)) continue;
      const Ref<Furniture> piece = room->Show(kType, id, dir);
      for (const auto& spot : piece->spots) {
        if (spot->node) room->Seat(piece, spot->node);
      }
    }
  }
  run.Wait(1);
}

using enum FurnitureType;
// Each element signs up its own address when it is constructed, so the array has to outlive the
// run.
const ContactSheet kSheets[] = {
    {"furniture_tvs", kPixels, LayOut<Tv>},           {"furniture_beds", kPixels, LayOut<Bed>},
    {"furniture_chairs", kPixels, LayOut<Chair>},     {"furniture_carpets", kPixels, LayOut<Carpet>},
    {"furniture_vehicles", kPixels, LayOut<Vehicle>}, {"furniture_baths", kPixels, LayOut<Shower>},
    {"furniture_fridges", kPixels, LayOut<Fridge>},   {"furniture_lights", kPixels, LayOut<Light>},
    {"furniture_tables", kPixels, LayOut<Table>},     {"furniture_accessories", kPixels, LayOut<Accessory>},
};

}  // namespace
}  // namespace kobalune
