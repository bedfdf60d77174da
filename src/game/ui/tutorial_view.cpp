#include "game/ui/tutorial_view.h"

#include "game/data/data.h"
#include "game/data/sprite_common.h"
#include "game/scene/field.h"
#include "game/ui/ui.h"
#include "game/ui/ui_bottom_contents.h"
#include "game/ui/ui_mission.h"

namespace kobalune {
namespace {

// Above a screen's frame, or else above the bar.
constexpr float kOverScreenY = 1.17F;
constexpr float kOverLowBar = 0.35F;
constexpr float kOverTallBar = 0.6F;
// The note is this much wider than its words.
constexpr float kMargins = 0.22F;

}  // namespace

void TutorialView::Show(MissionSet mission) {
  Hide();
  instance = Place<TutorialView>("Prefab/UI/UIMissionTutorialView", UI::instance->Owner(), {});
  instance->mission = mission;
  instance->Update();
}

// The words are looked up each frame, so that they follow the language.
void TutorialView::Update() {
  const Ref<Object> note = Owner()->Child("note");
  note->SetActive(!UIMission::IsOpen());
  const Ref<UIBottomContents> bar = UI::GetUIBottomContents();
  const float over_bar = Owner()->Parent()->ToLocal(UI::GetUIBottomRoot()->WorldPosition()).y +
                         (bar && bar->status ? kOverTallBar : kOverLowBar);
  Owner()->position.y = UI::GetField() || (bar && bar->ui_harvest) ? kOverScreenY : over_bar;

  const Language lang = Data::instance->lang;
  const Sprite title = SpriteCommon::GetMissionCategoryText(lang, mission.category_id);
  const Sprite item = SpriteCommon::GetMissionItemText(lang, mission.category_id, mission.item_id);
  const Ref<SpriteRenderer> heading = note->Get<SpriteRenderer>("title");
  const float title_width = title.Size().x * heading->Owner()->scale.x;
  heading->sprite = title;
  heading->Owner()->position.x = note->Child("item")->position.x + title_width / 2;
  note->Get<SpriteRenderer>("item")->sprite = item;
  note->Get<SpriteRenderer>()->size.x = std::max(title_width, item.Size().x) + kMargins;
}

}  // namespace kobalune
