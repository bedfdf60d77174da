#include "game/ui/help_wall.h"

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

const Holes* HolesOf(HelpId type) {
  const auto* found = std::ranges::find(kHoles, type, &Holes::type);
  return found == std::end(kHoles) ? nullptr : found;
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
  if (holes->furniture == FurnitureType::None)
    return second->SetWorldPosition(bar->Child("icon_lunch")->WorldPosition());
  second->SetWorldPosition(UI::instance->m->RequiredFurniture(holes->furniture)->Owner()->ToWorld(kFurnitureMiddle));
  second->Get<SpriteMask>()->size = kFurnitureHole;
  second->Get<SpriteRenderer>()->size = kFurnitureHole;
}

}  // namespace kobalune
