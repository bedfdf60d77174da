/*
 * Decides what a figure does when it touches another entity. The enter handler can start a
 * furniture event, hand over a flyer, or make the figure sidestep or back off; the stay handler
 * keeps pushing a standing figure off furniture and repeats the flyer check. Both pass through
 * `Notices` first, so a figure that is carried or busy with furniture ignores contact. A sidestep
 * is merely stored in `avoid`, while a nudge sets the position directly. The last methods check a
 * position and keep the place to which a refused drop returns.
 */
#include "game/characters/character_steps.h"
#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/furniture/furniture.h"
#include "game/furniture/furniture_controller.h"
#include "game/kitchen/field_flyer.h"
#include "game/scene/region.h"
#include "game/scene/territory.h"
#include "game/ui/common.h"

namespace kobalune {
namespace {

constexpr float kSideStep = 0.02F;
constexpr float kNudge = 0.01F;
constexpr float kLongestPush = 0.03F;

bool IsEating(const Character& figure) {
  return figure.state == CharacterState::Lunch || figure.state == CharacterState::CrepeEating;
}

// A figure in `Stay` counts as standing even if its target still has route points.
bool IsWalking(const Character& figure) {
  return figure.state != CharacterState::Stay && figure.target.RouteCount() > 0;
}

Vec2 PositionOf(const Character& figure, const Entity& other) { return figure.m->PositionOf(other.Owner()); }

// The angle runs from the other entity to the figure, so the point lies on the far side of the
// figure.
Vec2 PointAwayFrom(const Character& figure, const Entity& other, float distance) {
  return Utils::GetTargetPos(figure.Position(), distance,
                             Utils::GetAngle(PositionOf(figure, other), figure.Position()));
}

// On the flyer screen, a dog that bumps into the passer-by it is after hands its flyer over.
bool NoticeFlyer(Character& figure, const Character& other) {
  // The cast gives null on other screens, which ends the check with false.
  const Ref<FieldFlyer> street = figure.m.As<FieldFlyer>();
  return street && figure.customer_id == -1 && street->NoticeTarget(&figure, other.customer_id);
}

// Whether a figure with nothing to do tries out a piece that it runs into.
bool IsTempted(const Character& figure, const Furniture& piece) {
  const Purpose use = piece.default_purpose;
  // A figure that still holds a node is not tempted either.
  if (use == Purpose::None || use == Purpose::Sleep || use == Purpose::Shower || figure.node) return false;
  return figure.type != CharacterType::Dog || figure.IsMainDog() || !Common::IsCooking(figure.Record().state);
}

void BumpFurniture(Character& figure, Ref<Furniture> piece) {
  const Purpose purpose = figure.GetPurpose();
  if (purpose == Purpose::None) {
    if (IsTempted(figure, *piece)) figure.FurnitureEvent(piece, piece->default_purpose);
  } else if (piece->SpotExist(purpose, figure.target.id)) {
    // Cleared first: if a crepe eater finds no spot, `FurnitureEvent` asks for the same purpose
    // again, and an unforced request is refused while it equals `target.purpose`.
    figure.target.Clear();
    figure.FurnitureEvent(piece, purpose);
  }
}

void GiveWay(Character& figure, const Character& other) {
  if (IsEating(figure)) return;
  // Drops a sidestep that is still pending, even if the nudge below turns out to be blocked.
  figure.avoid.Clear();
  const Vec2 point = PointAwayFrom(figure, other, kNudge);
  if (figure.AvailablePos(point)) figure.SetPosition(point);
}

// To the right of somebody ahead, to the left of somebody dead ahead, and straight on from somebody behind.
float AvoidTurn(float off_course) {
  // The result is added to the course. With a course of 10, somebody 30 off it turns the step to
  // -80, somebody exactly on it to 100, and somebody 120 off it leaves it at 10.
  if (off_course == 0) return 90;
  return off_course <= 90 ? -90 : 0;
}

void SideStep(Character& figure, const Character& other) {
  // Route point 0 exists, because `BumpFigure` lets only walking figures through.
  const float course = Utils::GetAngle(figure.Position(), figure.target.Route(0));
  const float turn = AvoidTurn(Utils::DeltaAngle(course, Utils::GetAngle(figure.Position(), other.Position())));
  const Vec2 point = Utils::GetTargetPos(figure.Position(), kSideStep, course + turn);
  if (!figure.AvailablePos(point)) return;
  figure.avoid.Set(point);
  figure.elapsed_time = figure.expire_time;  // The step is due at once.
}

void BumpFigure(Character& figure, Character& other) {
  if (NoticeFlyer(figure, other) || steps::RobbedVehicle(figure, other)) return;
  if (!IsWalking(figure)) return GiveWay(figure, other);
  // Walking figures in other states keep their course.
  if (figure.state == CharacterState::Move) SideStep(figure, other);
}

void PushOffFurniture(Character& figure, const Furniture& piece) {
  if (IsEating(figure) || IsWalking(figure) || FurnitureController::IsMakeover()) return;
  // One push moves the figure by 0.01 to 0.03, so getting clear of a wide piece can take several
  // calls.
  const Vec2 point = PointAwayFrom(figure, piece, Random::Range(kNudge, kLongestPush));
  if (figure.territory->IsAvailable(Ref<Character>(&figure), steps::RegionAt(figure, point))) figure.SetPosition(point);
}

// The territory must be set because `PushOffFurniture` uses it without a check of its own.
bool Notices(Character& figure, Ref<Entity> other) {
  return other && other->m == figure.m && figure.territory && figure.IsEnabled() &&
         figure.state != CharacterState::Carry && !figure.IsFurnitureEvent();
}

}  // namespace

void Character::OccurCollisionEnter(Ref<Region> /*own*/, Ref<Entity> other, Ref<BoxCollider> /*collider*/) {
  if (!Notices(*this, other)) return;
  if (const Ref<Furniture> piece = other.As<Furniture>()) BumpFurniture(*this, piece);
  if (const Ref<Character> figure = other.As<Character>()) BumpFigure(*this, *figure);
}

void Character::OccurCollisionStay(Ref<Region> /*own*/, Ref<Entity> other, Ref<BoxCollider> /*collider*/) {
  if (!Notices(*this, other)) return;
  if (other->usage == Usage::Furniture) PushOffFurniture(*this, *other.As<Furniture>());
  // Asked again during contact, so a passer-by who becomes the target while already touching the
  // dog is still noticed.
  if (other->usage == Usage::Character) NoticeFlyer(*this, *other.As<Character>());
}

bool Character::AvailablePos(Vec2 search_pos) { return steps::IsFreeAt(*this, territory, search_pos); }

void Character::SavePos() {
  // Position and territory are saved as a pair, since `RevertPos` restores both.
  revert_pos = Utils::Ceil3rd(Position());
  revert_territory = territory;
}

void Character::RevertPos() { SetTerritoryAndPos(revert_territory, revert_pos); }

void Character::SetTerritoryAndPos(Ref<Territory> next, Vec2 pos) {
  SetTerritory(next);
  SetPosition(pos);
}

}  // namespace kobalune
