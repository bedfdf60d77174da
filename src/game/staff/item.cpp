/*
 * Fits a prop to the pose and view of its owner. Create loads the prefab and hangs it on a body
 * part; Init gathers the sprites and sets up what only some types have. Set, BeforeParts and
 * SwapPose all go through GetSettings, which chooses an entry when the pose changes and then keeps
 * it, so that clip, drawing slot and swapped pose agree.
 */
#include "game/staff/item.h"

#include "game/characters/character.h"
#include "game/characters/sprite_group.h"
#include "game/data/area.h"
#include "game/data/converter.h"
#include "game/data/kitchen_data.h"
#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/scene/light_object.h"

namespace kobalune {
namespace {

constexpr Vec2 kHarborContentsPos{0, 0.05F};

}  // namespace

KOBALUNE_COMPONENT(Item);

void Item::Settings::Declare(Fields& fields) {
  fields("poses", poses);
  fields("swaps", swaps);
  fields("clips", clips);
  fields("over", over);
  fields("probability", probability);
  // SwapPose looks up `swaps` by the index of the pose, so the two lists must match in length.
  if (!swaps.empty() && swaps.size() != poses.size())
    fields.Node().place.Fail("\"swaps\" needs one entry for each pose");
}

void Item::Declare(Fields& fields) {
  fields("parent_parts", parent_parts);
  fields("settings", settings);
  fields("steam_template", steam_template);
}

Ref<Item> Item::Create(Ref<Manager> manager, Type item_type, Ref<Character> holder) {
  const auto item = Utils::Load<Item>("Prefab/Item/" + Converter::ItemStr(item_type), holder->Owner());
  // The prefab itself names the body part, so the parent is known only after loading.
  item->Owner()->SetParent(holder->GetParts(item->parent_parts));
  item->Init(manager, item_type, holder);
  return item;
}

void Item::Init(Ref<Manager> manager, Type item_type, Ref<Character> holder) {
  m = manager;
  type = item_type;
  owner = holder;
  anim = Owner()->Get<ClipPlayer>();
  renderers = Owner()->Gather<SpriteRenderer>();
  // Lights are left out so that SetMaterial does not touch them. The sort below gives
  // SetOrderInLayer its back-to-front order.
  renderers.RemoveIf([](Ref<SpriteRenderer> sprite) { return static_cast<bool>(sprite->Owner()->Get<LightObject>()); });
  Utils::SortByOrderInLayer(renderers);

  if (type == Type::DeliveryBike) SetUpBike(Purpose::DeliveryBikeOn, {Delivery_1});
  if (type == Type::CateringBike) SetUpBike(Purpose::CateringBikeOn, {BikeCateringColor_1, BikeCateringColor_2});
  if (type == Type::DeliveryBasket) Owner()->Child("mark_catering")->SetActive(false);
  if (type == Type::CateringBasket) Owner()->Child("mark_delivery")->SetActive(false);
}

const Item::Settings* Item::GetSettings(Pose pose) {
  if (pose != prev_pose) {
    prev_pose = pose;
    List<int> weights;
    // With probabilities 3, 1 and 2, where only the first two entries name the pose, the weights
    // are {3, 1, 0}: the first entry should come up three times in four.
    for (const Settings& choice : settings) weights.push_back(choice.poses.Contains(pose) ? choice.probability : 0);
    const auto is_choice = [](int weight) { return weight > 0; };
    const bool single = std::count_if(weights.begin(), weights.end(), is_choice) == 1;
    prev_index = single ? static_cast<int>(std::find_if(weights.begin(), weights.end(), is_choice) - weights.begin())
                        : Utils::GetRandomIndex(weights);
  }
  // A negative index means that no entry applies; the callers then hide the prop or leave the pose
  // alone.
  return prev_index >= 0 ? &settings[prev_index] : nullptr;
}

void Item::Set(Pose pose, Dir dir) {
  const bool shown = BeforeParts(pose, dir) != BodyPart::None;
  Owner()->SetActive(shown);
  // A shown prop has settings, and the pose is unchanged since BeforeParts, so this is the same
  // entry and not a new draw.
  if (shown) anim->Play(GetSettings(pose)->clips[ViewOf(dir)]);
}

BodyPart Item::BeforeParts(Pose pose, Dir dir) {
  const Settings* chosen = GetSettings(pose);
  return chosen != nullptr ? chosen->over[ViewOf(dir)] : BodyPart::None;
}

Pose Item::SwapPose(Pose pose) {
  const Settings* chosen = GetSettings(pose);
  // The position in `poses` picks the swap: the pose at index 1 turns into `swaps[1]`.
  return chosen == nullptr || chosen->swaps.empty() ? Pose::None : chosen->swaps[chosen->poses.IndexOf(pose)];
}

int Item::SetOrderInLayer(int order_in_layer) { return NumberSprites(renderers, order_in_layer); }

void Item::SetMaterial(MaterialType material_type) {
  for (const Ref<SpriteRenderer>& sprite : renderers) MaterialData::SetMaterial(material_type, sprite);
}

bool Item::IsThisMaterial(MaterialType material_type) const {
  // The first sprite speaks for all, as SetMaterial treats them alike. A prop without sprites
  // answers false.
  return !renderers.empty() && MaterialData::IsThis(material_type, renderers[0]);
}

void Item::FieldMask(MaskMode mask, MaterialType material_type, Layer layer) {
  MaskSprites(renderers, mask, material_type, layer);
  // The exhaust hangs under the manager's object, so `renderers` does not hold it. Lights take the
  // mask and layer but no material.
  if (steam) MaskSprites(steam->Gather<SpriteRenderer>(), mask, material_type, layer);
  for (const Ref<LightObject>& light : lights) SetMaskAndLayer(light->renderer, mask, layer);
}

void Item::SetUI() {
  FieldMask(MaskMode::Inside, MaterialType::UI, Layer::UI);
  Utils::Pause(anim);
}

void Item::SetSortingMask(SortingLayer sorting_layer) {
  // Gathers afresh, which takes in the light sprites that `renderers` leaves out.
  for (const Ref<SpriteRenderer>& sprite : Owner()->Gather<SpriteRenderer>()) sprite->sorting_layer = sorting_layer;
}

void Item::SetCrepeType(FoodType food) {
  if (type == Type::Crepe) SetCrepeTypePuzzle(food);
}

// Has no check of the type, so it also serves other props with a "parts_1" sprite.
void Item::SetCrepeTypePuzzle(FoodType food) {
  Owner()->Get<SpriteRenderer>("parts_1")->sprite = SpriteCommon::GetItemCrepe(food);
}

void Item::SetDrinkType(DrinkType drink) {
  if (type != Type::Drink) return;
  Owner()->Get<SpriteRenderer>("parts_1")->sprite = SpriteCommon::GetDrinkCup(drink);
  const Ref<SpriteRenderer> contents = Owner()->Get<SpriteRenderer>("parts_2");
  contents->sprite = SpriteCommon::GetDrinkContents(drink);
  // The harbor's sundaes are heaped above the rim of their glass.
  if (DrinkData::GetArea(drink) == Area::HARBOR) contents->Owner()->position = kHarborContentsPos;
}

}  // namespace kobalune
