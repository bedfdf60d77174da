#pragma once

#include "engine/engine.h"
#include "game/ui/bottom_type.h"
#include "game/ui/mission_set.h"

namespace kobalune {

class Manager;
class TutorialGuide;

// Mission progress and the features that it opens. On a play scene's manager it also leads a new player through the
// first eight missions, and celebrates every later one.
class Tutorial : public Component {
 public:
  using MissionSet = kobalune::MissionSet;

  static inline Ref<Tutorial> instance;

  static void Init(Ref<Manager> m);

  // False while no play scene is loaded.
  static bool IsAchieved(MissionCategory category, int item);
  static bool IsAchieved(MissionSet mission) { return IsAchieved(mission.category_id, mission.item_id); }
  // Saves the mission as done and queues its popup. False when it was done before.
  static bool SetMissionAchieved(MissionCategory category, int item);

  // The gates: each gives the mission that is still missing, or none when the feature is open.

  static MissionSet IsControllerAchievement(ControllerType type);
  static MissionSet IsWorkAchievement(WorkType type);
  static MissionSet IsShop2FAchievement();
  // The puzzle, the dig game and levelling up with bones.
  static MissionSet IsPuzzleAchievement();
  static List<MissionSet> IsAreaAchievement(int area);
  // All the missions that an area asks for.
  static List<MissionSet> GetUnlockAreaMission(int area);

  // What a mission opens.

  static List<ControllerType> GetUnlockController(MissionSet mission);
  static List<WorkType> GetUnlockWork(MissionSet mission);
  static bool GetUnlockShop(MissionSet mission);
  static bool GetUnlockPuzzle(MissionSet mission);
  static List<int> GetUnlockArea(MissionSet mission);
  static List<int> GetUnlockHarvest(MissionSet mission);

  void Declare(Fields& fields) override;
  void Update() override;

  // For developers: every mission counts as done, and nothing is shown.
  bool debug = false;

 private:
  // How far the mission being taught has been introduced.
  enum class Stage { New, Waiting, Announced };

  void PickNextLesson();
  void StepLesson();
  void Announce();
  void CelebrateLesson();
  void ShowNextReport();
  void EventShopOpening();
  void OperationAfterTutorial();
  void ClosedMissionScreen(MissionSet mission);
  void FinishLesson(MissionSet mission);
  void ExitFinishedTutorial();
  Routine OpenFarewell(Ref<Object> dimmer);

  // Missions done whose popups have not been shown yet.
  static inline List<MissionSet> achieved_mission;
  static inline bool shop_opening_due = false;

  Ref<Manager> m;
  Ref<TutorialGuide> guide;
  MissionSet lesson;  // none once the tutorial is over
  Stage stage = Stage::New;
  float elapsed_time = 0;
  bool leaving = false;
};

}  // namespace kobalune
