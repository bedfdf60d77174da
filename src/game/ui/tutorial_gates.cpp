/*
 * Ties features to missions through tables that are read in both directions. The gate functions
 * look up which mission a feature still lacks, and the unlock functions search the same tables for
 * what a mission opens, so a changed entry alters both answers. Progress itself lives in Data;
 * SetMissionAchieved stores it there and queues the popup that Tutorial shows later.
 */
#include "game/data/data.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

using enum MissionCategory;

// An empty mission, which marks a feature that is never locked.
constexpr MissionSet kNever;
// The entries follow the order of ControllerType, and those of the next table the order of
// WorkType.
constexpr EnumArray<ControllerType, MissionSet> kLockController = {
    {{{Jobs, 0}, {Earnings, 1}, {Earnings, 0}, kNever, {Furniture, 0}, {Clothes, 0}, kNever}}};
constexpr EnumArray<WorkType, MissionSet> kLockWork = {
    {{{MakeCrepe, 0}, kNever, {AttractCustomers, 0}, {SalesCrepe, 0}}}};
constexpr MissionSet kLockShop2F{Customers, 0};
constexpr MissionSet kLockPuzzle{Earnings, 0};
// By area. Its field opens once the wagon has been there.
constexpr Array<MissionSet, Area::MAX> kLockHarvest = {{kNever, {Store, 0}, {Store, 1}, {Store, 2}, {Store, 3}}};
// By area: the stand before it, and enough staff.
constexpr Array<Array<MissionSet, 2>, Area::MAX> kLockArea = {
    {{}, {}, {{{Store, 0}, {Jobs, 1}}}, {{{Store, 1}, {Jobs, 6}}}, {{{Store, 2}, {Jobs, 8}}}}};

MissionSet Missing(MissionSet gate) { return gate && !Tutorial::IsAchieved(gate) ? gate : MissionSet(); }

// The slots of a table that the mission opens.
template <class Slot, class Table>
List<Slot> OpenedBy(MissionSet mission, const Table& gates) {
  List<Slot> opened;
  for (int slot = 0; slot < gates.Count(); ++slot) {
    // Without the test for an empty mission, one would match the kNever slots and list features
    // that were open all along.
    if (mission && gates[slot] == mission) opened.push_back(static_cast<Slot>(slot));
  }
  return opened;
}

}  // namespace

bool Tutorial::IsAchieved(MissionCategory category, int item) {
  return instance && (instance->debug || Data::instance->MissionAchievement(category, item) != 0);
}

bool Tutorial::SetMissionAchieved(MissionCategory category, int item) {
  // In debug mode every mission already counts as achieved, so nothing is stored or queued.
  if (IsAchieved(category, item) || !Data::instance->SetMissionAchievement(category, item)) return false;
  achieved_mission.push_back({category, item});
  Data::Save();
  UI::SetMissionGetMark(Data::instance->mission_data.IsUnacquired());
  return true;
}

MissionSet Tutorial::IsControllerAchievement(ControllerType type) { return Missing(kLockController[type]); }

MissionSet Tutorial::IsWorkAchievement(WorkType type) { return Missing(kLockWork[type]); }

MissionSet Tutorial::IsShop2FAchievement() { return Missing(kLockShop2F); }

MissionSet Tutorial::IsPuzzleAchievement() { return Missing(kLockPuzzle); }

List<MissionSet> Tutorial::GetUnlockAreaMission(int area) {
  List<MissionSet> missions(kLockArea[area].begin(), kLockArea[area].end());
  // Rows have a fixed width of two, so the unused slots are dropped. The first two areas end up
  // with no missions and are open from the start.
  std::erase(missions, kNever);
  return missions;
}

List<MissionSet> Tutorial::IsAreaAchievement(int area) {
  List<MissionSet> missing = GetUnlockAreaMission(area);
  missing.RemoveIf([](MissionSet mission) { return IsAchieved(mission); });
  return missing;
}

List<ControllerType> Tutorial::GetUnlockController(MissionSet mission) {
  return OpenedBy<ControllerType>(mission, kLockController);
}

List<WorkType> Tutorial::GetUnlockWork(MissionSet mission) { return OpenedBy<WorkType>(mission, kLockWork); }

bool Tutorial::GetUnlockShop(MissionSet mission) { return mission == kLockShop2F; }

bool Tutorial::GetUnlockPuzzle(MissionSet mission) { return mission == kLockPuzzle; }

List<int> Tutorial::GetUnlockArea(MissionSet mission) {
  List<int> opened;
  for (int area = 0; area < Area::MAX; ++area) {
    List<MissionSet> missing = IsAreaAchievement(area);
    // Leaving the mission itself out gives the same answer before and after it is recorded. With
    // {Store, 0} done, {Jobs, 1} opens area 2; with {Store, 0} still missing, it opens nothing.
    missing.Remove(mission);
    // The second test leaves out areas that are open already and don't ask for this mission.
    if (missing.empty() && GetUnlockAreaMission(area).Contains(mission)) opened.push_back(area);
  }
  return opened;
}

// Each field has a single gate, so the plain search is enough: {Store, 1} opens the field of area
// 2.
List<int> Tutorial::GetUnlockHarvest(MissionSet mission) { return OpenedBy<int>(mission, kLockHarvest); }

}  // namespace kobalune
