/*
 * Creates, finds and destroys the figures of a scene, and decides whether a request goes to the
 * open screen or to the scene behind it. The static operations look at UI::GetField() first and
 * otherwise fall back on the virtual _addCharacter and _getCharacter of the current manager. Dogs
 * are looked up by type and id in dogs, customers by customer_id in customers, while the main dog
 * is held apart in main_dog. A figure has to leave its list before the final RemoveCharacter
 * destroys its object.
 */
#include "game/scene/manager.h"

#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/scene/field.h"
#include "game/scene/territory.h"
#include "game/ui/common.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

// Passed to GetSafetyPointLimited as its limit; when that finds no point, the dog walks in
// instead.
constexpr int kFirstPosTries = 10;

// The territory is set before the graphics, and the figure is entered in no list, which is left to
// the caller.
Ref<Character> MakeFigure(Manager& m, CharacterType type, int id, const ClothesSet& clothes) {
  const Ref<Character> figure = Character::Create(&m, type, id, clothes);
  figure->SetTerritory(m.GetDefaultTerritory());
  figure->SetGraphics();
  return figure;
}

template <class Test>
Ref<Character> FindFigure(const List<Ref<Character>>& figures, Test test) {
  // Empty references in the list are skipped, so a test may use its figure without checking it.
  for (const Ref<Character>& figure : figures) {
    if (figure && test(*figure)) return figure;
  }
  return nullptr;
}

}  // namespace

// The worker record supplies the clothes, so id must be a valid index into data->worker. A dog
// still booked at the villa is moved to the work area, because it now stands here.
Ref<Character> Manager::CreateDog(int id) {
  const Ref<Character> dog = MakeFigure(*this, CharacterType::Dog, id, data->worker[id].clothes);
  SetFirstPos(dog);
  if (data->worker[id].place == Place::VILLA_AREA) data->SetWorkPlace(id, Place::WORK_AREA);
  return dog;
}

// Reads the visitors of store_data[area], so area has to name a store. The main dog goes into
// main_dog only, which is why searches through dogs do not find it.
void Manager::RestoreDogs() {
  main_dog = CreateDog(data->main_id);
  main_dog->Owner()->name.insert(0, "main_");
  for (const int id : data->store_data[area].visit_parttimer) {
    // Coming to a dog's wagon ends its holiday.
    if (data->villa_data.visit_list.Contains(id)) data->RemoveVillaVisitList(id);
    dogs.push_back(CreateDog(id));
  }
}

// Needs the dog's territory, which MakeFigure has set by then. The position is used only if the
// search reports success.
void Manager::SetFirstPos(Ref<Character> dog) {
  Vec2 pos;
  if (dog->GetSafetyPointLimited(dog->territory->OutlineTerritory(), kFirstPosTries, pos)) {
    dog->SetPosition(pos);
  } else {
    SetAppearRoute(dog);
  }
}

// The dog walks in from the street.
void Manager::SetAppearRoute(Ref<Character> dog) {
  dog->SetPurposePos(Purpose::Flyers);
  dog->SetPurpose(Purpose::Wagon);
}

// With no screen open, a dog already listed in the scene is returned as it is; sending it through
// _addCharacter would call SetPurposePos on it again. With a screen open, the figure is made by
// that screen and never by the scene.
Ref<Character> Manager::AddCharacter(CharacterType type, int id, Purpose purpose) {
  if (!instance) return nullptr;
  const Ref<Field> field = UI::GetField();
  if (!field) {
    const Ref<Character> present = instance->_getCharacter(type, id);
    return present ? present : instance->_addCharacter(type, id, purpose);
  }
  const bool in_kitchen = field->type == FieldType::Cooking;
  // Only the kitchen, the flyers and the harvest screens take figures. Under any other screen the
  // result is null, so callers must be ready for that.
  if (!in_kitchen && field->type != FieldType::Flyers && !Common::IsHarvestField(field->type)) return nullptr;
  const Ref<Character> figure = field->_addCharacter(type, id, purpose);
  if (figure) in_kitchen ? figure->FieldCookingMask() : figure->FieldMask();
  return figure;
}

// The customer's saved state decides where it appears: with the kitchen open and WAIT_PURCHASE_3
// reached, it belongs to the kitchen screen and is not entered in the scene's customers. The state
// is read from the store of main_area, so customer_id must be an index there.
Ref<Character> Manager::AddCharacter(int customer_id, CharacterType type, int id, ClothesSet clothes, Purpose purpose) {
  if (!instance) return nullptr;
  const Data& saved = *instance->data;
  if (UI::IsOpenField(FieldType::Cooking) &&
      saved.store_data[saved.main_area].customers[customer_id].state >= CustomerState::WAIT_PURCHASE_3) {
    const Ref<Character> customer = UI::GetField()->_addCharacter(customer_id, type, id, clothes, purpose);
    if (customer) customer->FieldMask();
    return customer;
  }
  const Ref<Character> customer = instance->_addCharacter(customer_id, type, id, clothes, purpose);
  Utils::CheckAdd(instance->customers, customer);
  return customer;
}

// A dog that is already listed is reused and only gets its new purpose position; a new one starts
// with an empty clothes set.
Ref<Character> Manager::_addCharacter(CharacterType type, int id, Purpose purpose) {
  Ref<Character> figure = _getCharacter(type, id);
  if (!figure) figure = MakeFigure(*this, type, id, {});
  figure->SetPurposePos(purpose);
  return figure;
}

// For a customer already present, type, id and clothes are ignored, since they matter only to a
// new figure. The entry in customers is made by the static AddCharacter.
Ref<Character> Manager::_addCharacter(int customer_id, CharacterType type, int id, ClothesSet clothes,
                                      Purpose purpose) {
  Ref<Character> customer = _getCharacter(customer_id);
  if (!customer) customer = MakeFigure(*this, type, id, clothes);
  customer->customer_id = customer_id;
  customer->SetPurposePos(purpose);
  return customer;
}

// The figure on the open screen wins over the one in the scene, as both may show the same dog.
Ref<Character> Manager::GetCharacter(CharacterType type, int id) {
  if (!instance) return nullptr;
  // The figures in the office only stand for their dogs, who work on behind it.
  const Ref<Field> screen = UI::IsOpenJobsField() ? nullptr : UI::GetField();
  const Ref<Character> on_screen = screen ? screen->_getCharacter(type, id) : nullptr;
  return on_screen ? on_screen : instance->_getCharacter(type, id);
}

Ref<Character> Manager::GetCharacter(int customer_id) {
  if (!instance) return nullptr;
  const Ref<Character> on_screen = UI::GetField() ? UI::GetField()->_getCharacter(customer_id) : nullptr;
  return on_screen ? on_screen : instance->_getCharacter(customer_id);
}

Ref<Character> Manager::_getCharacter(CharacterType type, int id) const {
  return FindFigure(dogs, [=](const Character& dog) { return dog.type == type && dog.id == id; });
}

Ref<Character> Manager::_getCharacter(int customer_id) const {
  return FindFigure(customers, [=](const Character& customer) { return customer.customer_id == customer_id; });
}

// An unknown id gives a null figure, which the last call ignores.
void Manager::RemoveCharacter(int id) {
  const Ref<Character> dog = FindFigure(dogs, [=](const Character& candidate) { return candidate.id == id; });
  dogs.Remove(dog);
  RemoveCharacter(dog);
}

void Manager::RemoveCustomer(int customer_id) {
  const Ref<Character> customer = _getCharacter(customer_id);
  customers.Remove(customer);
  RemoveCharacter(customer);
}

// Leaves dogs, customers and main_dog untouched, so a direct caller has to clear its own entry.
// Speech, furniture and territory are let go while the object still exists; destroying it comes
// last.
void Manager::RemoveCharacter(Ref<Character> character) {
  if (!character) return;
  character->RemoveSpeech();
  character->ReleaseFurniture();
  if (character->territory) character->territory->RemoveCharacter(character);
  character->Owner()->Destroy();
}

// In a store, a worker of the main area counts only while its figure is in dogs and enabled, so it
// does not count while SetVisibilityFurniture hides it. For another area, the open harvest screen
// must be for the food that the worker's state says it is gathering.
bool Manager::IsCurrent(int wagon_area, int worker_id) {
  if (!instance) return false;
  const Data& saved = *Data::instance;
  if (instance->scene_type == SceneType::Villa) return saved.worker[worker_id].place == Place::VILLA_AREA;
  if (wagon_area == saved.main_area) {
    const Ref<Character> dog = instance->_getCharacter(CharacterType::Dog, worker_id);
    return dog && dog->IsEnabled();
  }
  const Ref<Field> field = UI::GetField();
  return field && Common::IsHarvestField(field->type) &&
         Common::FieldToFoodType(field->type) == Common::HarvestFood(saved.worker[worker_id].state);
}

}  // namespace kobalune
