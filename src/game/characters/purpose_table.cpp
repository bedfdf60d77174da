/*
 * Defines what each errand does as rows of data, and turns them at compile time into a table that
 * PurposeUnit::Of indexes directly. A row names the state entered on arrival, the time limits, the
 * poses and the callbacks for setting out and arriving; a field left out keeps its default from
 * PurposeUnit. Counters, plates and harvests come from small builders because their rows differ
 * only in the purpose or the food. A new errand needs a row only if it should differ from those
 * defaults.
 */
#include "game/characters/purpose_table.h"

#include "game/characters/arrival_events.h"

namespace kobalune {
namespace {

using namespace events;
using P = Purpose;
using S = CharacterState;

// The counters share one row shape and one pair of callbacks. The callbacks receive only the
// character, so whatever depends on which counter it is has to be found through the figure. No
// time limit is given, so the default of -1 applies and time alone does not end the stay. A figure
// runs here five times in ten.
constexpr PurposeUnit Counter(Purpose purpose) {
  return {.purpose = purpose,
          .state = S::CrepeBuy,
          .run_probability = 5,
          .prepare = PrepareSetOrder,
          .event = EventSetOrder};
}

// Shares its setting out with the Cooking row but arrives through EventSetPlate, which tells gifts
// and meals from ordinary cooking. The run probability is left at its default of 10 tenths, so a
// cook runs to its plate.
constexpr PurposeUnit Plate(Purpose purpose) {
  return {.purpose = purpose,
          .state = S::Cooking,
          .expire_time = {5},
          .prepare = PrepareSetKitchen,
          .event = EventSetPlate};
}

template <FoodType kFood>
constexpr PurposeUnit Harvest(Purpose purpose) {
  // The event is a plain function pointer, and a lambda that captured the food could not become
  // one. As a template argument the food is fixed in the code, so each food gets a function of its
  // own: Harvest<FoodType::GRAPE> yields one that calls EventSetHarvest with GRAPE. Nothing ties
  // the food to the purpose passed in, so the two must be matched by hand in the rows. The state
  // stays None, which leaves the arrival to the event alone.
  return {
      .purpose = purpose, .prepare = PrepareSetHarvest, .event = [](Character& dog) { EventSetHarvest(dog, kFood); }};
}

// A purpose without a row is just a run to its node.
// clang-format off
constexpr PurposeUnit kRows[] = {
    {.purpose = P::None, .expire_time = {2, 5}, .run_probability = 5},
    {.purpose = P::Wagon, .state = S::Stay, .expire_time = {0, 2}, .run_probability = 5, .event = EventSetWagon},
    {.purpose = P::Cooking, .state = S::Cooking, .expire_time = {5}, .prepare = PrepareSetKitchen,
     .event = EventSetKitchen},
    {.purpose = P::Lunch, .state = S::Lunch, .expire_time = {20}, .target_expire = 1, .pose = Pose::Lunch_1,
     .prepare = PrepareLunch, .wait_pose = Pose::Sitting_1},
    {.purpose = P::Catering, .state = S::Catering, .expire_time = {3}, .run_probability = 5},
    {.purpose = P::Flyers, .prepare = PrepareSetFlyers, .event = EventSetFlyers},
    {.purpose = P::Makeover, .state = S::Stay, .pose = Pose::None, .wait_pose = Pose::None},
    {.purpose = P::Sleep, .state = S::Sleep, .expire_time = {20}, .target_expire = 25, .run_probability = 5,
     .pose = Pose::Sleep_1, .event = EventSetBed, .wait_pose = Pose::Sitting_1},
    {.purpose = P::Sitting, .state = S::Stay, .expire_time = {5, 10}, .target_expire = 10, .run_probability = 5,
     .pose = Pose::Sitting_1, .wait_pose = Pose::Sitting_1},
    {.purpose = P::Shower, .state = S::Shower, .expire_time = {12}, .run_probability = 5, .event = EventSetShower},
    {.purpose = P::CrepeWait, .state = S::Stay, .expire_time = {2, 5}, .run_probability = 5,
     .event = EventSetProcession},
    {.purpose = P::CrepeEating, .state = S::CrepeEating, .expire_time = {20}, .target_expire = 70,
     .pose = Pose::Lunch_1, .prepare = PrepareCrepeEating, .wait_pose = Pose::Sitting_1},
    {.purpose = P::CateringBikeOff, .target_expire = 20, .event = EventCateringBikeOff},
    {.purpose = P::CateringBikeOn, .run_probability = 0, .event = EventCateringBikeOn},
    {.purpose = P::CateringArrive, .state = S::CateringArrive},
    {.purpose = P::DeliveryBikeOff, .target_expire = 20, .event = EventDeliveryBikeOff},
    {.purpose = P::DeliveryBikeOn, .run_probability = 0, .event = EventDeliveryBikeOn},
    {.purpose = P::DeliveryArrive, .state = S::DeliveryArrive},
    {.purpose = P::CateringDeliveryStart, .event = EventCateringFinished},
    {.purpose = P::BikeOn, .state = S::Stay, .expire_time = {2, 5}, .target_expire = 10, .event = EventBikeOn},
    {.purpose = P::ExitHarvest, .event = EventSetExitHarvest},
    {.purpose = P::CustomerEnter, .run_probability = 5, .event = EventSetCustomerEnter},
    {.purpose = P::FlyerPoint, .event = EventSetFlyerPoint},
    {.purpose = P::FlyerGate_1, .run_probability = 5, .event = EventFlyerGate},
    {.purpose = P::FlyerGate_2, .run_probability = 5, .event = EventFlyerGate},
    {.purpose = P::Chase, .event = EventChase},
    {.purpose = P::Trash, .state = S::Stay, .expire_time = {1}, .event = EventSetTrash},
    {.purpose = P::Villa, .prepare = PrepareSetVilla, .event = EventSetVilla},
    {.purpose = P::Storage, .event = EventStorage},
    {.purpose = P::TutorialFinished, .event = EventTutorialFinished},
    {.purpose = P::PuzzleCustomerEnter, .event = EventSetPuzzleCustomerEnter},
    {.purpose = P::PuzzleWagon, .event = EventSetPuzzleWagon},
    {.purpose = P::PuzzleCustomerWait_1, .run_probability = 5, .event = EventSetPuzzleCustomerWait},
    {.purpose = P::PuzzleCustomerWait_2, .run_probability = 5, .event = EventSetPuzzleCustomerWait},
    {.purpose = P::PuzzleCustomerWait_3, .run_probability = 5, .event = EventSetPuzzleCustomerWait},
    {.purpose = P::PurchaseJobsStand, .run_probability = 0},
    {.purpose = P::Spa_0, .run_probability = 5, .event = EventSetShower},
    {.purpose = P::Spa_1, .run_probability = 5, .event = EventSetShower},
    {.purpose = P::Spa_2, .run_probability = 5, .event = EventSetShower},
    Counter(P::CrepeBuy_1), Counter(P::CrepeBuy_2), Counter(P::CrepeBuy_3),
    Plate(P::Plate_1), Plate(P::Plate_2), Plate(P::Plate_3),
    Harvest<FoodType::STRAWBERRY>(P::HarvestStrawberry),
    Harvest<FoodType::BANANA>(P::HarvestBanana),
    Harvest<FoodType::GRAPE>(P::HarvestGrape),
    Harvest<FoodType::FISH>(P::HarvestFish),
    Harvest<FoodType::MUSHROOM>(P::HarvestMushroom),
};
// clang-format on

constexpr auto kByPurpose = [] {
  // The extra slot and the shift by one make room for a purpose numbered -1: it lands in slot 0,
  // and the purpose numbered 0 in slot 1. PurposeUnit::Of has to apply the same shift.
  Array<PurposeUnit, EnumCount<Purpose>() + 1> table;
  // The order of the rows does not matter, but with two rows for one purpose the later would
  // silently replace the earlier. A slot that no row fills keeps the defaults, including `purpose`
  // None, so that field cannot be used to tell which errand was looked up.
  for (const PurposeUnit& row : kRows) table[ToInt(row.purpose) + 1] = row;
  return table;
}();

}  // namespace

// The reference points into a constant table that lives as long as the program, so callers may
// keep it. The index is not checked here, so the value must be a real purpose and not a count or
// an arbitrary cast.
const PurposeUnit& PurposeUnit::Of(Purpose purpose) { return kByPurpose[ToInt(purpose) + 1]; }

}  // namespace kobalune
