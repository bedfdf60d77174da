/*
 * Runs the life that the mission displays share. Begin takes the single place in `instance`,
 * Unfold starts the opening clip, and Update moves the state on when a clip has ended. Close plays
 * the same clip backwards and reports to the callback at once, while OnClosed waits for the clip's
 * end.
 */
#include "game/ui/ui_mission.h"
#include "game/ui/help_manager.h"

#include "game/characters/character_ui.h"
#include "game/characters/speech.h"
#include "game/data/data.h"
#include "game/scene/button_object.h"
#include "game/scene/sound.h"
#include "game/ui/character_area.h"

namespace kobalune {
namespace {

constexpr int kPortraitOrder = 16000;
constexpr int kPortraitOrders = 100;
constexpr int kBalloonOrder = 20000;
constexpr float kBalloonX = -0.1F;

}  // namespace

bool UIMission::IsOccupying() {
  // Relies on the order of State: Show, Open and Running come before Close.
  return instance && instance->type != Type::Condition && instance->state < State::Close;
}

void UIMission::Begin(Ref<Manager> manager, Type kind) {
  DestroyOwner(instance);
  // The former display's routines have to stop before `instance` is overwritten, which is the way
  // to reach it here.
  if (instance) instance->StopAllRoutines();
  instance = this;
  m = manager;
  type = kind;
  anim = Owner()->Get<ClipPlayer>();
  const Ref<Object> button = Owner()->Find("card/outline_bottom/close_button");
  // A display without this button leaves close_button empty, which is why Close tests it.
  if (!button) return;
  close_button = button->Get<ButtonObject>();
  close_button->Init();
  close_button->SetEnabled(false);
}

void UIMission::Unfold(std::string clip) {
  opening_clip = std::move(clip);
  anim->Play(opening_clip);
  state = State::Open;
}

void UIMission::Update() {
  // A display that has been replaced must not move its state on or call its hooks.
  if (instance != this || anim->IsPlaying()) return;
  if (state == State::Open) {
    state = State::Running;
    OnOpened();
  } else if (state == State::Close) {
    state = State::Hide;
    OnClosed();
  }
}

void UIMission::Close() {
  const Ref<UIMission> display = instance;
  // A second call during the closing clip ends here, so the callback does not run twice for one
  // display.
  if (!display || display->state >= State::Close) return;
  const bool opening = display->state == State::Open && display->anim->IsPlaying();
  // Interrupted at 0.4 of the opening, the clip runs back from 0.4 and does not jump; a display
  // that is fully open starts from the end, 1.
  display->anim->Play(display->opening_clip, -1, opening ? display->anim->NormalizedTime() : 1);
  display->state = State::Close;
  display->StopAllRoutines();
  display->RemovePortrait();
  if (display->close_button) display->close_button->SetEnabled(false);
  Sound::PlaySe(SeType::FieldClose);
  if (!Sound::IsPlayBgm()) Sound::UnPauseBgm();
  HelpManager::OnHelpDestroy();
  display->OnClose();
  // Comes last, when the state is already Close, so a callback may open the next display or call
  // Close again.
  display->closed_callback(display->mission);
}

bool UIMission::IsCompleteRemove() { return instance && instance->OnBackKey(); }

void UIMission::ShowPortrait(Ref<Object> parent, Vec2 pos) {
  Sound::PlaySe(type == Type::Pickup ? SeType::CatchFood : SeType::Dog);
  popup =
      CharacterArea::CreateDog(CharacterArea::Type::Popup, m, parent, Data::instance->main_id, PortraitType::Clothes);
  popup->SetPosition(pos);
  const Ref<CharacterUI> dog = popup->character;
  if (type == Type::Pickup) dog->SetTrySpeech(kBalloonOrder);
  if (type == Type::Completed) dog->SetCompletedSpeech(kBalloonOrder);
  if (type == Type::BoxGet) dog->SetBoxGetSpeech(kBalloonOrder);
  dog->SetSpeechOpposite(kBalloonX);
  dog->speech->CustomMask(MaskMode::None, Layer::UI);
  popup->SetOrderInLayer(kPortraitOrder);
  popup->SetCustomRange(kPortraitOrder, kPortraitOrders);
  popup->SetCustomSortingLayer(SortingLayer::MissionArea);
}

void UIMission::RemovePortrait() { DestroyOwner(popup); }

}  // namespace kobalune
