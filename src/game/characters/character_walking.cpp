#include <limits>

#include "game/characters/character_steps.h"
#include "game/characters/purpose_table.h"
#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/scene/manager.h"
#include "game/scene/queue_line.h"
#include "game/scene/region.h"
#include "game/scene/route.h"
#include "game/scene/route_node.h"
#include "game/scene/territory.h"

namespace kobalune {
namespace {

constexpr float kStep = 0.01F;
// Seconds between two steps.
constexpr float kWalkInterval = 0.1F;
constexpr float kRunInterval = 0.05F;
constexpr int kWanderTries = 5;
// How many free points a figure weighs when it looks for room.
constexpr int kRoomyDraws = 16;
// How far a figure's drawing reaches out sideways beyond its feet. Outlines run to the screen's sides, so a figure
// that settles down for a while keeps this far inside them to show whole.
constexpr float kDrawnBeyondFeet = 0.06F;
// The spots of the queue's line beyond those who wait are free ground, but for the next few who join it.
constexpr int kSpotsForNewcomers = 2;

// Of a few free points of `range`, the first with room enough by `room`, or else the roomiest.
template <typename Room>
bool DrawRoomiest(Character& figure, const Corner& range, int challenge_count, Vec2& pos, Room room) {
  float most_room = -std::numeric_limits<float>::infinity();
  bool found = false;
  for (int drawn = 0; drawn < kRoomyDraws && most_room < 1; ++drawn) {
    Vec2 point;
    if (!figure.GetSafetyPointLimited(range, challenge_count, point)) continue;
    const float here = room(point);
    if (found && here <= most_room) continue;
    pos = point;
    most_room = here;
    found = true;
  }
  return found;
}

Pose DrawMovePose(Purpose purpose) {
  return Random::Range(0, 10) < PurposeUnit::Of(purpose).run_probability ? Pose::Run_1 : Pose::Walk_1;
}

// Takes one step and tells whether the figure is within a step of `goal`.
bool MoveTowards(Character& figure, Vec2 goal) {
  const Vec2 next = StepTowards(figure.Position(), goal, kStep);
  figure.SetPosition(Utils::Ceil3rd(next));
  return Distance(next, goal) <= kStep;
}

void TakeSideStep(Character& figure) {
  if (!MoveTowards(figure, figure.avoid.pos)) return;
  figure.avoid.Clear();
  steps::FaceNextWayPoint(figure);
}

// Corners may be cut by a step, but the last way point is walked right up to.
void TakeStep(Character& figure) {
  figure.avoid.Clear();
  const Vec2 way_point = figure.target.Route(0);
  const bool is_near = MoveTowards(figure, way_point);
  if (figure.target.RouteCount() > 1 ? !is_near : figure.Position() != Utils::Ceil3rd(way_point)) return;
  figure.target.Remove(0);
  steps::FaceNextWayPoint(figure);
}

// The point that the figure was heading for is gone.
void ArriveAtNothing(Character& figure) {
  const Target errand = figure.target;
  if (steps::CanUseTemporary(errand.purpose)) return steps::EndInPlace(figure);
  if (figure.SetPurpose(errand.purpose, errand.id, true)) return;
  figure.target.Clear();
  steps::Idle(figure);
}

void Arrive(Character& figure) {
  figure.prev_angle = -1;
  if (!figure.route) return ArriveAtNothing(figure);
  switch (figure.route->type) {
    case Route::Type::Relay:
      return steps::PassRelay(figure);
    case Route::Type::Gateway:
      return steps::PassGateway(figure);
    default:
      return steps::ArriveAtNode(figure);
  }
}

void OnLegsWalked(Character& figure) {
  const Target& errand = figure.target;
  if (errand.purpose == Purpose::None) {
    figure.prev_angle = -1;
    return steps::Idle(figure);
  }
  if (errand.IsThereLastPos(figure.Position())) return Arrive(figure);
  if (errand.expire == 0) return steps::EndInPlace(figure);
  // A chased target has moved on meanwhile.
  if (errand.purpose == Purpose::Chase && figure.SetPurpose(Purpose::Chase, errand.id, true)) return;
  figure.SetStateMove(errand.distination);
}

}  // namespace

// An idler never strolls to where it would cover more of another than it does now.
void Character::SetStateMove() {
  Vec2 goal;
  const bool found = GetRoomyPoint(kWanderTries, goal);
  const bool idles = target.purpose == Purpose::None;
  found && !(idles && RoomAt(goal) < RoomAt(Position())) ? SetStateMove(goal) : steps::Idle(*this);
}

void Character::SetStateMove(Vec2 target_pos) {
  SetState(State::Move);
  SetPose(DrawMovePose(target.purpose));
  steps::PlanLegs(*this, target_pos);
  if (target.RouteCount() == 0) return steps::Idle(*this);
  if (target.Route(0) != Position()) SetDir(GetDir(Position(), target.Route(0)));
  SetGraphics();
  expire_time = pose == Pose::Walk_1 ? kWalkInterval : kRunInterval;
  elapsed_time = kWalkInterval;
}

Ref<Territory> Character::SearchTerritory(bool carrying) {
  const Corner footprint = GetRegionCorner();
  const Ref<Character> self = this;
  for (const Ref<Territory>& place : m->after_move_territory) {
    if (carrying ? place->IsAvailableForCarry(self, footprint) : place->IsAvailable(self, footprint)) return place;
  }
  return nullptr;
}

bool Character::GetSafetyPointLimited(const Corner& range, int challenge_count, Vec2& pos) {
  const Vec2 half = region->GetSize() / 2;
  for (int attempt = 0; attempt < challenge_count; ++attempt) {
    pos.x = Random::Range(range.left + half.x, range.right - half.x);
    pos.y = Random::Range(range.bottom + half.y, range.top - half.y);
    if (AvailablePos(pos)) return true;
  }
  return false;
}

Vec2 Character::GetSafetyPoint(int challenge_count) {
  Vec2 pos;
  return GetSafetyPointLimited(territory->OutlineTerritory(), challenge_count, pos) ? pos : Position();
}

bool Character::GetRoomyPoint(int challenge_count, Vec2& pos) {
  const Corner& range = territory->OutlineTerritory();
  return DrawRoomiest(*this, range, challenge_count, pos, [this](Vec2 point) { return RoomAt(point); });
}

bool Character::GetRoomyPatch(int challenge_count, Vec2& pos) {
  Corner range = territory->OutlineTerritory();
  range.left += kDrawnBeyondFeet;
  range.right -= kDrawnBeyondFeet;
  return DrawRoomiest(*this, range, challenge_count, pos, [this](Vec2 point) {
    return std::min(RoomAt(point), RoomOffSpots(point)) - static_cast<float>(CoveredAt(point));
  });
}

float Character::Apart(Vec2 one, Vec2 other) {
  const Vec2 gap = one - other;
  return std::max(std::abs(gap.x) / kClearance.x, std::abs(gap.y) / kClearance.y);
}

Vec2 Character::NextStand() const {
  const bool walks = state == State::Move && target.RouteCount() > 0;
  return walks ? target.route.back() : Position();
}

float Character::RoomOffSpots(Vec2 place) const {
  float room = 1;
  for (const Ref<RouteNode>& stand : territory->nodes) {
    if (stand->occupied != RouteNode::Occupied::Limited) continue;
    room = std::min(room, Apart(m->PositionOf(stand->Owner()), place));
  }
  const Ref<QueueLine> line = QueueLine::instance;
  if (!line || line->Owner()->Parent() != territory->Owner()) return room;
  const int in_use = Data::instance->store_data[Data::instance->main_area].wait_customer.Count() + kSpotsForNewcomers;
  const List<Ref<Object>>& spots = line->Owner()->Children();
  for (int spot = 0; spot < std::min(in_use, spots.Count()); ++spot) {
    room = std::min(room, Apart(m->PositionOf(spots[spot]), place));
  }
  return room;
}

float Character::RoomAt(Vec2 place) const {
  float room = 1;
  for (const Ref<Character>& other : territory->characters) {
    if (other != this && other->IsEnabled()) room = std::min(room, Apart(other->NextStand(), place));
  }
  return room;
}

int Character::CoveredAt(Vec2 place) const {
  return static_cast<int>(std::ranges::count_if(territory->characters, [&](const Ref<Character>& other) {
    return other != this && other->IsEnabled() && Apart(other->NextStand(), place) < 1;
  }));
}

void Character::StandBeside(Vec2 other) {
  const Vec2 here = Position();
  // A step more than a clearance, so that the figure does not cover the other by the rounding of its steps.
  const float aside = kClearance.x + kStep;
  Vec2 best = here;
  float most_room = RoomAt(here);
  for (const float x : {other.x - aside, other.x + aside}) {
    for (const float y : {here.y, other.y}) {
      const Vec2 spot = Utils::Ceil3rd({x, y});
      const float room = RoomAt(spot);
      const bool nearer = room == most_room && Distance(here, spot) < Distance(here, best);
      if ((room <= most_room && !nearer) || !AvailablePos(spot)) continue;
      best = spot;
      most_room = room;
    }
  }
  if (best != here) SetStateMove(best);
}

namespace steps {

void OnMove(Character& figure) {
  // A waiting side step makes the timer run twice a frame, so a figure hurries past whoever is in its way.
  if (figure.avoid.enabled && figure.IsTimePassed()) return TakeSideStep(figure);
  if (figure.target.RouteCount() > 0 && figure.IsTimePassed()) TakeStep(figure);
  if (figure.target.RouteCount() == 0) OnLegsWalked(figure);
}

void FaceNextWayPoint(Character& figure) {
  if (figure.target.RouteCount() == 0 || figure.target.Route(0) == figure.Position()) return;
  const Dir facing = Entity::GetDir(figure.Position(), figure.target.Route(0));
  if (facing == figure.dir) return;
  figure.SetDir(facing);
  figure.SetGraphics();
}

}  // namespace steps

}  // namespace kobalune
