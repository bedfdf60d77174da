/*
 * Adds press handlers for the bone locks and plus buttons to the shared table as the program
 * starts.
 */
#include "game/furniture/villa_manager.h"
#include "game/scene/button_object.h"
#include "game/staff/bone_plus.h"
#include "game/ui/button_handlers.h"
#include "game/ui/ui.h"

// The padlocks that bones open, and the bone panel's plus button.
namespace kobalune {
namespace {

// The mode is a template argument because the table holds plain function pointers, which can't
// carry a value of their own.
template <BonePlus::Mode Purpose>
bool PushedAreaLock(Ref<ButtonObject> button) {
  if (UI::CurrentUIBottomContents() == BottomType::MainStatus) return false;
  BonePlus::Open(Purpose, button);
  return true;
}

bool PushedLockVillaSpace(Ref<ButtonObject> button) {
  // The press is accepted either way: the button pops out again when `PushDenyKey` says so, and
  // otherwise the bone panel opens.
  VillaManager::PushDenyKey(button) ? button->Convex() : BonePlus::Open(BonePlus::Mode::VILLA, button);
  return true;
}

// Nothing reads this object by name; constructing it fills the table.
const ButtonHandlers kHandlers = {
    {ButtonType::LockOnsen, PushedAreaLock<BonePlus::Mode::ONSEN>},
    {ButtonType::LockSkyTerrace, PushedAreaLock<BonePlus::Mode::SKYTERRACE>},
    {ButtonType::LockVillaSpace, PushedLockVillaSpace},
    {ButtonType::PlusBone, BonePlus::PushedPlus},
    {ButtonType::DrinkPlusBone, BonePlus::PushedPlus},
    {ButtonType::OnsenPlusBone, BonePlus::PushedPlus},
    {ButtonType::VillaPlusBone, BonePlus::PushedPlus},
    {ButtonType::SkyTerracePlusBone, BonePlus::PushedPlus},
};

}  // namespace
}  // namespace kobalune
