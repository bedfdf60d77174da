/*
 * Fills a mission block's title and lines with sprites in the player's language and ticks the
 * achieved missions. Both factories go through one constructor, which takes the first mission and
 * a count; callers then use the kept lines to bind input or to change all ticks together.
 */
#include "game/ui/mission_block.h"

#include "game/data/data.h"
#include "game/data/sprite_common.h"
#include "game/ui/tutorial.h"

namespace kobalune {
namespace {

void SetCheck(Ref<Object> line, bool on) {
  line->Get<SpriteRenderer>("check_mark")->sprite = SpriteCommon::GetMissionCheckMark(on);
}

}  // namespace

MissionBlock MissionBlock::OfCategory(Ref<Object> root, MissionCategory category) {
  return {root, {category, 0}, MissionData::ItemMax[category]};
}

MissionBlock MissionBlock::OfMission(Ref<Object> root, MissionSet mission) { return {root, mission, 1}; }

MissionBlock::MissionBlock(Ref<Object> root, MissionSet first, int count) {
  const Language lang = Data::instance->lang;
  root->Get<SpriteRenderer>("title/text")->sprite = SpriteCommon::GetMissionCategoryText(lang, first.category_id);
  // Lines are looked up by name until one is missing, so their numbers must have no gap. With
  // count 3 and five lines, item_1 to item_3 are filled, and item_4 and item_5 are hidden and left
  // out of the list.
  for (int index = 0; const Ref<Object> line = root->Find("item_" + std::to_string(index + 1)); ++index) {
    line->SetActive(index < count);
    if (index >= count) continue;
    const int item = first.item_id + index;
    line->Get<SpriteRenderer>("text")->sprite = SpriteCommon::GetMissionItemText(lang, first.category_id, item);
    SetCheck(line, Tutorial::IsAchieved(first.category_id, item));
    lines.push_back(line);
  }
}

void MissionBlock::SetChecks(bool on) const {
  for (const Ref<Object>& line : lines) SetCheck(line, on);
}

}  // namespace kobalune
