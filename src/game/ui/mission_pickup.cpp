/*
 * Presents a tutorial category's missions on a card while the game is paused. Init fills and
 * unfolds the card, sends the mission icon flying, lowers the music and pauses; once open,
 * Encourage brings in the portrait and enables the close button. Closing undoes the pause and the
 * quiet music and flies the icon home. UIMission::Pickup shows the card for a category's first
 * mission only.
 */
#include "game/data/data.h"
#include "game/data/prefab_data.h"
#include "game/scene/button_object.h"
#include "game/scene/manager.h"
#include "game/scene/sound.h"
#include "game/scene/touch_manager.h"
#include "game/ui/avatar_mission_icon.h"
#include "game/ui/mission_block.h"
#include "game/ui/ui.h"
#include "game/ui/ui_mission.h"

namespace kobalune {
namespace {

constexpr Vec2 kPortraitPos{0.5F, 0.03F};
constexpr float kSoundGap = 0.2F;
// From the start to the dog's word at the earliest, from the open card to that word, and on to the music's return.
constexpr float kShowSeconds = 1;
constexpr float kPortraitSeconds = 0.5F;
constexpr float kQuietSeconds = 0.5F;

// Announces the missions of a tutorial category, with the game paused.
class MissionPickup : public UIMission {
 public:
  void Init(Ref<Manager> manager, MissionSet first, Closed closed);

 private:
  void OnOpened() override { StartRoutine(Encourage()); }
  void OnClose() override;
  bool OnBackKey() override;

  Routine Encourage();
  void FlyIcon(bool home);
};

void MissionPickup::Init(Ref<Manager> manager, MissionSet first, Closed closed) {
  Begin(manager, Type::Pickup);
  mission = first;
  closed_callback = std::move(closed);
  // The block is needed just for its side effect on the card and for its line count, which picks
  // the opening clip.
  const int lines = MissionBlock::OfCategory(Owner()->Child("card/category_1"), first.category_id).lines.Count();
  Unfold("UIMissionPickup" + std::to_string(lines));
  FlyIcon(false);
  Sound::SetBgmSmall();
  Sound::PlaySe(kSoundGap, {SeType::PopUp, SeType::Mission_Pickup});
  Manager::Pause();
}

Routine MissionPickup::Encourage() {
  // The routine starts when the card is open, so the clip's length is taken off. A clip of 0.4
  // seconds leaves 1 - 0.4 + 0.5 = 1.1 to wait, which puts the portrait 1.5 seconds after the
  // start.
  co_await WaitSeconds{kShowSeconds - anim->Length(opening_clip) + kPortraitSeconds};
  anim->Play("UIMissionItemBlink");
  ShowPortrait(Owner(), kPortraitPos);
  close_button->SetEnabled(true);
  m->tm->SetMode(TouchManager::OccupiedMode);
  co_await WaitSeconds{kQuietSeconds};
  Sound::SetBgmNormal();
}

void MissionPickup::OnClose() {
  Manager::Resume();
  // The card can be closed before Encourage has brought the music back, so it is restored here as
  // well.
  Sound::SetBgmNormal();
  FlyIcon(true);
}

bool MissionPickup::OnBackKey() {
  Close();
  return true;
}

void MissionPickup::FlyIcon(bool home) {
  const Ref<Object> parent = Owner()->Parent();
  // The icon hangs on the card's parent rather than on the card, and its position is worked out in
  // that same space.
  AvatarMissionIcon::Create(parent, UI::GetMissionIconPos(parent), home);
}

}  // namespace

Ref<UIMission> UIMission::Pickup(Ref<Manager> m, MissionSet mission, Closed closed) {
  // Later missions of a category were on the card already, so they report back at once and no
  // screen is returned.
  if (mission.item_id != 0) {
    closed(mission);
    return {};
  }
  PrefabData::UIMissionPickup()
      .Instantiate(UI::instance->Owner())
      ->Add<MissionPickup>()
      ->Init(m, mission, std::move(closed));
  return instance;
}

}  // namespace kobalune
