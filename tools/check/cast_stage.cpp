/*
 * Sets up a bare scene with the game's data and puts figures on it in a chosen pose, with their
 * props. AddFigure makes a figure, and Stand then gives it items and strikes the pose.
 */
#include "check/cast_stage.h"

#include "game/data/data.h"
#include "game/data/sprite_character.h"
#include "game/staff/item.h"

namespace kobalune {

void CastStage::OnCreate() {
  Data::Init();
  data = Data::instance;
  last_order_in_layer = 100'000;
}

Ref<Character> CastStage::AddFigure(CharacterType type, int id, ClothesSet outfit) {
  constexpr int kOrdersPerFigure = 100;
  const Ref<Character> figure = Character::Create(this, type, id, outfit);
  // Spaces the figures 100 sorting orders apart, by the number of the stage's children: three
  // children give 300.
  figure->SetOrderInLayer(Owner()->Children().Count() * kOrdersPerFigure);
  return figure;
}

void CastStage::Stand(Ref<Character> figure, Pose pose, Dir dir, ItemType prop) {
  const auto take = [&](ItemType type) { figure->items.push_back(Item::Create(this, type, figure)); };
  if (prop == ItemType::CateringBasket) take(ItemType::CateringBike);
  if (prop == ItemType::DeliveryBasket) take(ItemType::DeliveryBike);
  if (prop != ItemType::None) take(prop);
  // The items are in place before the pose is struck.
  figure->SetStateStay(pose, dir, -1);
}

List<std::pair<CharacterType, int>> WholeCast() {
  List<std::pair<CharacterType, int>> cast;
  for (const CharacterType type : EnumValues<CharacterType>()) {
    for (int id = 0; id < SpriteCharacter::Count(type); ++id) cast.emplace_back(type, id);
  }
  return cast;
}

}  // namespace kobalune
