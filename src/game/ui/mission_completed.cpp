/*
 * Plays the celebration of a completed mission as a coroutine: banner, card, portrait, ticks, and
 * at last a wait for a tap. Init prepares the card and starts Celebrate, which sets waits_for_tap
 * when it is done; until then OnBackKey refuses to close. Closing resumes the game and hides the
 * trimmings, and Leave then slides the card out and destroys it. UIMission::Completed decides
 * whether a mission gets this show at all.
 */
#include "game/data/data.h"
#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/scene/manager.h"
#include "game/scene/sound.h"
#include "game/scene/touch_event.h"
#include "game/scene/touch_manager.h"
#include "game/ui/mission_block.h"
#include "game/ui/ui.h"
#include "game/ui/ui_bottom_contents.h"
#include "game/ui/ui_mission.h"

namespace kobalune {
namespace {

constexpr Vec2 kPortraitPos{0.5F, 0.27F};
constexpr float kBeatSeconds = 1;
// Taken off once per frame, so the speed follows the frame rate: from a height of 0 the card needs
// about 37 frames to reach kLeaveY.
constexpr float kLeaveStep = 0.1F;
constexpr float kLeaveY = -3.7F;

// Celebrates a mission beat by beat, with the game paused, and then waits for a tap.
class MissionCompleted : public UIMission {
 public:
  void Init(Ref<Manager> manager, MissionSet done, Closed closed);

 private:
  void OnClose() override;
  void OnClosed() override { StartRoutine(Leave()); }
  bool OnBackKey() override;

  Routine Celebrate(MissionBlock block);
  Routine Leave();

  bool waits_for_tap = false;
};

void MissionCompleted::Init(Ref<Manager> manager, MissionSet done, Closed closed) {
  Begin(manager, Type::Completed);
  mission = done;
  closed_callback = std::move(closed);
  const Ref<Object> root = Owner()->Child("card/category_1");
  const MissionBlock block =
      done.IsTutorial() ? MissionBlock::OfCategory(root, done.category_id) : MissionBlock::OfMission(root, done);
  // The block comes with achieved missions already ticked; they are cleared here so that Celebrate
  // can make the ticks pop in later.
  block.SetChecks(false);
  Owner()->Get<SpriteRenderer>("mission_cleared/text")->sprite =
      SpriteCommon::GetText("mission_cleared", Data::instance->lang);
  // A tap shares the back key's path, and so its guard against closing too early.
  Owner()->Get<TouchEvent>("touch")->ClickUp.Add({this, [this] { OnBackKey(); }});
  anim->Sample("UIMissionComplete", 0);
  StartRoutine(Celebrate(block));
}

// The block is taken by value because the coroutine runs on after Init, whose own block is gone by
// then.
Routine MissionCompleted::Celebrate(MissionBlock block) {
  co_await WaitSeconds{kBeatSeconds};
  Sound::PauseBgm();
  Manager::Pause();
  Sound::PlaySe(SeType::Mission_Complete);
  anim->Play("UIMissionComplete");
  while (anim->IsPlaying()) co_await NextFrame{};
  // The clip is chosen by the number of lines in use, for example "Card3" for three.
  Unfold("Card" + std::to_string(block.lines.Count()));
  while (state != State::Running) co_await NextFrame{};

  co_await WaitSeconds{kBeatSeconds};
  ShowPortrait(Owner(), kPortraitPos);
  Sound::UnPauseBgm();

  co_await WaitSeconds{kBeatSeconds};
  block.SetChecks(true);
  anim->Play("UIMissionCheckmarkPop");
  Sound::PlaySe(SeType::Check);

  co_await WaitSeconds{kBeatSeconds};
  // The unlock is handed over before a tap is accepted, so the card cannot be closed by one
  // without it.
  UIBottomContents::PendingUnlock(mission);
  m->tm->SetMode(TouchManager::OccupiedMode);
  Owner()->Child("card/outline_bottom")->SetActive(true);
  waits_for_tap = true;
}

bool MissionCompleted::OnBackKey() {
  // The flag is cleared as it is read, so a second tap cannot close the card again.
  if (!std::exchange(waits_for_tap, false)) return false;
  Close();
  return true;
}

void MissionCompleted::OnClose() {
  Manager::Resume();
  for (const char* part : {"mission_cleared", "bg_filter", "card/outline_bottom"})
    Owner()->Child(part)->SetActive(false);
}

Routine MissionCompleted::Leave() {
  Sound::PlaySe(SeType::SwingUp);
  for (Vec2& position = Owner()->position; position.y > kLeaveY; position.y -= kLeaveStep) co_await NextFrame{};
  Owner()->Destroy();
}

}  // namespace

Ref<UIMission> UIMission::Completed(Ref<Manager> m, MissionSet mission, Closed closed) {
  // Within a tutorial category only the last mission is celebrated. With three missions, items 0
  // and 1 give 1 < 3 and 2 < 3 and report back at once without a card, while item 2 gives 3 < 3,
  // which is false, and goes on to the show.
  if (mission.IsTutorial() && mission.item_id + 1 < MissionData::ItemMax[mission.category_id]) {
    UIBottomContents::PendingUnlock(mission);
    closed(mission);
    return {};
  }
  Utils::Load("Prefab/UI/UIMissionComplete", UI::instance->Owner())
      ->Add<MissionCompleted>()
      ->Init(m, mission, std::move(closed));
  return instance;
}

}  // namespace kobalune
