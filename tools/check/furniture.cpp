/*
 * Checks the furniture tables against the rules that the game's figures, shop and layouts depend
 * on. CheckFurniture takes each piece through CheckPiece, which hands the spots of each existing
 * view to CheckSpots, and then makes sure that the default layouts use only directions that exist.
 * Broken rules are reported without stopping, so one run can list many.
 */
#include "check/checks.h"
#include "game/data/data.h"
#include "game/data/furniture_data.h"

namespace kobalune {
namespace {

using Piece = FurnitureData::PartsData;
using Spot = FurnitureData::RegionSpot;

constexpr float kShelfWidth = 0.64F;

bool Serves(const Spot& spot, Purpose purpose) {
  return std::any_of(spot.nodes.begin(), spot.nodes.end(), [&](const auto& node) { return node.purpose == purpose; });
}

// What figures come to a piece for, whatever else it offers.
Purpose DutyOf(FurnitureType type, int id) {
  if (type == FurnitureType::Bed) return Purpose::Sleep;
  if (type == FurnitureType::Shower) return Purpose::Shower;
  if (type == FurnitureType::Vehicle) return id == 0 ? Purpose::CateringBikeOn : Purpose::DeliveryBikeOn;
  return Purpose::None;
}

// A figure that bumps into a piece asks only its first spot with a node.
void CheckSpots(const List<Spot>& spots, List<Purpose> purposes, auto require) {
  const Spot* first = nullptr;
  for (const Spot& spot : spots) {
    for (const Spot::Node& node : spot.nodes) {
      if (first == nullptr) first = &spot;
      purposes.push_back(node.purpose);
      require(node.purpose != Purpose::Shower || node.pose == Pose::Shower_1, "a bather needs the pose Shower_1");
    }
  }
  // Each purpose except None must be found on that first spot. A bed whose first spot serves only
  // Sitting and whose second serves Sleep fails for Sleep, and twice, as its duty and as a node's
  // purpose. A piece without nodes fails for any duty it has.
  for (const Purpose purpose : purposes) {
    require(purpose == Purpose::None || (first != nullptr && Serves(*first, purpose)),
            fmt::format("its first spot does not serve {}", EnumName(purpose)));
  }
}

void CheckPiece(FurnitureType type, int id, const Piece& piece) {
  const auto require = [&](bool holds, std::string_view problem) {
    if (!holds) CheckRun::Fail(fmt::format("{} {}: {}", EnumName(type), id, problem));
  };
  // Nothing further is checked without this view, since the rules below read the piece's data and
  // this view's collider.
  if (!piece.set[piece.ui_dir].reg) return require(false, "no table gives it");
  const bool turns = type == FurnitureType::Bed || type == FurnitureType::Chair || type == FurnitureType::Table;
  const bool bike = type == FurnitureType::Vehicle;
  const Purpose idle = piece.default_purpose;
  // Exactly one of the two must hold: a vehicle is unlisted, and everything else is listed.
  require(piece.IsListed() != bike, "all but the couriers' bikes must be movable");
  require(std::min(piece.width, piece.height) >= 0 && std::max(piece.width, piece.height) <= 4,
          "width and height go from 0 to 4");
  require(bike ? idle == Purpose::BikeOn : idle == Purpose::None || idle == Purpose::Sitting,
          "any idle figure would take up this default purpose");
  require(piece.area >= -1 && piece.area < Area::MAX, "there is no such area");
  require(piece.set[piece.ui_dir].touch_collider.region.size.x < kShelfWidth, "it is too wide for the shop's shelves");
  for (const auto& view : piece.set) {
    // Other kinds may lack a direction, as long as the one shown in the shop exists.
    require(view.reg || !(bike || turns), "it must turn to all four directions");
    require(!view.reg || type != FurnitureType::Light || !view.light_list.empty(), "a lamp needs a glow");
    if (view.reg) CheckSpots(view.spots, {DutyOf(type, id), idle}, require);
  }
}

void CheckFurniture(CheckRun& /*run*/) {
  for (const FurnitureType type : EnumValues<FurnitureType>()) {
    for (int id = 0; id < kFurnitureMax[type]; ++id) CheckPiece(type, id, FurnitureData::GetPartsData(type, id));
  }
  // Area -1 stands for the villa here, and the areas from 0 up are looked up as work areas.
  for (int area = -1; area < Area::MAX; ++area) {
    for (const LayoutInfo& info :
         LayoutFurnitureData::DefaultLayout(area == -1 ? Place::VILLA_AREA : Place::WORK_AREA, area)) {
      if (FurnitureData::GetPartsData(info.type, info.id).set[info.dir].reg) continue;
      CheckRun::Fail(fmt::format("{} {} starts out facing {}", EnumName(info.type), info.id, EnumName(info.dir)));
    }
  }
}

const Check kFurniture("furniture", CheckFurniture);

}  // namespace
}  // namespace kobalune
