/*
 * Extends the status panel with a dog's job switches, travel button and harvest baskets. Init
 * copies the dog's stored jobs into work_button; ToggleJob changes only that copy, and ConfirmJobs
 * writes it back and saves. The confirm button is lit while copy and data differ. Locked jobs have
 * a padlock, which answers a tap with a speech bubble and opens when the dog reaches the job's
 * level.
 */
#include "game/ui/staff_panel.h"

#include "game/data/data.h"
#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/scene/button_object.h"
#include "game/staff/parttime_manager.h"
#include "game/ui/lock.h"

namespace kobalune {
namespace {

constexpr float kUnselectedMarkAlpha = 0.6F;
constexpr Color kIgnoreFixColor{1, 1, 1, 0.5F};
constexpr Vec2 kLockPos{0.07F, -0.05F};
constexpr float kSpeechSeconds = 2.5F;

// The level at which a dog learns a job.
constexpr int LevelOf(SkillType job) { return ToInt(job) + 1; }

}  // namespace

KOBALUNE_COMPONENT(StaffPanel);

void StaffPanel::Declare(Fields& fields) {
  StatusPanel::Declare(fields);
  fields("switches", switches);
  fields("fix_button", fix_button);
  fields("holiday_button", holiday_button);
}

void StaffPanel::Init(Ref<Manager> m, int shown_dog) {
  StatusPanel::Init(m, shown_dog);
  const Data& data = *Data::instance;
  work_button = data.worker[dog_id].working;
  for (const SkillType job : EnumValues<SkillType>()) {
    ShowJob(job);
    // Only a job at ROCK gets a lock, so locks[job] may be used only while the job has that state.
    if (work_button[job] == Working::ROCK) locks[job] = Lock::Create(switches[job]->Owner(), kLockPos, LockType::Work);
  }
  SetFixButton();
  ShowBaskets();

  const bool may_travel = data.villa_data.reg != 0 && ParttimeManager::GetWorkerArea(dog_id) >= 0;
  holiday_button->Owner()->SetActive(may_travel);
  // A dog already in the villa area has its button held down.
  if (may_travel && data.worker[dog_id].place == Place::VILLA_AREA) holiday_button->SetKeepDepression();
}

void StaffPanel::ShowJob(SkillType job) {
  const bool selected = work_button[job] == Working::SELECTED;
  switches[job]->SetFace(selected ? "butter" : "cream");
  switches[job]->SetMarkColor(Color().WithAlpha(selected ? 1 : kUnselectedMarkAlpha));
}

bool StaffPanel::ToggleJob(SkillType job) {
  Working& choice = work_button[job];
  if (choice == Working::ROCK) {
    locks[job]->Deny();
    SetUnLockSpeech(job);
    return false;
  }
  choice = choice == Working::SELECTED ? Working::UN_SELECTED : Working::SELECTED;
  ShowJob(job);
  SetFixButton();
  return true;
}

void StaffPanel::ConfirmJobs() {
  const int area = ParttimeManager::GetWorkerArea(dog_id);
  // The dog's current work is ended before its new jobs are stored; a negative area means there is
  // none to end.
  if (area >= 0) ParttimeManager::EndWork(area, dog_id);
  Data::instance->SetWorkingAll(dog_id, work_button[SkillType::COOKING], work_button[SkillType::FLYERS],
                                work_button[SkillType::HARVEST]);
  Data::Save();
  // Copy and data now agree, so this dims the button.
  SetFixButton();
}

void StaffPanel::SetFixButton() {
  // Compares whole choices, so toggling a job twice dims the button again.
  const bool changed = work_button != Data::instance->worker[dog_id].working;
  fix_button->SetEnabled(changed);
  fix_button->SetButtonColor(changed ? Color() : kIgnoreFixColor);
  fix_button->SetMarkColor(changed ? Color() : kIgnoreFixColor);
}

void StaffPanel::SetUnLockSpeech(SkillType job) {
  Destroy(current_speech);
  current_speech = Utils::Load("Prefab/UI/un_lock_speech", switches[job]->Owner());
  for (int star = 0; star < CharacterData::LEVEL_MAX; ++star) {
    // A job with the value 1 is learned at level 2, so stars 0 and 1 are lit and the rest are not.
    current_speech->Get<SpriteRenderer>("star_" + std::to_string(star))->sprite =
        SpriteCommon::GetUiLevelStar(star < LevelOf(job));
  }
  speech_timer = Utils::RunRoutine(this, RemoveSpeechLater(), speech_timer);
}

Routine StaffPanel::RemoveSpeechLater() {
  co_await WaitSeconds{kSpeechSeconds};
  Destroy(current_speech);
}

void StaffPanel::SetLevelUpDog() {
  StatusPanel::SetLevelUpDog();
  for (const SkillType job : EnumValues<SkillType>()) {
    // The match is exact: reaching level 2 opens only the job with the value 1. The new level must
    // be in the data before this runs, and a level passed over would leave its job locked.
    if (work_button[job] != Working::ROCK || LevelOf(job) != Data::instance->worker[dog_id].level) continue;
    work_button[job] = Working::SELECTED;
    locks[job]->Unlock();
    ShowJob(job);
  }
}

void StaffPanel::ShowBaskets() {
  int basket = 0;
  for (const FoodType food : Data::instance->worker[dog_id].harvest) {
    // Baskets are numbered from 0 in harvest order, so the panel needs one for each entry; NONE
    // clears the picture.
    Owner()->Get<SpriteRenderer>("Basket/basket_" + std::to_string(basket++) + "/food")->sprite =
        food == FoodType::NONE ? Sprite() : SpriteCommon::GetFoodUI(food);
  }
}

}  // namespace kobalune
