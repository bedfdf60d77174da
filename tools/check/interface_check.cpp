#include "check/checks.h"
#include "game/data/prefab_data.h"
#include "game/scene/button_object.h"

namespace kobalune {
namespace {

// A second press of a grouped button only releases it, so only buttons that stay down may have a group.
ButtonGroup GroupOf(ButtonType type) {
  using enum ButtonType;
  if (type <= ButtonSettings && type != ButtonCamera) return ButtonGroup::UIBottom;
  if (type == Kitchen || type == Flyer || type == Harvest || type == Lunch) return ButtonGroup::MainStatus;
  if (type >= HarvestStrawberry && type <= HarvestMushroom) return ButtonGroup::Harvest;
  return type == AirPlane ? ButtonGroup::Status : ButtonGroup::None;
}

void CheckGroups(Template bar) {
  for (const Ref<ButtonObject>& button : bar.BuildDormant()->Gather<ButtonObject>()) {
    if (button->group != GroupOf(button->type)) CheckRun::Fail(button->Owner()->Path() + " is in the wrong group");
  }
}

// A tap that hit nothing would close the screen beneath, and a button on another layer would be dead.
void CheckOverlay(std::string_view path) {
  const Ref<Object> overlay = Template::Find(path).BuildDormant();
  const Ref<BoxCollider> filter = overlay->Get<BoxCollider>("bg_filter");
  if (filter->Owner()->layer != Layer::OccupiedContents || std::min(filter->size.x, filter->size.y) < 5) {
    CheckRun::Fail(std::string(path) + " does not take every touch");
  }
  for (const Ref<ButtonObject>& button : overlay->Gather<ButtonObject>()) {
    if (button->Owner()->layer != Layer::OccupiedContents)
      CheckRun::Fail(button->Owner()->Path() + " cannot be reached");
  }
}

void CheckInterface(CheckRun& /*run*/) {
  for (const BottomType form : {BottomType::Controller, BottomType::MainStatus, BottomType::Status}) {
    CheckGroups(PrefabData::GetUIBottomContents(form));
  }
  CheckGroups(PrefabData::GetUIBottomHarvest());
  for (const char* path :
       {"Prefab/UI/UIMission", "Prefab/UI/UIStats", "Prefab/UI/UIMissionPickup", "Prefab/UI/UIMissionComplete"})
    CheckOverlay(path);
}

const Check kInterface("interface", CheckInterface);

}  // namespace

}  // namespace kobalune
