/*
 * Handles a figure in the player's hand, and taps on it. Picking it up saves its place and moves
 * it to the carry territory, dragging hangs it from the finger, and letting go lands it on the
 * ground, on furniture or on a spa seat, or sends it back. `OnCarry` and `OnCarryEnd` do nothing
 * unless the state is `Carry`, which `OnCarryStart` sets. The purpose in `target` is read again at
 * the drop, to choose the use of a piece and to resume the errand.
 */
#include "game/characters/character_steps.h"
#include "game/characters/clothes.h"
#include "game/data/data.h"
#include "game/furniture/field_storage.h"
#include "game/furniture/furniture.h"
#include "game/furniture/furniture_controller.h"
#include "game/kitchen/field_flyer.h"
#include "game/minigames/dig_manager.h"
#include "game/scene/manager.h"
#include "game/scene/sound.h"
#include "game/scene/territory.h"
#include "game/scene/touch_event.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

// The figure hangs by its head, this far above the finger.
constexpr float kHangHeight = 0.1F;
constexpr float kLandingStay = 1;

// What the figure does on the piece that it is dropped on; `None` refuses the drop.
Purpose UseOf(Character& figure, Furniture& piece) {
  const bool is_obstacle = Data::instance->main_place == Place::VILLA_AREA && piece.width == -1;
  if (figure.IsFurnitureEvent() || is_obstacle || !piece.IsFreeSpot()) return Purpose::None;
  const Target& errand = figure.target;
  // A figure on an errand accepts only a piece with a spot for that errand: on the way to lunch,
  // it refuses one that offers nothing but sleep.
  if (errand.purpose != Purpose::None)
    return piece.SpotExist(errand.purpose, errand.id) ? errand.purpose : Purpose::None;
  // Past this line there is only the main dog, on a piece without a default purpose.
  if (piece.default_purpose != Purpose::None || !figure.IsMainDog()) return piece.default_purpose;
  const auto needs = [&](WorkerStatus need, Purpose rest) {
    // A need counts only once its status is exactly 0.
    return figure.Record().status[need] == 0 && piece.SpotExist(rest, -1);
  };
  // Cleanliness comes first: with both needs at 0 and a spot for each, the dog showers.
  if (needs(WorkerStatus::CLEANLINESS, Purpose::Shower)) return Purpose::Shower;
  return needs(WorkerStatus::SLEEPLINESS, Purpose::Sleep) ? Purpose::Sleep : Purpose::None;
}

void ResumeErrand(Character& figure) {
  // Forced, because the purpose equals the one already in `target`. With `None` this ends the
  // errand, and the figure idles or moves on.
  if (!figure.SetPurpose(figure.target.purpose, figure.target.id, true)) {
    figure.SetStateStay(Pose::Stay_1, figure.dir, kLandingStay);
  }
}

// False when the figure may not land where it hangs.
bool Land(Character& figure) {
  const Ref<Territory> below = figure.SearchTerritory(true);
  if (!below) return false;
  // The figure lands where its shadow is, not where its body hangs.
  const Vec2 pos = figure.m->PositionOf(figure.shadow->Owner());
  // In the spa a free seat decides alone; the errand and `UseOf` are not asked.
  if (below->type == TerritoryType::ShopSpa) {
    const Ref<Furniture> seat = steps::FreeSpaSeat(below);
    if (!seat) return false;
    steps::DropOnFurniture(figure, seat, Purpose::Shower, below, pos);
    figure.AddItem(ItemType::Onsen);
    return true;
  }
  if (const Ref<Furniture> piece = below->OverlapFurniture(figure.GetRegionCorner())) {
    const Purpose use = UseOf(figure, *piece);
    if (use == Purpose::None) return false;
    steps::DropOnFurniture(figure, piece, use, below, pos);
  } else {
    figure.SetTerritoryAndPos(below, pos);
  }
  return true;
}

void ToggleStatusBar(const Character& dog) {
  Sound::PlaySe(SeType::Character_Touch);
  const BottomType own_bar = dog.IsMainDog() ? BottomType::MainStatus : BottomType::Status;
  // The main dog's bar needs no id. For the others the id must match: with the bar of dog 3 open,
  // a tap on dog 5 switches to dog 5, and a second tap there brings the controller back.
  const bool is_shown =
      UI::CurrentUIBottomContents() == own_bar && (dog.IsMainDog() || UI::CurrentUIBottomContentsDogID() == dog.id);
  is_shown ? UI::ChgUIBottomContents(BottomType::Controller) : UI::ChgUIBottomContents(own_bar, dog.id);
}

void AnswerTap(Character& figure) {
  const Ref<Field> screen = UI::GetField();
  if (!screen || screen->type == FieldType::Jobs) {
    if (figure.type == CharacterType::Dog) ToggleStatusBar(figure);
  } else if (const Ref<FieldFlyer> street = screen.As<FieldFlyer>(); street && !figure.IsMainDog()) {
    street->OnTouchCustomer(&figure);
  } else if (const Ref<FieldStorage> yard = screen.As<FieldStorage>()) {
    if (figure.state == CharacterState::DeliveryArrive) yard->AcceptDeliveryBox();
  }
}

void ToggleVisor(Character& figure) {
  const Ref<ClothesHead> hat = figure.parts[BodyPart::ClothesHead].clothes.As<ClothesHead>();
  if (hat && hat->id == ClothesHead::kKnightHelmet && figure.dir != Dir::Up) hat->ChgKnightMask();
}

}  // namespace

void Character::OnCarryStart(Ref<TouchEvent> /*finger*/) {
  if (FurnitureController::IsMakeover() || (state != State::Stay && state != State::Move)) {
    SetBan();
    SetDenySpeech();
    return;
  }
  if (FinishFurnitureEvent()) ReleaseNode();
  // Must come before the change to the carry territory, or `RevertPos` would put the figure back
  // there.
  SavePos();
  target.RouteClear();
  SetPose(Pose::Carry_1);
  SetState(State::Carry);
  Sound::PlayLoopSe(SeType::Carry);
  SetTerritory(m->GetTerritory(TerritoryType::Carry));
  SetGraphics();
}

void Character::OnCarry(Ref<TouchEvent> finger) {
  if (state != State::Carry) return;
  const float head_height = Owner()->ToLocal(GetParts(BodyPart::Head)->WorldPosition()).y;
  // If the head is 0.4 above the figure's origin, the origin goes 0.3 below the finger and the
  // head ends up 0.1 above it.
  SetPosition(m->Owner()->ToLocal(finger->param.pos) + Vec2(0, kHangHeight - head_height));
}

void Character::OnCarryEnd(Ref<TouchEvent> /*finger*/) {
  if (state != State::Carry) return;
  // `None` ends the tie of `Carry`, which would refuse a new purpose, and shows below whether
  // landing has set another state.
  SetState(State::None);
  if (!Land(*this)) RevertPos();
  // A figure sent back passes through here too, so the item fits the place where it really ended
  // up. In the spa shop, `Land` has already added it.
  if (steps::IsInOpenSpring(territory)) {
    AddItem(ItemType::Onsen);
  } else if (territory->type != TerritoryType::ShopSpa) {
    ReleaseItem(ItemType::Onsen);
  }
  // Unless a piece of furniture has given the figure something to do.
  if (state == State::None) ResumeErrand(*this);
  carry_end();
}

void Character::OnTouch(Ref<TouchEvent> /*finger*/) {
  if (!FurnitureController::IsMakeover() && !DigManager::IsDigMode()) AnswerTap(*this);
  // Stands outside the condition, so the visor also answers during a makeover or while digging.
  ToggleVisor(*this);
}

}  // namespace kobalune
