/*
 * Runs a dig game from the start button to the last tap. StartDig deals a layout to the panels,
 * and messages then bring in the dog, show the start text and open the cells. Each opened panel
 * comes back through Report, which pays out, counts the taps and either opens the next cells or
 * starts Finished. `state` decides which reports and back key presses count.
 */
#include "game/minigames/dig_manager.h"

#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/minigames/dig_panel.h"
#include "game/scene/button_object.h"
#include "game/scene/field.h"
#include "game/scene/sound.h"
#include "game/scene/touch_event.h"
#include "game/services/ad_manager.h"
#include "game/staff/item.h"
#include "game/ui/button_handlers.h"
#include "game/ui/help_manager.h"

namespace kobalune {
namespace {

constexpr int kCoinsOfACell = 30;
constexpr float kSayingSeconds = 3;
constexpr float kDisabledAlpha = 0.4F;

// Handlers receive only the button, so they reach the game through dig_instance.
bool PushedDigStart(Ref<ButtonObject> button) {
  button->Convex();
  DigManager::dig_instance->StartDig();
  return true;
}

bool PushedGetBone(Ref<ButtonObject> /*button*/) {
  DigManager::dig_instance->GetBone();
  return true;
}

const ButtonHandlers kHandlers = {{ButtonType::DigStart, PushedDigStart}, {ButtonType::DigGetBone, PushedGetBone}};

}  // namespace

KOBALUNE_COMPONENT(DigManager);

void DigManager::ResultBone::Declare(Fields& fields) {
  fields("root", root);
  fields("bones", bones);
  fields("max", max);
}

void DigManager::Declare(Fields& fields) {
  MiniGame::Declare(fields);
  fields("result_anim", result_anim);
  fields("b_result_ok", b_result_ok);
  fields("stamps", stamps);
  fields("result_bones", result_bones);
}

void DigManager::OnMessage(Message& message) {
  message.Handle("DiggingDog", this, &DigManager::DiggingDog);
  message.Handle("DigStartText", this, &DigManager::DigStartText);
  message.Handle("OnCompleteStarted", this, &DigManager::OpenNextCells);
}

void DigManager::OnCreate() {
  dig_instance = this;
  SetUp(SceneType::Dig, Loading::Scene::Dig);
  SetTerritory();
  panels = Owner()->Gather<DigPanel>();
  // Stays disabled until ShowResult has counted out the bones.
  Field::ButtonDisabled(b_result_ok, kDisabledAlpha, false);
  AdManager::LoadVideo();
}

void DigManager::Update() {
  SetOrderInLayer();
  BackKey();
}

void DigManager::StartDig() {
  guided = data->dig_data.play_count < 1;
  const DigLayout layout = guided ? DigLayout::First() : DigLayout::Draw();
  // Panels are matched to cells by index, so they have to be gathered row by row and number at
  // least kCells.
  for (int cell = 0; cell < DigLayout::kCells; ++cell) panels[cell]->type = layout.contents[cell];
  state = State::Play;
  HideMenu();
  Owner()->Get<ClipPlayer>()->Play("DigStart");
  Sound::SetBgmSmall();
  Sound::PlaySe(SeType::Whistle_1);
}

// Creates main_dog, which Say and MarkFound use, so it has to run before any cell is reported.
void DigManager::DiggingDog() {
  main_dog = CreateDog(data->main_id);
  main_dog->AddItem(ItemType::Shovel)->FieldMask(MaskMode::None, MaterialType::CharacterNoLighting, Layer::Field);
  main_dog->CustomMask(MaskMode::None, MaterialType::CharacterNoLighting, Layer::Field);
  main_dog->touch->Owner()->layer = Layer::SubContents;
  main_dog->SetPurposePos(Purpose::AnonymousEnter);
  main_dog->SetPurpose(Purpose::AnonymousExit);
  Say(SpeechPattern::LETS_GET_STARTED);
  Sound::SetBgmNormal();
  Sound::PlayBgm(BgmType::Dig, true);
}

void DigManager::Say(SpeechPattern saying) {
  main_dog->SetDesignedSpeech(saying, kSayingSeconds);
  main_dog->SetSpeechMask(Layer::UI);
}

void DigManager::DigStartText() {
  Sound::PlaySe(SeType::Trash);
  Utils::Load("Prefab/Dig/text_start", Owner())->Child("label/tutorial_text")->SetActive(guided);
}

// In the first dig only the next cell of its order can be dug.
void DigManager::OpenNextCells() {
  AcceptTouches();
  // The taps already spent index the order: with 10 left it points at cell 6, with 7 left at cell
  // 10. This works because the first layout holds no spare tap that would move the count back.
  if (guided) return panels[DigLayout::kFirstDigOrder[BASE_TAP - remind_tap]]->SetFinger();
  for (const Ref<DigPanel>& cell : panels) cell->SetTouchable(!cell->dug);
}

void DigManager::Report(DigPanel& cell) {
  if (state != State::Play) return;
  if (cell.type == DigType::Recover) {
    Sound::PlaySe(SeType::Crepe);
    // A spare tap costs nothing and adds one, up to the full ten: 7 becomes 8, but 10 stays 10.
    // The other cells are still open to touch, so returning here is enough.
    return SetTapsLeft(std::min(remind_tap + 1, BASE_TAP));
  }
  if (cell.type == DigType::Coin) {
    data->AddCoins(kCoinsOfACell);
    Data::Save();
    FlyCoins(kCoinsOfACell, cell.Owner()->WorldPosition());
  }
  // Also the test for a bone: None is -1 and Coin comes after the three sets, so with one row per
  // set neither has an index here.
  if (result_bones.HasIndex(cell.type)) MarkFound(result_bones[cell.type]);
  SetTapsLeft(remind_tap - 1);
  // The cast gives both branches the type void, as the conditional operator needs.
  remind_tap > 0 ? OpenNextCells() : static_cast<void>(StartRoutine(Finished()));
}

// The stamps go out from the left.
void DigManager::SetTapsLeft(int taps) {
  remind_tap = taps;
  for (int place = 0; place < BASE_TAP; ++place) {
    // With 7 taps left, places 0 to 2 are spent and 3 to 9 are still lit.
    const Sprite look = SpriteCommon::GetDigStamp(place >= BASE_TAP - taps ? 1 : 0);
    // Stores the new look and compares it with the old, so only stamps that changed pop.
    if (std::exchange(stamps[place]->sprite, look) != look) stamps[place]->Owner()->Get<ClipPlayer>()->Play("PopIn");
  }
}

void DigManager::MarkFound(ResultBone& row) {
  // `count` is also the next free mark. A layout has three cells of each kind and a cell reports
  // once during play, so it stays within the array.
  row.bones[row.count++]->SetActive(true);
  Sound::PlaySe(SeType::Gift);
  // Pay is zero until the third bone, so this sounds only when a set is completed.
  if (row.Pay() > 0) Sound::PlaySe(SeType::Dog);
  main_dog->SetMakeoverSpeech();
  main_dog->SetSpeechMask(Layer::UI);
}

void DigManager::PushBackKey() {
  // A press that closes a help balloon does nothing more, and presses during loading are ignored.
  // State::Finish matches none of the cases below, so the show and the collection cannot be
  // interrupted.
  if (HelpManager::CloseBalloon() || Loading::state != Loading::State::None) return;
  if (state == State::Stop) return Leave();
  if (state == State::Play) return OnBackGround();
  if (state == State::Result) GetBone();
}

}  // namespace kobalune
