/*
 * Tracks which missions are achieved and which rewards are claimed, and turns claimed rewards into
 * bonuses. A mission has two saved flags, achieved and pay, raised by SetMissionAchievement and
 * SetMissionPay. A fixed table links missions to what they pay. No bonus sum is stored: the
 * getters add it up from table and flags on each call, so LoadMissionData has to run first.
 */
#include "game/data/data.h"
#include "game/data/stored.h"

namespace kobalune {
namespace {

using enum SaveKey;

constexpr int kBaseBoneChance = 45;

struct Reward {
  MissionCategory category;
  int item;
  List<MissionPay> pays;
};

// Bones have no kind, so their type is -1 and GetBoneBonus has to ask for -1 too.
constexpr MissionPay Bone(int points) { return {MissionPay::Category::Bone, -1, points}; }
constexpr MissionPay Crepe(FoodType topping) { return {MissionPay::Category::Crepe, ToInt(topping), 10}; }
constexpr MissionPay Drink(DrinkType drink) { return {MissionPay::Category::Drink, ToInt(drink), 20}; }

// Built on the first call and then kept, so pointers into it stay valid. An item must lie below
// its category's ItemMax, because it indexes the loaded flags unchecked.
const List<Reward>& Rewards() {
  using enum FoodType;
  using Group = MissionCategory;
  static const List<Reward> rewards = {
      {Group::Furniture, 3, {Bone(5)}},
      {Group::Furniture, 4, {Bone(5)}},
      {Group::Clothes, 3, {Bone(5)}},
      {Group::Clothes, 4, {Bone(5)}},
      {Group::Jobs, 1, {Drink(DrinkType::Cola)}},
      {Group::Jobs, 2, {Drink(DrinkType::Ginger)}},
      {Group::Jobs, 3, {Drink(DrinkType::Grape)}},
      {Group::Jobs, 4, {Drink(DrinkType::Banana)}},
      {Group::Jobs, 5, {Drink(DrinkType::Vanilla)}},
      {Group::Jobs, 6, {Drink(DrinkType::Chocolate)}},
      {Group::Jobs, 7, {Drink(DrinkType::GreenTea)}},
      {Group::Jobs, 8, {Drink(DrinkType::SweetRedBeanSoup)}},
      {Group::Customers, 0, {Bone(1)}},
      {Group::Customers, 1, {Bone(1)}},
      {Group::Customers, 2, {Bone(2), Crepe(STRAWBERRY)}},
      {Group::Customers, 3, {Crepe(STRAWBERRY), Crepe(BANANA)}},
      {Group::Customers, 4, {Crepe(STRAWBERRY), Crepe(BANANA), Crepe(FISH)}},
      {Group::Customers, 5, {Bone(3), Crepe(STRAWBERRY), Crepe(BANANA), Crepe(FISH), Crepe(GRAPE)}},
      {Group::Customers, 6, {Bone(5)}},
      {Group::Earnings, 1, {Bone(1)}},
      {Group::Earnings, 2, {Bone(2), Crepe(STRAWBERRY)}},
      {Group::Earnings, 3, {Crepe(STRAWBERRY), Crepe(BANANA)}},
      {Group::Earnings, 4, {Crepe(STRAWBERRY), Crepe(BANANA), Crepe(FISH)}},
      {Group::Earnings, 5, {Bone(3)}},
      {Group::Earnings, 6, {Bone(5)}},
  };
  return rewards;
}

// The sum of the claimed rewards that raise one thing.
int ClaimedBonus(const MissionData& missions, MissionPay::Category kind, int type) {
  int sum = 0;
  for (const Reward& reward : Rewards()) {
    const MissionData::Item& item = missions.categories[reward.category].items[reward.item];
    // Both flags are needed, so an achieved mission adds nothing until its reward is claimed.
    if (item.achieved != Data::YES || item.pay != Data::YES) continue;
    for (const MissionPay& pay : reward.pays) {
      if (pay.category == kind && pay.type == type) sum += pay.value;
    }
  }
  return sum;
}

// True only for the call that raises the flag. Repeated calls write nothing, so callers can use
// the result to react once.
bool RaiseOnce(const Stored& stored, int& flag) {
  if (flag != Data::NO) return false;
  stored.Put(flag, Data::YES);
  return true;
}

}  // namespace

// Goes through the reward table, not the missions, so an achieved mission without a reward does
// not count as waiting.
bool MissionData::IsUnacquired() const {
  return std::any_of(Rewards().begin(), Rewards().end(), [this](const Reward& reward) {
    const Item& item = categories[reward.category].items[reward.item];
    return item.achieved == Data::YES && item.pay == Data::NO;
  });
}

void Data::LoadMissionData() {
  // Items are appended below, so a second load without this reset would double the lists.
  mission_data = {};
  for (const MissionCategory category : EnumValues<MissionCategory>()) {
    for (int item = 0; item < MissionData::ItemMax[category]; ++item) {
      mission_data.categories[category].items.push_back(
          {Stored(MISSION_ACHIEVEMENT, category, item).Int(NO), Stored(MISSION_PAY, category, item).Int(NO)});
    }
  }
}

int Data::MissionAchievement(MissionCategory category, int item) const {
  return mission_data.categories[category].items[item].achieved;
}

bool Data::SetMissionAchievement(MissionCategory category, int item) {
  return RaiseOnce(Stored(MISSION_ACHIEVEMENT, category, item), mission_data.categories[category].items[item].achieved);
}

bool Data::SetMissionPay(MissionCategory category, int item) {
  return RaiseOnce(Stored(MISSION_PAY, category, item), mission_data.categories[category].items[item].pay);
}

// Null means the table holds no reward for the mission.
const List<MissionPay>* Data::GetMissionPay(MissionCategory category, int item) {
  for (const Reward& reward : Rewards()) {
    if (reward.category == category && reward.item == item) return &reward.pays;
  }
  return nullptr;
}

// With Furniture 3 and Customers 2 claimed this is 45 + 5 + 2 = 52, and with the whole table
// claimed it is 88.
int Data::GetBoneBonus() const { return kBaseBoneChance + ClaimedBonus(mission_data, MissionPay::Category::Bone, -1); }
int Data::GetCrepeBonus(FoodType type) const {
  return ClaimedBonus(mission_data, MissionPay::Category::Crepe, ToInt(type));
}
int Data::GetDrinkBonus(DrinkType type) const {
  return ClaimedBonus(mission_data, MissionPay::Category::Drink, ToInt(type));
}

}  // namespace kobalune
