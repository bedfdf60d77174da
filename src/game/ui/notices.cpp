/*
 * Creates two small notices from prefabs and fills in their sprite or texts. They differ in how
 * they end: one by a timer, the other by a tap.
 */
#include "game/ui/notices.h"

#include "game/data/sprite_common.h"
#include "game/scene/custom_text.h"

namespace kobalune {

Ref<DenyFurniture> DenyFurniture::Create(FurnitureType type, Ref<Object> parent, float seconds) {
  const auto notice = Place<DenyFurniture>("Prefab/UI/deny_makeover", parent, {});
  notice->Owner()->Get<SpriteRenderer>("balloon/icon")->sprite = SpriteCommon::GetRequiredFurniture(type);
  // The caller chooses how many seconds the notice stays.
  notice->RemoveAfter(seconds);
  return notice;
}

Ref<GrantInfo> GrantInfo::Create(Ref<Object> parent, std::string value, std::string message) {
  const auto notice = Place<GrantInfo>("Prefab/Common/grant", parent, {});
  notice->Owner()->Get<CustomText>("text_bg/text")->SetText(std::move(message));
  notice->Owner()->Get<CustomText>("text_bg/text_sub_bg/text")->SetText(std::move(value));
  // The notice is its own tap target and removes itself.
  notice->OnTap({notice, &Widget::Remove});
  return notice;
}

}  // namespace kobalune
