/*
 * Moves the shop's cat and makes it follow the main dog. Chase hangs a temporary route node on the
 * dog and sends the cat there; ArrivedTarget takes the node away and turns the cat towards the
 * dog. One target and one timer are held at a time: RemoveTarget clears the first, and Place and
 * Chase stop the second before they move the cat.
 */
#include "game/kitchen/shop_clerk.h"

#include "game/characters/character.h"
#include "game/data/utils.h"
#include "game/scene/manager.h"
#include "game/scene/route_node.h"
#include "game/scene/territory.h"
#include "game/ui/character_area.h"

namespace kobalune {
namespace {

// How far from the main dog the clerk stops.
constexpr float kClerkDistance = 0.25F;

}  // namespace

Ref<ShopClerk> ShopClerk::Create(Ref<Manager> shop) {
  const Ref<ShopClerk> clerk = shop->Owner()->Add<ShopClerk>();
  clerk->character = Character::Create(shop, CharacterType::Cat, 0, Cloth);
  clerk->character->FieldCookingMask();
  return clerk;
}

Ref<CharacterArea> ShopClerk::CreatePortrait(Ref<Manager> m, Ref<Object> parent, Vec2 pos) {
  const Ref<CharacterArea> portrait =
      CharacterArea::Create(CharacterArea::Type::Popup, m, parent, CharacterType::Cat, 0, Cloth, PortraitType::Field);
  portrait->SetPosition(pos);
  return portrait;
}

void ShopClerk::Place(Purpose node, Vec2 offset, Dir facing, float seconds) {
  timer.Stop();
  character->SetTerritory(character->m->GetTerritory(TerritoryType::Anonymous));
  RemoveTarget();
  character->SetPurposePos(node);
  // Has to follow SetPurposePos, since the offset is added to the place that it sets.
  character->SetPosition(character->Position() + offset);
  character->SetStateStay(Pose::Stay_1, facing, seconds);
  character->SetGraphics();
}

void ShopClerk::WalkAfter(float seconds, Purpose node) {
  const Callback<> walk(this, [this, node] { character->SetPurpose(node, -1, true); });
  timer = Utils::RunRoutine(this, After(seconds, walk), timer);
}

void ShopClerk::ChaseAfter(float seconds) {
  timer = Utils::RunRoutine(this, After(seconds, {this, &ShopClerk::Chase}), timer);
}

Routine ShopClerk::After(float seconds, Callback<> action) {
  co_await WaitSeconds{seconds};
  // Chase stops timer, which would be the very routine that is calling it if the handle were still
  // held.
  timer = {};
  action();
}

bool ShopClerk::IsBelowDog() const { return character->m->main_dog->Position().y > character->Position().y; }

void ShopClerk::Chase() {
  // A clerk that carries something is left to go on, its timer included.
  if (character->state == CharacterState::Carry) return;
  timer.Stop();
  RemoveTarget();
  const Ref<Manager> shop = character->m;
  const Ref<Object> dog = shop->main_dog->Owner();
  // The clerk stays on its own side: with the dog at 0.5 and the clerk below it at 0.1, the goal
  // is 0.25.
  const Vec2 beside = dog->position + Vec2(0, IsBelowDog() ? -kClerkDistance : kClerkDistance);
  target = RouteNode::Temporary(shop, shop->Owner()->ToWorld(beside));
  // Bound to the dog, the goal moves along when the dog walks on.
  target->Owner()->SetParentKeepingWorld(dog);
  target->AddPurpose(Purpose::Chase, -1, {}, {.pose = Pose::Stay_1});
  shop->GetTerritory(TerritoryType::Anonymous)->SetRoute(target);
  character->RegisterEventChase({this, &ShopClerk::ArrivedTarget});
  character->SetPurpose(Purpose::Chase);
}

void ShopClerk::ArrivedTarget() {
  RemoveTarget();
  character->SetDir(IsBelowDog() ? Dir::Up : Dir::Down);
  character->SetGraphics();
}

void ShopClerk::RemoveTarget() {
  character->SetPurpose(Purpose::None, -1, true);
  if (!target) return;
  character->RemoveEventChase();
  // The territory gives up the node before it is destroyed, so its routes do not keep a dead one.
  character->m->GetTerritory(TerritoryType::Anonymous)->RemoveRoute(target);
  DestroyOwner(std::exchange(target, {}));
}

void ShopClerk::Say(SpeechPattern saying, float seconds, Callback<Ref<Speech>> done) {
  character->SetDesignedSpeech(saying, seconds, std::move(done));
}

}  // namespace kobalune
