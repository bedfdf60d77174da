/*
 * Plays a short scripted scene on the dog's field screen and then leaves for the first wagon
 * scene. Init builds the screen with an undressed dog and Post sends it in. CompletedOpen starts
 * the Perform routine, which runs GiveHat, SayFarewell and Depart with fixed pauses between them.
 * Progress is saved twice, once with the hat and once on departure.
 */
#include "game/scene/field_opening.h"

#include "game/characters/character.h"
#include "game/characters/speech.h"
#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/scene/loading.h"
#include "game/scene/sound.h"
#include "game/scene/touch_event.h"

namespace kobalune {
namespace {

// The seconds before each step of the show.
constexpr float kBeforeHat = 0.5F;
constexpr float kBeforeFarewell = 0.5F;
constexpr float kBeforeWalk = 2;
constexpr float kBeforeDeparture = 3;
constexpr float kBeforeTiles = 0.3F;

constexpr int kCooksHat = 0;
constexpr Vec2 kHaloPos{0, 0.26F};
constexpr int kOverHalo = 2004;
// In the close-up a balloon would otherwise not fit into the window.
constexpr float kBalloonScale = 0.58F;
constexpr Vec2 kBalloonPos{0.09F, 0.3F};

}  // namespace

KOBALUNE_COMPONENT(FieldOpening);

void FieldOpening::Init(Ref<Manager> host) {
  instance = this;
  // Emptied before GiveHat runs, so the hat is put on a bare head.
  Data::instance->SetClothes(Data::instance->main_id, {});
  Field::Init(host);
  main_dog->touch->SetEnabled(false);
  main_dog->FieldCookingMask();
  main_dog->SetStateStay(Pose::Stay_1, Dir::Down, -1);
  main_dog->SetGraphics();
  Sound::PlayBgm(BgmType::Field_0, true);
  Sound::SetBgmNormal();
  Post();
  Sound::PlaySe(SeType::FieldOpen);
}

void FieldOpening::Post() { main_dog->SetPurposePos(Purpose::AnonymousEnter); }
void FieldOpening::CompletedOpen(bool /*first*/) { StartRoutine(Perform()); }
Ref<Territory> FieldOpening::GetDefaultTerritory() { return GetTerritory(TerritoryType::Background); }

// Counted from the opened screen, the hat comes at 0.5 s, the farewell at 1 s, the walk at 3 s and
// the departure at 6 s. The halo thus shines for 2.5 s.
Routine FieldOpening::Perform() {
  co_await WaitSeconds{kBeforeHat};
  const Ref<Object> halo = GiveHat();
  co_await WaitSeconds{kBeforeFarewell};
  SayFarewell();
  co_await WaitSeconds{kBeforeWalk};
  main_dog->SetPurpose(Purpose::AnonymousExit);
  Destroy(halo);
  co_await WaitSeconds{kBeforeDeparture};
  Depart();
}

// Gives the halo that shines around it.
Ref<Object> FieldOpening::GiveHat() {
  const Ref<Object> halo = Utils::Load("Prefab/Common/halo", main_dog->Owner());
  halo->position = kHaloPos;
  main_dog->AddClothesHead(kCooksHat);
  // Init masked and drew the dog before it wore a hat, so both are done again now.
  main_dog->FieldCookingMask();
  main_dog->SetPose(Pose::Stay_3);
  main_dog->SetGraphics();
  Sound::PlaySe(SeType::Plus);
  // The calls above dress the figure on screen; this one records the hat in the data that is saved
  // next.
  Data::instance->SetClothesHead(main_dog->id, kCooksHat);
  Data::Save();
  return halo;
}

void FieldOpening::SayFarewell() {
  main_dog->SetDepartureSpeech({});
  const Ref<Speech> balloon = main_dog->speech;
  balloon->Owner()->position = kBalloonPos;
  balloon->Owner()->scale = {kBalloonScale, kBalloonScale};
  RemoveSpeech(balloon);  // from those that this screen keeps in order
  balloon->SetOrderInLayer(kOverHalo);
}

// The special staff join here, in the same save that ends the first run.
void FieldOpening::Depart() {
  for (const int id : Character::SpecialParttimerIdList) {
    Data::instance->SetWorkerOrder(id);
    Data::instance->SetLevelAndWorking(id);
  }
  Data::instance->SetOpening();
  Data::Save();
  Close(false);
  Sound::PlayBgm(BgmType::Loading, false);
  Sound::ResetSetting();
  // The tiles begin to cover the screen 0.3 s after this call.
  Loading::Next(Loading::Scene::Wagon, Area::COUNTRYSIDE, kBeforeTiles);
}

}  // namespace kobalune
