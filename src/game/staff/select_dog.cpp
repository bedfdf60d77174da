/*
 * Runs the first screen, where the player picks the main dog. `Init` clears what an unfinished
 * first run left behind and then sets up the room, the candidates and the prompt. `TouchDogs` and
 * `Unchoose` keep three things in step: the current dog, the frame around it and the OK button,
 * which is enabled only while a dog is chosen. `Select` leads to `Confirm`, which hires the dog,
 * saves, opens the `FieldOpening` screen and destroys this one.
 */
#include "game/staff/select_dog.h"

#include "game/characters/character_jobs_plus.h"
#include "game/data/data.h"
#include "game/data/material_data.h"
#include "game/data/prefab_data.h"
#include "game/data/sprite_character.h"
#include "game/data/sprite_clothes.h"
#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/furniture/furniture.h"
#include "game/scene/boot.h"
#include "game/scene/button_object.h"
#include "game/scene/field_opening.h"
#include "game/scene/sound.h"
#include "game/scene/territory.h"
#include "game/scene/touch_manager.h"
#include "game/ui/select.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

// The candidates have the ids 0 to 6, and the chosen id is used directly as the worker id.
constexpr int kCandidates = 7;
// The frame around the chosen dog: its place, and the sizes between which it closes in.
constexpr Vec2 kSelectPos{0, 0.14F};
constexpr Vec2 kSelectMin{0.3F, 0.37F};
constexpr Vec2 kSelectMax{0.32F, 0.39F};
constexpr float kBarkDelay = 0.2F;
// How much wider the prompt's balloon is than its words.
constexpr float kPromptMargin = 0.15F;
constexpr float kOpeningFrameSpeed = 0.6F;

// A first run that was left between the choice and the end of the opening starts afresh.
void ForgetEarlierChoice() {
  Data& data = *Data::instance;
  // The choice is saved before the opening has run, so an interrupted first run leaves a main dog
  // and a hired worker in the data. Both have to go, or the earlier dog would stay on beside the
  // new one.
  data.SetMainCharaId(-1);
  for (int id = 0; id < Data::WORKER_MAX; ++id) {
    if (data.worker[id].level > 0) data.ResetWorker(id);
  }
}

void HireAsMainDog(int id) {
  Data& data = *Data::instance;
  data.SetMainCharaId(id);
  data.SetWorkPlace(id, Place::WORK_AREA);
  data.SetLevelAndWorking(id);
  data.SetWorkerOrder(id);
  Data::Save();
}

}  // namespace

KOBALUNE_COMPONENT(SelectDog);

// Stays true through the opening as well, not just while the dogs are on show.
bool SelectDog::IsSelecting() { return instance || FieldOpening::instance; }

void SelectDog::Init(Boot& boot) {
  SpriteCharacter::Init();
  SpriteClothes::Init();
  MaterialData::Init();
  instance = this;
  UI::instance = Owner()->Get<UI>();
  Sound::PlaySe(SeType::Door);
  Sound::SetBgmNormal();

  data = Data::instance;
  tm = boot.tm;
  touch = Owner()->Get<TouchEvent>();
  touch->ClickUp.Add({this, &SelectDog::Unchoose});
  tm->RegisterScreenTouchEvent(touch);
  ForgetEarlierChoice();

  SetObject();
  // The room's frame stands still, and its balloons keep inside it.
  frame_top = Owner()->Child("Frame/frame_top");
  frame_bottom = Owner()->Child("Frame/frame_bottom");
  SetTerritory();
  ok_button = GetDefaultTerritory()->GetBg()->Get<ButtonObject>("ok_button");
  ok_button->Init();
  // Nothing is chosen yet; `TouchDogs` enables the button.
  SetOkEnabled(false);
  SetUpFurniture();
  for (int id = 0; id < kCandidates; ++id) AddCandidate(id);
  ShowPrompt();
}

void SelectDog::ShowPrompt() {
  const Ref<SpriteRenderer> balloon = Owner()->Get<SpriteRenderer>("opening_speech");
  const Ref<SpriteRenderer> words = Owner()->Get<SpriteRenderer>("opening_speech/text");
  words->sprite = SpriteCommon::GetOpeningText(Data::instance->lang);
  // The width follows the words of the current language. With words 1.0 wide the balloon becomes
  // 1.15; it moves left by 0.575 and the words right by the same, so the text stays centred
  // whatever its length.
  balloon->size.x = words->sprite.Size().x + kPromptMargin;
  balloon->Owner()->position.x = -balloon->size.x / 2;
  words->Owner()->position.x = balloon->size.x / 2;
}

void SelectDog::Update() {
  FieldUpdate();
  BackKey();
}

void SelectDog::TouchDogs(Ref<CharacterJobsPlus> character) {
  // Compared before `Unchoose`, which clears `current_dog`. A second touch on the same dog
  // therefore cancels the choice instead of renewing it.
  const bool again = character == current_dog;
  if (current_dog) current_dog->RemoveSpeech();
  Unchoose();
  if (again) return Sound::PlaySe(SeType::Cancel);

  Sound::PlaySe(kBarkDelay, {SeType::Character_Touch, SeType::Dog});
  current_dog = character;
  character->SetGreetingSpeech(false);
  SetOkEnabled(true);
  // The full name is needed because inside this class `Select` means the method.
  const auto frame = kobalune::Select::CreateDogSelect(character->Owner(), kSelectPos, kSelectMin, kSelectMax);
  frame->SetOrderInLayer(last_order_in_layer - 1);
  select = frame->Owner();
}

void SelectDog::Unchoose() {
  SetOkEnabled(false);
  // The member is emptied in the same step, so a later call does not destroy the same frame again.
  Destroy(std::exchange(select, nullptr));
  current_dog = nullptr;
}

void SelectDog::OnBackKey() {
  // With a dog chosen, the back key only takes the choice back; leaving the screen takes another
  // press.
  if (instance && instance->current_dog) return instance->Unchoose();
  OnBackGround();
}

void SelectDog::Select() {
  if (instance && instance->current_dog) instance->Confirm();
}

void SelectDog::Confirm() {
  // Read first, since the figures are removed next.
  const int chosen = current_dog->id;
  for (int id = kCandidates - 1; id >= 0; --id) RemoveCharacter(id);
  for (const Ref<Furniture>& piece : furniture_set) piece->SetRegionEnabled(false);
  HireAsMainDog(chosen);

  // Loaded under this screen's parent, not under the screen itself, so it survives the `Destroy`
  // at the end. It is also given this screen in `Init`, which therefore has to run before that.
  const Ref<FieldOpening> opening = Utils::Load<FieldOpening>("Prefab/Field/FieldOpening", Owner()->Parent());
  opening->SetFrameSpeed(kOpeningFrameSpeed);
  opening->Init(this);
  instance = nullptr;
  Owner()->Destroy();
}

}  // namespace kobalune
