/*
 * Carries out the two orders of the staffing screen: confirming the pending moves, and hiring the
 * dog picked among the candidates. FixParttimer brings the scene into line, then writes the stored
 * lists and saves. FixAddParttimer stores a new dog at once, in the first area with a vacancy or
 * else in the spare room. Dogs brought into the scene are marked as preparing and gathered in
 * `newcomers`, until ReleaseNewcomers lifts the mark and hands out work.
 */
#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/furniture/villa_manager.h"
#include "game/scene/sound.h"
#include "game/scene/territory.h"
#include "game/staff/field_jobs.h"
#include "game/staff/field_jobs_plus.h"
#include "game/staff/parttime_manager.h"
#include "game/ui/smoke.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

constexpr int kRefill = 100;
constexpr float kSmokeSeconds = 1.5F;
constexpr float kBeforeGreeting = 3;

// The first open area with a free place; `Area::NONE` when all are full.
int FirstVacancy() {
  for (int area = 0; area < Area::MAX; ++area) {
    // Counts the stored staff, so places that pending moves fill or free make no difference.
    const int staff = Data::instance->store_data[area].visit_parttimer.Count();
    if (Data::IsAreaRegON(area) && staff < Data::GetParttimerMax(area)) return area;
  }
  return Area::NONE;
}

Routine ShowNote(Ref<Character> figure) {
  co_await WaitSeconds{kBeforeGreeting};
  if (figure) figure->SetGreetingSpeech(false);
}

}  // namespace

// Takes a dog out of area work: it goes to the villa if `reg` is set, and otherwise has no place
// at all.
void FieldJobs::Park(int id) {
  Data& saved = *Data::instance;
  const bool has_villa = saved.villa_data.reg != 0;
  saved.SetWorkPlace(id, has_villa ? Place::VILLA_AREA : Place::NONE);
  saved.SetState(id, StaffState::NONE);
  if (has_villa) saved.AddVillaVisitList(id);
}

bool FieldJobs::FixParttimer() {
  if (!AllFit()) return false;
  // Has to run before StoreArrangement, which rewrites the work places and the villa list.
  // SyncScene reads both to tell who is already in the scene.
  SyncScene();
  StoreArrangement();
  ParttimeManager::ComparisonVisitAndKitchen();
  Data::Save();
  SetFixEnabled(false);
  TakeOriginals();
  ShowRooms();
  main_dog->SetDesignedSpeech(SpeechPattern::CHANGED, -1);
  return true;
}

// Brings in the dogs that now belong to the scene, and takes out those that no longer do.
void FieldJobs::SyncScene() {
  const List<int>& here = rooms[SceneRoom()].pending;
  for (const int id : here) {
    const bool present = SceneRoom() == kSpare
                             ? data->villa_data.visit_list.Contains(id)
                             : rooms[SceneRoom()].original.Contains(id) && data->worker[id].place == Place::WORK_AREA;
    if (!present) AddCurrentParttimer(id);
  }
  // Walks a copy, as removing a character may alter `m->dogs`. Figures other than dogs are left
  // alone.
  for (const Ref<Character>& dog : m->dogs.Copy()) {
    if (dog && dog->type == CharacterType::Dog && !here.Contains(dog->id)) m->RemoveCharacter(dog->id);
  }
}

void FieldJobs::StoreArrangement() {
  Array<List<int>, Area::MAX> lists;
  for (int room = 0; room < Area::MAX; ++room) {
    lists[room] = rooms[room].pending;
    for (const int id : lists[room]) {
      // A dog that stays where it worked keeps its state; only one that moved starts again from
      // NONE.
      const bool moved = !rooms[room].original.Contains(id) || data->worker[id].place != Place::WORK_AREA;
      if (moved) data->SetState(id, StaffState::NONE);
      data->SetWorkPlace(id, Place::WORK_AREA);
    }
  }
  data->SaveParttimer(lists);
  // Emptied first, because Park puts the spare dogs back on this list one by one.
  data->ClearVillaVisitList();
  for (const int id : rooms[kSpare].pending) Park(id);
}

void FieldJobs::AddCurrentParttimer(int id) {
  const Ref<VillaManager> holiday_home = m.As<VillaManager>();
  data->SetWorkPlace(id, holiday_home ? Place::VILLA_AREA : Place::WORK_AREA);
  data->SetState(id, StaffState::NONE);
  data->AddCharacterMotivation(id, kRefill);
  data->SetPreparing(id, true);
  // Off the waiting list, so that ReleaseNewcomers does not bring the dog in a second time.
  add_parttimers.Remove(id);
  if (holiday_home) return newcomers.push_back(holiday_home->VillaInDogs(id));

  // Clears a figure that already has this id, so that the dog does not appear twice.
  m->RemoveCharacter(id);
  const Ref<Character> dog = m->_addCharacter(CharacterType::Dog, id, Purpose::CateringArrive);
  dog->Dress(data->worker[id].clothes);
  dog->SetPurpose(Purpose::Wagon);
  m->dogs.push_back(dog);
  newcomers.push_back(dog);
}

void FieldJobs::FixAddParttimer() {
  const int id = jobs_plus ? jobs_plus->ChosenId() : -1;
  if (id < 0) return;
  // Read before the records change, since the hire itself could alter the price.
  const int price = FieldJobsPlus::NextPrice();
  data->SetWorkerOrder(id);
  data->SetLevelAndWorking(id);
  for (const WorkerStatus need : EnumValues<WorkerStatus>()) data->AddCharacterStatus(id, need, kRefill);

  const int vacancy = FirstVacancy();
  const int room = vacancy == Area::NONE ? kSpare : vacancy;
  room == kSpare ? HireIntoSpareRoom(id) : HireIntoArea(id, room);
  // The new dog is no move that awaits confirmation.
  Join(room, id);
  // With the id added to all three lists, HasMoves answers as before: {2} against {2} becomes {2,
  // 6} against {2, 6}.
  Insert(rooms[room].original, id);
  Insert(rooms[room].settled, id);
  if (room == SceneRoom()) add_parttimers.push_back(id);

  data->AddCoins(-price);
  UI::AddCoinUI(-price);
  Data::Save();
  ShowRooms();
  CancelPrompt();
  const auto hired = [](const WorkerData& dog) { return dog.level > 0; };
  // One dog is left out of the count: with five above level 0, four are reported.
  ReportMissions(static_cast<int>(std::count_if(data->worker.begin(), data->worker.end(), hired)) - 1);
}

// Only the new dog is stored; moves that are not confirmed stay pending.
void FieldJobs::HireIntoArea(int id, int room) {
  Array<List<int>, Area::MAX> lists;
  for (int each = 0; each < Area::MAX; ++each) lists[each] = data->store_data[each].visit_parttimer;
  lists[room].push_back(id);
  data->SaveParttimer(lists);
  data->SetPreparing(id, true);

  const Ref<Character> figure = AddParttime(id, Owner()->Get<Territory>(fmt::format("AreaAdd_{}", room)));
  figure->SetPurposePos(Purpose::AnonymousEnter, room);
  figure->SetPurpose(Purpose::AnonymousExit, room);
  StartRoutine(ShowNote(figure));
}

void FieldJobs::HireIntoSpareRoom(int id) {
  Park(id);
  Smoke::CreateInFrame(this, AddParttime(id, rooms[kSpare].territory)->Owner(), {}, kSmokeSeconds);
  Sound::PlaySe(SeType::Smoke);
}

// The new hires enter the scene, and everybody is handed back to the scheduler.
void FieldJobs::ReleaseNewcomers() {
  // AddCurrentParttimer takes ids off this list, hence the copy. Dogs that do not belong to the
  // room of this scene are passed over.
  for (const int id : add_parttimers.Copy()) {
    if (rooms[SceneRoom()].original.Contains(id)) AddCurrentParttimer(id);
  }
  for (int id = 0; id < Data::WORKER_MAX; ++id) data->SetPreparing(id, false);
  for (const Ref<Character>& dog : newcomers) {
    // Skips dogs that are gone or already have something to do.
    if (!dog || dog->Record().state != StaffState::NONE || dog->GetPurpose() != Purpose::None) continue;
    // The villa has no work to hand out, so its newcomers are only noted.
    if (SceneRoom() == kSpare) {
      Utils::Log("別荘の仕事割り当て");
    } else {
      dog->ResetParttimerAction(dog->id);
    }
  }
}

}  // namespace kobalune
