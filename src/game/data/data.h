#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "game/data/language.h"
#include "game/data/layout_data.h"
#include "game/data/minigame_data.h"
#include "game/data/mission_data.h"
#include "game/data/scroll_data.h"
#include "game/data/shop_data.h"
#include "game/data/stock_data.h"
#include "game/data/store_data.h"
#include "game/data/villa_data.h"
#include "game/data/worker_data.h"

namespace kobalune {

class Furniture;
template <class T>
class Ref;

// The player's whole progress. Read its fields freely, but change the saved ones through the setters: each writes its
// key at once. Nothing reaches the disk before `Save`, which callers make once their action is complete.
class Data {
 public:
  using DrinkType = kobalune::DrinkType;
  using AreaData = kobalune::AreaData;
  using CharacterData = kobalune::CharacterData;
  using Worker = WorkerData;
  using StoreData = kobalune::StoreData;
  using FurnitureStock = kobalune::FurnitureStock;
  using ClothesStock = kobalune::ClothesStock;
  using LayoutInfo = kobalune::LayoutInfo;
  using LayoutFurnitureData = kobalune::LayoutFurnitureData;
  using MissionData = kobalune::MissionData;
  using MissionPay = kobalune::MissionPay;
  using ShopType = kobalune::ShopType;
  using ShopData = kobalune::ShopData;
  using VillaData = kobalune::VillaData;
  using DigData = kobalune::DigData;
  using ScrollData = kobalune::ScrollData;

  static constexpr int IGNORE = -1;
  static constexpr int YES = 1;
  static constexpr int NO = 0;
  static constexpr int ON = 1;
  static constexpr int OFF = 0;
  static constexpr int64_t _1000msec = 10'000'000;  // ticks in a second
  static constexpr int WORKER_MAX = 16;
  static constexpr int COIN_MAX = 999'999;
  static constexpr int TOTAL_MAX = 999'999'999;
  static constexpr int BONE_MAX = 9999;
  // A dog's needs when they are full, by its level.
  static constexpr Array<int, 6> tMAX_STATUS = {0, 100, 110, 120, 130, 150};
  // What grows in each area.
  static constexpr Array<FoodType, Area::MAX> FoodSet = {FoodType::STRAWBERRY, FoodType::BANANA, FoodType::FISH,
                                                         FoodType::GRAPE, FoodType::MUSHROOM};

  // Set by `Init`, for the rest of the run.
  static inline Data* instance = nullptr;

  // Switches for developers, set on the template "Prefab/Data/Data".
  bool no_ads = false;
  bool delete_all = false;

  int coin = 0;
  int coin_max = COIN_MAX;
  int total_coin = 0;
  int total_customer = 0;
  int running_time = 0;  // seconds of play
  int main_id = -1;      // -1 until the main dog is chosen
  Place main_place = Place::WORK_AREA;
  int main_area = 0;  // -1 at the villa
  VillaType main_villa = VillaType::COTTAGE;
  Language lang = Language::En;
  float bgm_volume = 1;
  float se_volume = 1;
  float main_camera_size = 0;
  bool level_up = false;  // the last answer of `IsWorkerLevelUp`

  // Flags, each 0 or 1.
  int opening = 0;
  int tap_dog = 0;
  int dress_up = 0;
  int review = 0;
  int main_change = 0;
  int help_anim = 0;     // help pages are due at the next scene change
  int purchase_new = 1;  // the special staff still carry their "new" mark
  int onsen_release = 0;
  int sky_terrace_release = 0;

  int bone = 0;          // earned in play
  int buy_bone = 0;      // held by the backend
  int pending_bone = 0;  // spent from `buy_bone` and not yet reported
  int total_bone = 0;
  int onsen_bone = 0;
  int sky_terrace_bone = 0;

  Array<Worker, WORKER_MAX> worker;
  Array<StoreData, Area::MAX> store_data;
  VillaData villa_data;
  ShopData shop_data;
  FurnitureStock furniture_stock;
  ClothesStock clothes_stock;
  MissionData mission_data;
  LayoutFurnitureData layout_furniture_data;
  PuzzleData puzzle_data;
  DigData dig_data;
  EnumArray<FurnitureType, ScrollData> furniture_scroll_data;
  EnumArray<ClothesType, ScrollData> clothes_scroll_data;

  bool operator==(const Data&) const = default;

  // Loading and saving. `Init` makes the model on first use and does not load it.
  static Data* Init();
  static bool IsInitialized() { return instance != nullptr; }
  void LoadData();
  // Refreshes every dog's motivation, in memory only.
  void SetRestrict();
  static void Save();

  // The player.
  void SetCoinCount(int balance);
  // Adds or, when negative, takes away coins; the balance stays within the counter's reach.
  void AddCoins(int change);
  void SetTotalCoin(int earned);
  void SetTotalCustomer(int served);
  void SetMainPlace(Place place);
  void SetMainArea(int area);
  void SetRunningTime(int time);
  void CountRunningSecond();
  void SetLang(Language language);
  Language Lang() const { return lang; }
  void SetBgmVolume(float volume);
  void SetSeVolume(float volume);
  void SetOpening();
  void SetTapDog();
  void SetDressUpWorker();
  void SetReview();
  void SetHelpAnim(int on_off);
  void SetNewFlag(int on_off);
  // Notes the time of leaving, and tells the seconds since then: negative when the clock was set back.
  static void SetSystemTime();
  static int GetSystemDiffTime();
  static void SetCustomID(const std::string& id);
  static std::optional<std::string> GetCustomID();

  // Hiring and placing the staff.
  void SetMainCharaId(int id);
  void SetMainChange(int on_off);
  void SetWorkerOrder(int id);
  void SetLevelAndWorking(int id);
  // Undoes a hiring, for an opening that was left halfway.
  void ResetWorker(int id);
  void SetWorkPlace(int id, Place place);
  bool IsStayWorkArea(int id) const;
  static constexpr int GetParttimerMax(int area) { return area >= 0 && area < Area::MOUNTAINOUS ? 4 : 3; }
  void SaveParttimer(const Array<List<int>, Area::MAX>& parttimer_list);
  void WriteParttimers(int area) const;

  // Their growth and jobs.
  int GetNextExp(int id) const;
  bool IsAlreadyLevelup(int id) const;
  bool IsWorkerLevelUp(int id);
  // Adds experience, which may raise the dog by one level.
  void SetDogExp(int id, int exp);
  void UpdateLevel(int id);
  void SetWorking(int id, SkillType job, Working flag);
  void SetWorkingAll(int id, Working cook_flag, Working flyers_flag, Working harvest_flag);
  // Switches on every job that the dog has learnt.
  void SetWorkMainChange(int id);

  // Their needs, work and belongings.
  static int GetStatusMax(int id);
  int SetPrepareNumbers(int value, int id) const;
  void AddCharacterStatus(int id, WorkerStatus need, int amount);
  void AddCharacterHunger(int id, int amount) { AddCharacterStatus(id, WorkerStatus::HUNGER, amount); }
  void AddCharacterSleepiness(int id, int amount) { AddCharacterStatus(id, WorkerStatus::SLEEPLINESS, amount); }
  void AddCharacterCleanliness(int id, int amount) { AddCharacterStatus(id, WorkerStatus::CLEANLINESS, amount); }
  void AddCharacterMotivation(int id, int amount);
  void SetState(int id, StaffState state);
  void SetPreparing(int id, bool preparing) { worker[id].preparing = preparing; }
  void SetClothes(int id, ClothesSet clothes);
  void SetClothesHead(int id, int head_id);
  void SetReservedClothes(int id, int reserved_id, ClothesSet clothes);
  // False when the basket is full.
  bool AddBasket(int id, FoodType food);
  void RemoveBasket(int id, int index);
  void ClearBasket(int id);

  // The wagons.
  void SetStoreReg(int area, int reg);
  static bool IsAreaRegON(int area);
  void SetStoreFinishedAppearance(int area);
  void SetStockSales(int area, int coins);
  void AddStockSales(int area, int coins);
  static constexpr FoodType FoodByArea(int area) { return FoodSet[area]; }
  // Paints the wagon of the area that the player is in.
  void SetWagonColor(const List<Color>& colors);

  // Their customers, by area and slot.
  void SetCustomerType(int area, int slot, CharacterType type);
  void SetCustomerId(int area, int slot, int id);
  void SetCustomerClothes(int area, int slot, ClothesSet clothes);
  void SetRequestFood(int area, int slot, FoodType food);
  void SetRequestDrink(int area, int slot, DrinkType drink);
  void SetState(int area, int slot, CustomerState state);
  // Empties the slot; taking it off its list is up to the caller.
  void ClearCustomerData(int area, int slot);
  void ResetCustomerActionCount(int area, int slot, int count) { store_data[area].customers[slot].turn_count = count; }
  void AddWaitCustomer(int area, int slot) { store_data[area].wait_customer.push_back(slot); }
  void AddOrderCustomer(int area, int slot) { store_data[area].order_customer.push_back(slot); }
  void AddEatingCustomer(int area, int slot) { store_data[area].eating_customer.push_back(slot); }
  void DeleteWaitCustomer(int area, int slot) { store_data[area].wait_customer.Remove(slot); }
  void DeleteOrderCustomer(int area, int slot) { store_data[area].order_customer.Remove(slot); }
  void DeleteEatingCustomer(int area, int slot) { store_data[area].eating_customer.Remove(slot); }

  // Their plates. Mind that the customer comes before the plate, and the cook after it.
  void SetWaitKitchen(int area, int customer, int plate);
  void SetUseKitchen(int area, int plate, int cook) { store_data[area].plates[plate].use_chara = cook; }
  bool ExistFreeKitchen(int area, int cook) const;
  void SetCrepeState(int area, int plate, CrepeState state) { store_data[area].plates[plate].cook_crepe.state = state; }
  void SetCrepeTopping(int area, int plate, FoodType type) {
    store_data[area].plates[plate].cook_crepe.food_type = type;
  }

  // The furniture of the place where the player is. Registering gives a new piece its slot; false when none is free.
  bool RegisterFurnitureLayoutData(const Ref<Furniture>& furniture);
  // The same for a bare record. Answers its slot, or -1.
  int SetFurnitureLayoutData(LayoutInfo info);
  void RemoveFurnitureLayoutData(int unique_id);
  bool IsSetFurniture() const;
  // A slot of an area, and one of the villa; null when it is empty.
  const LayoutInfo* GetFurnitureLayoutData(int area, int unique_id) const;
  const LayoutInfo* GetFurnitureLayoutData(int unique_id) const;

  // Missions. The setters answer false when the flag was set already.
  int MissionAchievement(MissionCategory category, int item) const;
  bool SetMissionAchievement(MissionCategory category, int item);
  bool SetMissionPay(MissionCategory category, int item);
  // Null when the mission pays nothing.
  static const List<MissionPay>* GetMissionPay(MissionCategory category, int item);
  // In percent: the chance of a bone after a meal, and what is added to a price.
  int GetBoneBonus() const;
  int GetCrepeBonus(FoodType type) const;
  int GetDrinkBonus(DrinkType type) const;

  // The shop and its lists.
  void SetProductSoldout(ShopType shop_type, int index);
  void CreateScrollData();

  // The villa.
  void OpenVilla();
  void SetVillaUnlockStage();
  void SetVillaStockBone(int stage);
  void AddVillaVisitList(int id);
  void RemoveVillaVisitList(int id);
  void ClearVillaVisitList();
  void SetVillaColor(const List<Color>& colors);

  // Bones. Those earned in play are spent first.
  int GetSumBone() const;
  void IncreaseBone(int value);
  void DecreaseBone(int value);
  void SetBuyBone(int balance);
  void ClearPendingBone();
  void SetTotalBone(int gained);
  void SetOnsenBone();
  void SetOnsenUnlock();
  void SetSkyTerraceBone();
  void SetSkyTerraceUnlock();

  // The mini-games.
  void LoadPuzzleData();
  void SetPuzzleReady(int flag);
  void SetPuzzlePlayCount();
  void WaitStartTime();
  void SetDigPlayCount();
  // Starts the wait for the next dig, from the second game on; with `skip` it is over at once.
  void SetDigTime(bool skip);

 private:
  void LoadPlayer();
  void LoadBones();
  void LoadWorker();
  void LoadWagon();
  void LoadLayoutFurnitureData();
  void LoadVilla();
  void LoadShopData();
  void LoadMissionData();
  void LoadDigData();
  void AdjustData();
};

}  // namespace kobalune
