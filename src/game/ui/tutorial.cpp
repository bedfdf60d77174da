/*
 * Leads the player through the tutorial missions and reports later ones, doing at most one thing
 * per update: the current lesson, then the shop opening, then queued reports, then the tap on the
 * main dog, then dressing. A lesson goes from New through Waiting to Announced, and once its
 * mission is achieved the celebration's callback picks the next. Mission screens are opened with
 * touches occupied, and ClosedMissionScreen gives the touches back.
 */
#include "game/ui/tutorial.h"

#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/furniture/furniture_controller.h"
#include "game/scene/field.h"
#include "game/scene/loading.h"
#include "game/scene/sound.h"
#include "game/scene/touch_manager.h"
#include "game/ui/tutorial_guide.h"
#include "game/ui/tutorial_view.h"
#include "game/ui/ui.h"
#include "game/ui/ui_mission.h"
#include "game/ui/ui_stats.h"

namespace kobalune {
namespace {

constexpr float kAnnounceSeconds = 0.5F;
constexpr float kShopOpeningSeconds = 1;
constexpr float kFarewellSeconds = 2;
constexpr float kFarewellFrameSpeed = 0.5F;
constexpr float kGreetingSeconds = 2;
constexpr MissionSet kLastLesson{MissionCategory::Lifework, 2};

// Each lesson of the last category is taught by letting a need run out.
void EmptyNeedFor(MissionSet lesson) {
  constexpr Array<WorkerStatus, 3> kNeeds = {WorkerStatus::HUNGER, WorkerStatus::CLEANLINESS,
                                             WorkerStatus::SLEEPLINESS};
  if (lesson.category_id != MissionCategory::Lifework) return;
  // The item picks the need: 0 empties HUNGER, 1 CLEANLINESS and 2 SLEEPLINESS.
  Data::instance->AddCharacterStatus(Data::instance->main_id, kNeeds[lesson.item_id], -CharacterData::BASE_STATUS);
}

}  // namespace

KOBALUNE_COMPONENT(Tutorial);

void Tutorial::Declare(Fields& fields) { fields("debug", debug); }

void Tutorial::Init(Ref<Manager> m) {
  instance = m->Owner()->Get<Tutorial>();
  // A Tutorial already on the manager's object is reused, with its debug field. The instance must
  // be set before PickNextLesson, because IsAchieved answers false without one.
  if (!instance) instance = m->Owner()->Add<Tutorial>();
  instance->m = m;
  if (!instance->guide) instance->guide = m->Owner()->Add<TutorialGuide>();
  instance->PickNextLesson();
}

void Tutorial::PickNextLesson() {
  stage = Stage::New;
  for (const MissionCategory category : EnumValues<MissionCategory>()) {
    // The loop runs on the member itself, so returning leaves lesson at the first tutorial mission
    // not yet achieved. If all are done, it is cleared below.
    for (lesson = {category, 0}; lesson.IsTutorial() && lesson.item_id < MissionData::ItemMax[category];
         ++lesson.item_id) {
      if (!IsAchieved(lesson)) return;
    }
  }
  lesson = {};
}

void Tutorial::Update() {
  if (debug || leaving || !m || !Manager::IsRunning() || Manager::IsWagonAppearance()) return;
  if (UIMission::IsOpen() || UIStats::IsOpen() || FurnitureController::IsMakeover() || UI::IsReview()) return;
  if (Loading::state != Loading::State::None) return;
  if (lesson) return StepLesson();
  if (shop_opening_due) return EventShopOpening();
  if (!achieved_mission.empty()) return ShowNextReport();
  if (Data::instance->tap_dog == 0) return OperationAfterTutorial();
  guide->TeachDressing();
}

void Tutorial::StepLesson() {
  // Tested before the stage, so a mission achieved ahead of its announcement is celebrated without
  // one.
  if (IsAchieved(lesson)) return CelebrateLesson();
  if (stage == Stage::Announced) return guide->Teach(lesson);
  if (stage == Stage::New) {
    stage = Stage::Waiting;
    elapsed_time = 0;
    return EmptyNeedFor(lesson);
  }
  elapsed_time += Time::kDelta;
  if (elapsed_time >= kAnnounceSeconds) Announce();
}

void Tutorial::Announce() {
  stage = Stage::Announced;
  m->tm->SetMode(TouchManager::OccupiedMode);
  UIMission::Pickup(m, lesson, {this, &Tutorial::ClosedMissionScreen});
}

void Tutorial::CelebrateLesson() {
  // These lessons wait for an open field to close, while the others are celebrated over it.
  if (lesson.category_id == MissionCategory::Lifework && UI::GetField()) return;
  m->tm->SetMode(TouchManager::OccupiedMode);
  TutorialView::Hide();
  guide->RemoveFinger();
  UIMission::Completed(m, lesson, {this, &Tutorial::FinishLesson});
}

// Reports wait until the tutorial is over and no screen is open.
void Tutorial::ShowNextReport() {
  if (UI::GetField()) return;
  const MissionSet done = achieved_mission.front();
  // Taken off the queue before its screen opens, so that it is reported only once.
  achieved_mission.RemoveAt(0);
  m->tm->SetMode(TouchManager::OccupiedMode);
  UIMission::Completed(m, done, {this, &Tutorial::ClosedMissionScreen});
}

void Tutorial::ClosedMissionScreen(MissionSet mission) {
  // A field may still be open beneath the mission screen, and then the touches go to it.
  m->tm->SetMode(UI::GetField() ? TouchManager::SubMode : TouchManager::MainMode);
  if (mission.IsTutorial()) TutorialView::Show(mission);
  // Only sets a flag. Update opens the shop screen later, when no field is in the way.
  if (GetUnlockController(mission).Contains(ControllerType::Shop)) shop_opening_due = true;
}

void Tutorial::EventShopOpening() {
  if (UI::GetField()) return;
  elapsed_time += Time::kDelta;
  if (elapsed_time < kShopOpeningSeconds) return;
  shop_opening_due = false;
  Sound::PlaySe(SeType::Chime);
  UI::OpenField(FieldType::ShopOpening);
  m->tm->SetMode(TouchManager::OccupiedMode);
}

void Tutorial::FinishLesson(MissionSet mission) {
  if (mission.category_id == MissionCategory::SalesCrepe) guide->SetKitchenLocked(false);
  // This moves lesson on, so the test for the last lesson below uses the parameter, which still
  // names the finished one.
  PickNextLesson();
  EmptyNeedFor(lesson);
  // Leaves before touches could be given back, as the farewell keeps them occupied.
  if (mission == kLastLesson) return ExitFinishedTutorial();
  // With the rest of the tutorial skipped, no announcement comes to give the touches back.
  if (!lesson) ClosedMissionScreen({});
}

// Until the player has once tapped the main dog, the finger points at it.
void Tutorial::OperationAfterTutorial() {
  if (UI::GetField()) return guide->RemoveFinger();
  // The main dog's status bar being open is the sign that the dog was tapped. The tap is then
  // saved, which ends this step for good.
  if (UI::CurrentUIBottomContents() != BottomType::MainStatus) return guide->PointAtMainDog();
  guide->RemoveFinger();
  Data::instance->SetTapDog();
  Data::Save();
  m->main_dog->SetDesignedSpeech(SpeechPattern::CHANGED, kGreetingSeconds);
}

void Tutorial::ExitFinishedTutorial() {
  // Stops Update from starting anything else during the farewell.
  leaving = true;
  Manager::Pause();
  UI::DisableUIBottomContents();
  m->tm->SetMode(TouchManager::OccupiedMode);
  StartRoutine(OpenFarewell(Utils::Load("Prefab/Common/bg_filter", UI::instance->Owner())));
}

Routine Tutorial::OpenFarewell(Ref<Object> dimmer) {
  co_await WaitSeconds{kFarewellSeconds};
  Destroy(dimmer);
  UI::OpenField(FieldType::Tutorial, kFarewellFrameSpeed);
  m->tm->SetMode(TouchManager::Ignore);
}

}  // namespace kobalune
