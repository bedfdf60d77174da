#pragma once

#include "game/data/area.h"
#include "game/scene/field.h"

namespace kobalune {

class FieldJobsPlus;
class FieldMainChange;

// The staff office: a room for each area and a spare room, between which the player carries the dogs. Nothing is
// stored until the arrangement is confirmed.
class FieldJobs final : public Field {
 public:
  // None while the office is not the open screen.
  static Ref<FieldJobs> Current();

  void Init(Ref<Manager> host) override;
  void Post() override;
  void CompletedOpen(bool first) override;
  void Update() override;
  void Close(bool immediate) override;
  Ref<Territory> GetDefaultTerritory() override;
  bool PushedPlus(Ref<ButtonObject> button) override;
  void ConfirmPrompt() override { FixAddParttimer(); }
  void CancelPrompt() override;
  bool CloseInnerPanel() override;

  // The spare room has slid in, and gets its dogs.
  void SetdogSubRoom();
  bool PushedMainChange();
  // The plus and main-change buttons show while nothing lies on top, and work while nothing awaits confirmation.
  void RefreshControls();
  // Gives the dog's figure its holiday glass, or takes it away.
  void NotifyHoliday(int dog_id, bool on_holiday);

  // A figure is lifted, carried and dropped (field_jobs_rooms.cpp).
  void Leave(Ref<Character> figure);
  void Enter(Ref<Character> figure);
  void Add(Ref<Character> figure);

  // Stores the arrangement; false while a room is over full (field_jobs_staffing.cpp).
  bool FixParttimer();
  // Gives a dog no work: it goes to the villa once that is owned, and nowhere before.
  static void Park(int id);

  Ref<FieldJobsPlus> jobs_plus;
  Ref<FieldMainChange> main_change;

 private:
  // Rooms are numbered by area, and the spare room comes last.
  static constexpr int kSpare = Area::MAX;
  static constexpr int kNoRoom = -1;

  struct Room {
    Ref<Territory> territory;
    List<int> pending;   // the dogs shown in it, ascending
    List<int> original;  // those that are stored
    List<int> settled;   // those shown in it when the arrangement was last stored
  };

  void SetUpRoom(int room);
  void TakeOriginals();
  Ref<Character> AddParttime(int id, Ref<Territory> where);
  static void PutIn(Ref<Character> figure, Ref<Territory> where);
  // Stands a room's dogs side by side across its floor, by turns further back and nearer, so that each can be picked
  // up.
  static void SpreadOut(Ref<Territory> room);
  void SetFixEnabled(bool on);
  bool IsChangingMainDog() const;
  static void ReportMissions(int staff);

  void Join(int room, int id);
  // Keeps the ids ascending.
  static void Insert(List<int>& ids, int id);
  // Whether some room shows other dogs than when the arrangement was last stored.
  bool HasMoves() const;
  bool Fits(int room, int more = 0) const;
  bool AllFit() const;
  // Shows every room's places, and which one is over full or under the carried dog.
  void ShowRooms(int hovered = kNoRoom);
  void ShowMembers(int room);
  // An area's emblem and the badges of its places, drawn over its dogs.
  Ref<Object> Badges(int room) const;

  void SyncScene();
  void StoreArrangement();
  void AddCurrentParttimer(int id);
  void FixAddParttimer();
  void HireIntoArea(int id, int room);
  void HireIntoSpareRoom(int id);
  void ReleaseNewcomers();
  // The room whose dogs are seen in the scene behind the office.
  int SceneRoom() const { return m->scene_type == SceneType::Villa ? kSpare : m->area; }

  Array<Room, kSpare + 1> rooms;
  int lifted_from = kNoRoom;
  Ref<ButtonObject> fix_button;
  Ref<ButtonObject> plus_button;
  Ref<ButtonObject> main_changer_button;
  bool awaits_confirmation = false;
  List<int> add_parttimers;  // hired for the scene, which they enter when the office closes
  List<Ref<Character>> newcomers;
};

}  // namespace kobalune
