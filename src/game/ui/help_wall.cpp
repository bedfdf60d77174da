#include "game/ui/help_wall.h"

#include "game/characters/character.h"
#include "game/furniture/furniture.h"
#include "game/scene/manager.h"
#include "game/ui/help_manager.h"
#include "game/ui/ui.h"
#include "game/ui/ui_bottom_contents.h"

namespace kobalune {
namespace {

// Without a piece of furniture, the second hole is over the lunch button.
struct Holes {
  HelpId type;
  std::string_view gauge;
  FurnitureType furniture;
};

constexpr Holes kHoles[] = {{HelpId::TUTORIAL_BIKE_BUTTON_TAP, "Needs/StatusHunger", FurnitureType::None},
                            {HelpId::TUTORIAL_SHOWER_DRUG, "Needs/StatusCleanliness", FurnitureType::Shower},
                            {HelpId::TUTORIAL_SLEEP_DRUG, "Needs/StatusSleepiness", FurnitureType::Bed}};

constexpr Vec2 kGaugeMiddle{0.18F, 0.04F};
constexpr Vec2 kFurnitureMiddle{0, 0.05F};
constexpr Vec2 kFurnitureHole{0.5F, 0.52F};
// The dog that is to be dragged onto the furniture shows through a hole of its own, from its feet to the top of its
// hat. The hole keeps to the dog's head: a carried dog hangs from it, and is drawn higher above its spot than one
// that stands.
constexpr Vec2 kDogMiddle{0, -0.015F};
constexpr Vec2 kDogHole{0.38F, 0.46F};

const Holes* HolesOf(HelpId type) {
  const auto* found = std::ranges::find(kHoles, type, &Holes::type);
  return found == std::end(kHoles) ? nullptr : found;
}

void PlaceHole(Ref<Object> hole, Vec2 world, Vec2 size) {
  hole->SetWorldPosition(world);
  hole->Get<SpriteMask>()->size = size;
  hole->Get<SpriteRenderer>()->size = size;
}

}  // namespace

bool HelpWall::HasHoles(HelpId type) { return HolesOf(type) != nullptr; }

Ref<HelpWall> HelpWall::Create(HelpId type) {
  RemoveWall();
  instance = Place<HelpWall>("Prefab/UI/HelpWall", UI::instance->Owner(), {});
  instance->scene_type = type;
  instance->Owner()->Child("holes")->SetActive(HasHoles(type));
  instance->Owner()->Get<BoxCollider>()->enabled = !HasHoles(type);
  instance->OnTap({instance, [] { StepOut(); }});
  instance->LateUpdate();
  return instance;
}

void HelpWall::StepOut() {
  if (HelpManager::CloseBalloon()) return;
  HelpManager::OnHelpDestroy();
  RemoveWall();
}

void HelpWall::RemoveWall() { DestroyOwner(std::exchange(instance, {})); }

// The holes follow the bar while it slides.
void HelpWall::LateUpdate() {
  const Holes* holes = HolesOf(scene_type);
  if (holes == nullptr || UI::CurrentUIBottomContents() != BottomType::MainStatus) return;
  const Ref<Object> bar = UI::GetUIBottomContents()->Owner();
  Owner()->Child("holes/mask_0")->SetWorldPosition(bar->Child(holes->gauge)->ToWorld(kGaugeMiddle));

  const Ref<Object> second = Owner()->Child("holes/mask_1");
  const Ref<Object> dog_hole = Owner()->Child("holes/mask_2");
  const Ref<Character> dog = UI::instance->m->main_dog;
  dog_hole->SetActive(holes->furniture != FurnitureType::None && dog);
  if (holes->furniture == FurnitureType::None)
    return second->SetWorldPosition(bar->Child("icon_lunch")->WorldPosition());
  const Ref<Object> furniture = UI::instance->m->RequiredFurniture(holes->furniture)->Owner();
  PlaceHole(second, furniture->ToWorld(kFurnitureMiddle), kFurnitureHole);
  if (!dog) return;
  const Ref<Object> figure = dog->Owner();
  const Vec2 head = figure->ToLocal(dog->GetParts(BodyPart::Head)->WorldPosition());
  PlaceHole(dog_hole, figure->ToWorld(head + kDogMiddle), kDogHole);
}

}  // namespace kobalune
