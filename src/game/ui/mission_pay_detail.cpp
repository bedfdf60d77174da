/*
 * Builds the note that lists a treasure box's rewards, one row each, and sizes it to fit them.
 * Create sets the height, flips the note under its box if the camera's view would cut it off, and
 * then fills the rows. PortraitPos reads the finished note, so it holds for both placements.
 */
#include "game/ui/mission_pay_detail.h"

#include "engine/draw/camera.h"
#include "game/data/data.h"
#include "game/data/sprite_common.h"
#include "game/scene/custom_text.h"

namespace kobalune {
namespace {

constexpr float kRowHeight = 0.16F;
constexpr float kMargins = 0.09F;
constexpr float kJumpLag = 0.1F;

// A bone's row is as the template has it.
void ShowReward(Ref<Object> row, const MissionPay& pay) {
  const bool bone = pay.category == MissionPay::Category::Bone;
  row->SetActive(true);
  row->Get<CustomText>("per_root/text")->SetText("+" + std::to_string(pay.value) + "%");
  row->Get<SpriteRenderer>("title")->sprite =
      SpriteCommon::GetText(bone ? "reward_bone" : "reward_price", Data::instance->lang);
  // The icon and its scale are touched only for drinks and crepes; type is read as a different
  // enum for each of them.
  if (bone) return;
  row->Get<SpriteRenderer>("icon")->sprite = pay.category == MissionPay::Category::Drink
                                                 ? SpriteCommon::GetDrinkFeels(static_cast<DrinkType>(pay.type))
                                                 : SpriteCommon::GetItemCrepe(static_cast<FoodType>(pay.type));
  if (pay.category == MissionPay::Category::Crepe) row->Child("icon")->scale = {0.66F, 0.66F};
}

// A note that would rise out of the top of the view hangs below its box instead, with its tail pointing up.
void HangBelowIfCut(const Ref<Object>& note, float height) {
  const Ref<Camera> camera = Camera::Main();
  // The view's top edge is the camera's height plus its size. Without a main camera the note stays
  // above.
  if (!camera || note->WorldPosition().y + height <= camera->Owner()->WorldPosition().y + camera->size) return;
  // This mirrors the note about its parent's origin. At y 0.1 with a height of 0.41 it moves to
  // -0.51, so its top edge lies at -0.1.
  note->position.y = -note->position.y - height;
  const Ref<Object> tail = note->Child("tail");
  // The tail goes to the note's upper edge and is turned over to face the box.
  tail->position.y = height;
  tail->scale.y = -tail->scale.y;
}

}  // namespace

Ref<MissionPayDetail> MissionPayDetail::Create(Ref<Object> box, const List<MissionPay>& rewards, bool acquired) {
  const auto detail = Place<MissionPayDetail>("Prefab/Common/mission_pay_detail", box, {});
  const Ref<Object> note = detail->Owner()->Child("note");
  // Two rewards give 0.09 + 2 * 0.16 = 0.41.
  const float height = kMargins + kRowHeight * static_cast<float>(rewards.Count());
  note->Get<SpriteRenderer>()->size.y = height;
  HangBelowIfCut(note, height);
  // The rows count from the bottom.
  for (int number = 1; number <= rewards.Count(); ++number) {
    const Ref<Object> row = note->Child("item_" + std::to_string(number));
    // Reading the list backwards keeps its order from top to bottom: of three rewards, item_1 at
    // the bottom gets the last and item_3 the first.
    ShowReward(row, rewards[rewards.Count() - number]);
    // The last argument drops by 0.1 with each row, 0.9 and then 0.8, so that the figures jump out
    // of step.
    if (!acquired) row->Get<ClipPlayer>("per_root")->Play("RewardJump", 1, 1 - kJumpLag * static_cast<float>(number));
  }
  return detail;
}

Vec2 MissionPayDetail::PortraitPos() const {
  constexpr Vec2 kFromCorner{0.2F, 0.04F};
  const Ref<Object> note = Owner()->Child("note");
  return note->position + Vec2(0, note->Get<SpriteRenderer>()->size.y) + kFromCorner;
}

}  // namespace kobalune
