/*
 * Plays the end of a game as a chain of routines. Finished saves the earnings and opens the
 * leftover cells, then ShowResult goes through the sets and turns each complete one into bone
 * icons. It then waits for GetBone, called by the button or the back key, which starts Collect to
 * fly the icons to the bone box and reload the scene. The saved total is already final at the
 * start; everything after that is display.
 */
#include "game/characters/character_ui.h"
#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/minigames/dig_manager.h"
#include "game/minigames/dig_panel.h"
#include "game/scene/button_object.h"
#include "game/scene/field.h"
#include "game/scene/sound.h"
#include "game/ui/bone_box.h"
#include "game/ui/character_area.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

// Seconds between the steps of the show.
constexpr float kLongPause = 1;
constexpr float kShortPause = 0.5F;
constexpr float kBeat = 0.2F;
constexpr float kCount = 0.1F;
constexpr int kLongestWaitForTheDog = 100;

constexpr Vec2 kPopupPos{0, 0.36F};
constexpr int kPopupOrder = 16000;
constexpr int kPopupRange = 100;
constexpr int kOnTopOrder = 20000;

constexpr int kIconsInARow = 5;
constexpr Vec2 kFirstIcon{0.09F, -0.36F};
constexpr Vec2 kIconPitch{0.25F, -0.15F};
// Distance covered per call of MoveBonesTo, which Collect makes once a frame.
constexpr float kIconStep = 0.04F;

}  // namespace

// The bones are saved first, so that quitting during the show loses nothing.
Routine DigManager::Finished() {
  // Set first, so that Report ignores the cells dug open below.
  state = State::Finish;
  // Read before the bones are added, because Collect counts up from this number.
  prev_bone_count = data->GetSumBone();
  int earned = 0;
  for (const ResultBone& row : result_bones) earned += row.Pay();
  data->SetDigPlayCount();
  data->IncreaseBone(earned);
  Data::Save();

  Utils::Load("Prefab/Dig/text_finish", Owner());
  Sound::SetBgmSmall();
  Sound::PlaySe(SeType::Whistle_2);
  Say(SpeechPattern::FINISHED);
  if (main_dog->state != CharacterState::Carry) main_dog->SetStateStay(Pose::Stay_1, Dir::Down, -1);
  co_await WaitSeconds{kLongPause};
  // Shows what the player missed. The guided game skips this, as its ten taps have already
  // uncovered everything.
  for (int cell = 0; cell < panels.Count() && !guided; ++cell) {
    if (panels[cell]->dug) continue;
    panels[cell]->Digging();
    co_await WaitSeconds{kBeat};
  }
  co_await WaitSeconds{kLongPause};
  StartRoutine(ShowResult());
}

Routine DigManager::ShowResult() {
  result_anim->Play("DigResult");
  Sound::PlaySe(SeType::Swing);
  co_await WaitSeconds{kLongPause};
  for (const ResultBone& row : result_bones) {
    const Ref<Object> popup = SetPopup(row);
    co_await WaitSeconds{kShortPause};
    // The marks on the row give way to icons, one for each bone paid; an incomplete set adds none.
    for (const Ref<Object>& mark : row.bones) mark->SetActive(false);
    for (int bone = 0; bone < row.Pay(); ++bone) {
      AddBoneIcon();
      co_await WaitSeconds{kBeat};
    }
    // Compares addresses to recognise the last row, which needs no pause after it.
    if (&row != &result_bones.back()) co_await WaitSeconds{kShortPause};
    Destroy(popup);
  }
  // From here the back key collects as well as the button.
  state = State::Result;
  Field::ButtonEnabled(b_result_ok);
  Sound::PlaySe(SeType::Storage);
}

Ref<Object> DigManager::SetPopup(const ResultBone& row) {
  const bool complete = row.Pay() > 0;
  const Ref<CharacterArea> popup =
      CharacterArea::CreateDog(CharacterArea::Type::Popup, this, row.root, data->main_id, PortraitType::Status);
  popup->SetPosition(kPopupPos);
  popup->SetOrderInLayer(kPopupOrder);
  popup->SetCustomRange(kPopupOrder, kPopupRange);
  popup->SetCustomSortingLayer(SortingLayer::MissionArea);
  popup->character->SetDigOKSpeech(complete, kOnTopOrder);
  popup->character->SetSpeechMask(Layer::UI);
  popup->character->SetSpeechSortingLayer(SortingLayer::MissionArea);
  Sound::PlaySe(complete ? SeType::Dog : SeType::Beep);
  return popup->Owner();
}

void DigManager::AddBoneIcon() {
  Sound::PlaySe(SeType::FootStep);
  // Taken before the icon is added, so the count is the new icon's index. Index 7 is column 2 of
  // row 1, at (0.09 + 2 * 0.25, -0.36 - 0.15) = (0.59, -0.51).
  const int row = get_bones.Count() / kIconsInARow;
  const Vec2 slot(static_cast<float>(get_bones.Count() % kIconsInARow), static_cast<float>(row));
  const Ref<Object> icon = get_bones.emplace_back(DigPanel::CreateContents(DigType::Normal, result_anim->Owner()));
  icon->position = kFirstIcon + slot * kIconPitch;
  icon->layer = Layer::UI;
  icon->GetRenderer()->order = kOnTopOrder;
}

void DigManager::GetBone() {
  // Leaving Result and disabling the button closes both ways in, so Collect starts only once.
  state = State::Finish;
  b_result_ok->SetEnabled(false);
  StartRoutine(Collect());
}

// True once all have arrived.
bool DigManager::MoveBonesTo(Ref<Object> box) {
  for (const Ref<Object>& icon : get_bones) {
    icon->SetWorldPosition(StepTowards(icon->WorldPosition(), box->WorldPosition(), kIconStep));
    // Half a step counts as arrival, which avoids comparing positions exactly. The icon is
    // destroyed at once because the removal below looks for references that have gone empty.
    if (Distance(icon->WorldPosition(), box->WorldPosition()) < kIconStep / 2) icon->DestroyNow();
  }
  get_bones.RemoveIf([](const Ref<Object>& icon) { return !icon; });
  // With nothing earned the list is empty from the start, so Collect does not wait.
  return get_bones.empty();
}

Routine DigManager::Collect() {
  const Ref<Object> box = UI::SetBoneBox(true, false);
  UI::GetBoneBox()->SetCount(prev_bone_count);
  co_await WaitSeconds{kShortPause};
  Sound::PlaySe(SeType::Swing);
  while (!MoveBonesTo(box)) co_await NextFrame{};
  Sound::PlaySe(SeType::Shake);
  const int total = data->GetSumBone();
  // Counts up one at a time: from 12 with 5 earned it shows 13 to 17. With nothing earned the loop
  // is skipped.
  for (int shown = prev_bone_count; shown < total;) {
    UI::GetBoneBox()->SetCount(++shown);
    co_await WaitSeconds{kCount};
  }

  main_dog->SetPurpose(Purpose::AnonymousEnter, -1, true);
  Say(SpeechPattern::SEE_YOU);
  // Waits for the dog to walk out, but for no more than 100 checks of 0.1 seconds, about ten
  // seconds, so a dog that never arrives cannot hold up the reload.
  for (int test = 0; test < kLongestWaitForTheDog && main_dog->GetTerritory() != GetDefaultTerritory(); ++test) {
    co_await WaitSeconds{kCount};
  }
  RemoveCharacter(main_dog);
  co_await WaitSeconds{kShortPause};
  ReLoadScene(Loading::Scene::Dig, -1);
}

}  // namespace kobalune
