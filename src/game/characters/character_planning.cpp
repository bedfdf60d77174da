#include "game/characters/character_steps.h"
#include "game/characters/feels.h"
#include "game/characters/way_search.h"
#include "game/data/utils.h"
#include "game/furniture/furniture.h"
#include "game/scene/manager.h"
#include "game/scene/route.h"
#include "game/scene/territory.h"

namespace kobalune {
namespace {

constexpr float kShortestLeg = 0.01F;
// A goal this near behind a piece of furniture counts as reached; one a little further is marked as impassable.
constexpr float kAsGoodAsThere = 0.05F;
constexpr float kBlockedNearGoal = 0.1F;
// A full plan that gains less than this on the goal is going round in circles.
constexpr float kLeastProgress = 0.2F;

// How far ahead a walk is planned. A chase looks up its moving target often.
struct Reach {
  float longest_leg;
  int legs;
};
constexpr Reach kLongReach{0.08F, 20};
constexpr Reach kChaseReach{0.03F, 2};

// The axis nearest to an angle.
int ConvAngle(float angle) {
  constexpr Array<int, 8> kAxisOfSector = {0, 90, 90, 180, 180, 270, 270, 0};
  return kAxisOfSector[static_cast<int>(angle) / 45 % kAxisOfSector.Count()];
}

// Plans a few straight legs of random length towards a goal, turning along the axes around what is in the way.
class LegPlanner {
 public:
  LegPlanner(Character& walker, Vec2 target_pos) : figure(walker), errand(walker.target), goal(target_pos) {}

  void Plan() {
    errand.RouteClear();
    const Reach reach = errand.purpose == Purpose::Chase ? kChaseReach : kLongReach;
    for (int count = 0; count < reach.legs; ++count) {
      leg = Random::Range(kShortestLeg, reach.longest_leg);
      if (!PlanLeg()) break;
    }
    if (IsTrapped()) PlanWayOut();
    if (impassable) {
      figure.SetImpassable();
    } else if (figure.feel && figure.feel->type == FeelsType::Impassable) {
      figure.RemoveFeel();
    }
  }

 private:
  bool OnErrand() const { return errand.purpose != Purpose::None; }
  bool IsBlockedByGoal() const { return obstacle && figure.route && obstacle->IsMySpot(figure.route); }

  // Errands with a budget end on the spot instead.
  bool IsTrapped() const {
    return OnErrand() && errand.expire == -1 && errand.RouteCount() == kLongReach.legs &&
           Distance(figure.Position(), goal) - Distance(from, goal) < kLeastProgress;
  }

  // Furniture can make a pocket that heading for the goal never leads out of.
  void PlanWayOut() {
    const List<Vec2> way = SearchWay(figure.Position(), goal, [this](Vec2 point) {
      const Corner footprint = steps::RegionAt(figure, point);
      if (!figure.territory->IsAvailable(Ref<Character>(&figure), footprint)) return false;
      const Ref<Furniture> piece = figure.territory->OverlapFurniture(footprint);
      return !piece || piece->SpotExist(errand.purpose, errand.id);
    });
    impassable = way.empty();
    if (!impassable) errand.route = way;
  }

  // These answer whether planning goes on.

  bool PlanLeg() {
    const float straight = Utils::GetAngle(from, goal);
    if (IsClear(straight)) return Take(straight);
    if (OnErrand() && obstacle) {
      if (obstacle->SpotExist(errand.purpose, errand.id)) return FinishAt(goal);
      if (Distance(from, goal) < kAsGoodAsThere || IsBlockedByGoal()) return FinishAt(errand.distination = from);
      impassable |= Distance(from, goal) < kBlockedNearGoal;
    }
    return Detour(straight);
  }

  bool Detour(float straight) {
    const Array<float, 4> headings = Headings(straight);
    for (const float heading : headings) {
      if (!IsTurningBack(heading) && IsClear(heading)) return Take(heading);
    }
    if (!figure.territory->IsAvailable(Ref<Character>(&figure), steps::RegionAt(figure, from))) {
      steps::SearchNearGateway(figure);
      return false;
    }
    // An errand goes on even backwards or through furniture.
    for (const float heading : headings) {
      if (OnErrand() && IsInTerritory(heading)) return Take(heading);
    }
    impassable |= !IsBlockedByGoal();
    return false;
  }

  bool Take(float heading) {
    figure.prev_angle = static_cast<int>(heading);
    from = EndOfLeg(heading);
    errand.Add(from);
    return Distance(from, goal) > kShortestLeg * 0.75F;
  }

  bool FinishAt(Vec2 point) {
    errand.Add(point);
    return false;
  }

  // The four axes, nearest to the straight way first, but the way back last.
  Array<float, 4> Headings(float straight) const {
    const int back = ConvAngle(Utils::GetTurnAngle(static_cast<float>(figure.prev_angle)));
    const auto rank = [&](float heading) {
      return std::pair(static_cast<int>(heading) == back, static_cast<int>(Utils::DeltaAngle(straight, heading)));
    };
    Array<float, 4> headings = {0, 90, 180, 270};
    std::stable_sort(headings.begin(), headings.end(), [&](float a, float b) { return rank(a) < rank(b); });
    return headings;
  }

  bool IsTurningBack(float heading) const {
    return ConvAngle(static_cast<float>(figure.prev_angle)) == ConvAngle(Utils::GetTurnAngle(heading));
  }

  // A leg never runs further than the goal is away.
  Vec2 EndOfLeg(float heading) const {
    const auto ahead = [&](float length) { return Utils::Ceil3rd(Utils::GetTargetPos(from, length, heading)); };
    return ahead(std::min(Distance(from, ahead(leg)), Distance(from, goal)));
  }

  bool IsInTerritory(float heading) {
    obstacle = nullptr;
    return figure.territory->IsAvailable(Ref<Character>(&figure), steps::RegionAt(figure, EndOfLeg(heading)));
  }

  bool IsClear(float heading) {
    if (!IsInTerritory(heading)) return false;
    const Corner footprint = steps::RegionAt(figure, EndOfLeg(heading));
    for (const Ref<Territory>& place : figure.m->after_move_territory) {
      obstacle = place->OverlapFurniture(footprint);
      if (obstacle) return false;
    }
    return true;
  }

  Character& figure;
  Target& errand;
  const Vec2 goal;
  Vec2 from = figure.Position();
  float leg = 0;
  Ref<Furniture> obstacle;  // what the last test ran into
  bool impassable = false;
};

}  // namespace

void steps::PlanLegs(Character& figure, Vec2 goal) { LegPlanner(figure, goal).Plan(); }

}  // namespace kobalune
