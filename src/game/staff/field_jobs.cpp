/*
 * Runs the staff office, where dogs are shown in a room for each area and a spare room. Post
 * builds the area rooms from the stored staff, lists the remaining hired dogs for the spare room,
 * and records this as the starting arrangement. Figures for the spare room are made later, by
 * SetdogSubRoom. Each room's `pending` list is what the player sees, while `original` and
 * `settled` serve as points of comparison. The hiring and main-dog screens are opened on top, and
 * the buttons follow from the state, those two screens and awaits_confirmation through
 * RefreshControls.
 */
#include "game/staff/field_jobs.h"

#include "game/characters/character_jobs.h"
#include "game/data/data.h"
#include "game/data/prefab_data.h"
#include "game/data/utils.h"
#include "game/furniture/furniture.h"
#include "game/scene/button_object.h"
#include "game/scene/sound.h"
#include "game/scene/territory.h"
#include "game/staff/field_jobs_plus.h"
#include "game/staff/field_main_change.h"
#include "game/staff/parttime_manager.h"
#include "game/ui/button_handlers.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

constexpr float kDimmed = 0.4F;

// Does nothing but the button's movement when the office is not the open field, since Current is
// then null.
bool PushedJobsOK(Ref<ButtonObject> button) {
  button->Convex();
  return FieldJobs::Current() && FieldJobs::Current()->FixParttimer();
}

bool PushedMainChangeButton(Ref<ButtonObject> button) {
  button->Convex();
  return FieldJobs::Current() && FieldJobs::Current()->PushedMainChange();
}

const ButtonHandlers kHandlers = {{ButtonType::JobsFix, PushedJobsOK},
                                  {ButtonType::MainChange, PushedMainChangeButton}};

}  // namespace

KOBALUNE_COMPONENT(FieldJobs);

Ref<FieldJobs> FieldJobs::Current() { return UI::GetField().As<FieldJobs>(); }

Ref<Territory> FieldJobs::GetDefaultTerritory() { return GetTerritory(TerritoryType::FieldOutside); }

void FieldJobs::Init(Ref<Manager> host) {
  const bool has_villa = Data::instance->villa_data.reg != 0;
  // The prefab holds both versions of the spare room. The one that doesn't fit is destroyed, and
  // the other becomes the last entry of `rooms`.
  Owner()->Child(has_villa ? "ReserveRoom" : "VillaRoom")->DestroyNow();
  rooms[kSpare].territory = Owner()->Get<Territory>(has_villa ? "VillaRoom" : "ReserveRoom");
  Field::Init(host);
  SetCancelTouchEvent({this, [this] {
                         // A cancelling touch is ignored while the main dog is being changed, so
                         // that the change isn't cut short.
                         if (!IsChangingMainDog()) UI::CancelControllerButton(ControllerType::Jobs);
                       }});
  main_dog->FieldCookingMask();
  Sound::PlayBgm(FieldType::Jobs, true);
  Sound::SetBgmSmall();
  rooms[kSpare].territory->Owner()->Get<ClipPlayer>()->Play("MoveRoomBack");
}

void FieldJobs::Post() {
  const Ref<Territory> floor = GetDefaultTerritory();
  for (const char* name : {"office_table", "office_white_board"}) {
    const Ref<Furniture> piece = Owner()->Get<Furniture>(name);
    SetFurniture(piece, false, true, floor, true);
    piece->FieldMask(MaterialType::CharacterNoLighting);
  }
  main_dog->SetPosition(floor->Owner()->position);
  main_dog->RegisterCarryEnd({this, [this, floor] {
                                // Dropped elsewhere, the main dog is put back on the office floor:
                                // it belongs to none of the rooms.
                                if (main_dog->territory != floor) PutIn(main_dog, floor);
                              }});
  if (m->scene_type == SceneType::Villa) main_dog->AddItemWithMask(ItemType::Wine);

  int staff = 0;
  for (int room = 0; room < Area::MAX; ++room) {
    SetUpRoom(room);
    // Counts the stored staff of open areas for the missions, including dogs that SetUpRoom skips
    // because their place is elsewhere.
    if (Data::IsAreaRegON(room)) staff += data->store_data[room].visit_parttimer.Count();
  }
  for (int id = 0; id < Data::WORKER_MAX; ++id) {
    // Both the place and the stored area must agree before a dog counts as working. Otherwise a
    // hired dog goes to the spare room, except the main dog, which has its own figure.
    const bool works = data->worker[id].place == Place::WORK_AREA && data->IsStayWorkArea(id);
    if (data->worker[id].level > 0 && id != data->main_id && !works) Join(kSpare, id);
  }
  // Must come after the Join calls above, because it takes the `pending` lists as the starting
  // arrangement.
  TakeOriginals();
  ShowRooms();

  fix_button = Owner()->Get<ButtonObject>("Background/Bg/fix_button");
  plus_button = Owner()->Get<ButtonObject>("plus_button");
  main_changer_button = Owner()->Get<ButtonObject>("main_change_button");
  // The buttons have to be fetched and initialised before SetFixEnabled, which refreshes all
  // three.
  for (const Ref<ButtonObject>& button : {fix_button, plus_button, main_changer_button}) button->Init();
  SetFixEnabled(false);
  ReportMissions(staff);
}

void FieldJobs::SetUpRoom(int room) {
  const Ref<Territory> territory = rooms[room].territory = Owner()->Get<Territory>(fmt::format("Area_{}", room));
  const bool is_open = Data::IsAreaRegON(room);
  territory->GetBg()->Child("cover")->SetActive(!is_open);
  territory->GetBg()->Child("wagon")->SetActive(is_open);
  // A closed area keeps its cover and gets no dogs, so its `pending` list stays empty.
  if (!is_open) return territory->SetDisabledTerritory();
  for (const int id : data->store_data[room].visit_parttimer) {
    if (data->worker[id].place != Place::WORK_AREA) continue;
    AddParttime(id, territory);
    Join(room, id);
  }
  SpreadOut(territory);
}

void FieldJobs::SetdogSubRoom() {
  for (const int id : rooms[kSpare].pending) {
    // Dogs that already have a figure are skipped, so a repeated call makes no doubles.
    if (!_getCharacter(CharacterType::Dog, id)) AddParttime(id, rooms[kSpare].territory);
  }
  SpreadOut(rooms[kSpare].territory);
}

void FieldJobs::TakeOriginals() {
  for (int room = 0; room < Area::MAX; ++room) {
    List<int>& stored = rooms[room].original = data->store_data[room].visit_parttimer;
    // Sorted because `pending` is kept ascending, so the same dogs give equal lists.
    std::sort(stored.begin(), stored.end());
  }
  List<int>& resting = rooms[kSpare].original = rooms[kSpare].pending;
  // Drops dogs that have a stored work area but are shown here because their place is elsewhere.
  // They stay in the spare room's `pending`, so the two lists can differ from the start.
  resting.RemoveIf([this](int id) { return data->IsStayWorkArea(id); });
  for (Room& room : rooms) room.settled = room.pending;
}

// Makes only the figure and leaves `pending` alone: SetUpRoom calls Join itself, and SetdogSubRoom
// starts from ids already listed.
Ref<Character> FieldJobs::AddParttime(int id, Ref<Territory> where) {
  const Ref<Character> figure = CharacterJobs::CreateJobs(this, id);
  PutIn(figure, where);
  figure->Dress(data->worker[id].clothes);
  figure->FieldCookingMask();
  figure->SetGraphics();
  dogs.push_back(figure);
  if (data->villa_data.visit_list.Contains(id)) NotifyHoliday(id, true);
  return figure;
}

void FieldJobs::PutIn(Ref<Character> figure, Ref<Territory> where) {
  figure->SetTerritory(where);
  figure->SetSafetyTerritory(where);
  // The figure may already be among the room's characters; OpenPlace leaves it out of the
  // comparison.
  figure->SetPosition(FieldJobsPlus::OpenPlace(*figure, where->characters));
  figure->SetStateStay(Pose::Stay_1, Dir::Down, 1);
}

void FieldJobs::SpreadOut(Ref<Territory> room) { kobalune::SpreadOut(room->characters, room->OutlineTerritory()); }

void FieldJobs::NotifyHoliday(int dog_id, bool on_holiday) {
  const Ref<Character> figure = _getCharacter(CharacterType::Dog, dog_id);
  if (!figure) return;
  // Released first in either case, so a repeated call with true doesn't add a second glass.
  // Without a figure nothing happens, and AddParttime makes up for it from the villa's visit_list.
  figure->ReleaseItem();
  if (on_holiday) figure->AddItemWithMask(ItemType::Wine);
  figure->SetGraphics();
}

void FieldJobs::ReportMissions(int staff) {
  for (int item = 0; item < MissionData::JobsValues.Count(); ++item) {
    // Every threshold reached is reported, not just the highest: with thresholds 1, 3 and 5, a
    // staff of 3 reports items 0 and 1.
    if (staff >= MissionData::JobsValues[item]) Tutorial::SetMissionAchieved(MissionCategory::Jobs, item);
  }
}

// The buttons depend on State::Running, so they are refreshed again once opening has finished.
void FieldJobs::CompletedOpen(bool /*first*/) { RefreshControls(); }

void FieldJobs::Update() {
  FieldUpdate();
  SetPositionZ();
}

void FieldJobs::SetFixEnabled(bool on) {
  awaits_confirmation = on;
  RefreshControls();
}

void FieldJobs::RefreshControls() {
  const bool shown = state == State::Running && !jobs_plus && !main_change;
  const auto show = [](Ref<ButtonObject> button, bool visible, bool usable) {
    // Three outcomes: usable, dimmed to 0.4, or hidden with 0. While a move awaits confirmation,
    // the fix button works and the plus button is dimmed; under an open screen both are hidden.
    visible&& usable ? ButtonEnabled(button) : ButtonDisabled(button, visible ? kDimmed : 0, false);
  };
  show(fix_button, shown, awaits_confirmation);
  show(plus_button, shown, !awaits_confirmation);
  show(main_changer_button, shown && ParttimeManager::GetAllWorkerCount() > 0, !awaits_confirmation);
}

bool FieldJobs::PushedPlus(Ref<ButtonObject> button) {
  button->Convex();
  // Setting jobs_plus is also what hides the office's buttons at the refresh below.
  jobs_plus = PrefabData::GetField(FieldType::JobsPlus).Instantiate<FieldJobsPlus>(Owner());
  Sound::PlaySe(SeType::Door);
  jobs_plus->InitOver(this);
  RefreshControls();
  return true;
}

bool FieldJobs::PushedMainChange() {
  main_change = PrefabData::GetField(FieldType::MainChange).Instantiate<FieldMainChange>(Owner());
  Sound::PlaySe(SeType::Door);
  main_change->InitOver(this);
  RefreshControls();
  return true;
}

// Closes whichever screen lies on top.
void FieldJobs::CancelPrompt() {
  // Each pointer is emptied before the refresh, which would otherwise still take the screen as
  // open. Close calls this with nothing on top too, so both may be null.
  DestroyOwner(std::exchange(jobs_plus, nullptr));
  DestroyOwner(std::exchange(main_change, nullptr));
  RefreshControls();
}

bool FieldJobs::IsChangingMainDog() const { return main_change && main_change->IsChanging(); }

bool FieldJobs::CloseInnerPanel() {
  if (!jobs_plus && !main_change) return false;
  // During a change of main dog the screen stays, yet the answer is still true: the request counts
  // as handled and must not close the office.
  if (!IsChangingMainDog()) CancelPrompt();
  return true;
}

void FieldJobs::Close(bool immediate) {
  // Set before CancelPrompt, whose refresh would otherwise bring the buttons back while the office
  // closes.
  state = State::Close;
  CancelPrompt();
  for (const Ref<Character>& figure : dogs) figure->touch->SetEnabled(false);
  fix_button->Owner()->SetActive(false);
  // Newcomers are released before the save, and Field::Close comes last, after everything that
  // still needs the office.
  ReleaseNewcomers();
  Data::Save();
  Sound::SetBgmNormal();
  Sound::PlayBgm(m->area, m->villa, true);
  Field::Close(immediate);
}

}  // namespace kobalune
