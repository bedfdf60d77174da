/*
 * Runs the help pages that can hold up a change of scene. Open looks up the buttons, shows the
 * first page and saves a mark that the pages are unfinished. Pushed turns the pages, and Finish
 * clears the mark, removes the pages and lets the waiting load go on through Loading::Fire. The
 * shared instance is set only between Open and Finish, and other code uses it to tell whether the
 * pages are up.
 */
#include "game/scene/help_pages.h"

#include "game/data/data.h"
#include "game/data/sprite_common.h"
#include "game/scene/button_object.h"
#include "game/scene/field.h"
#include "game/scene/loading.h"
#include "game/scene/sound.h"
#include "game/services/web_mediator.h"

namespace kobalune {
namespace {

// Indexed by page, so it needs one entry for each of the pages.
constexpr Array<Vec2, HelpPages::Max> kImagePos = {{{0.07F, 0.03F},
                                                    {0.14F, 0.02F},
                                                    {0.06F, 0.02F},
                                                    {-0.02F, 0.02F},
                                                    {0.18F, 0.06F},
                                                    {0.16F, 0.06F},
                                                    {0.03F, 0.03F},
                                                    {0.07F, 0.04F},
                                                    {0.07F, 0.04F}}};
// How much wider a caption's label is than its words.
constexpr float kCaptionMargin = 0.14F;
constexpr float kDimmed = 0.4F;

void Offer(Ref<ButtonObject> button, bool usable, float unusable_alpha) {
  usable ? Field::ButtonEnabled(button) : Field::ButtonDisabled(button, unusable_alpha, false);
}

}  // namespace

KOBALUNE_COMPONENT(HelpPages);

void HelpPages::Open() {
  instance = this;
  Owner()->SetActive(true);
  for (const ButtonType type : EnumValues<ButtonType>()) {
    // The child's name is made from the enum name: Next is looked up as "next_button".
    buttons[type] = Owner()->Get<ButtonObject>(Lowercase(EnumName(type)) + "_button");
    buttons[type]->Init();
  }
  Show(0);
  // Pages that the player does not get to finish are shown again at the next start.
  Data::instance->SetHelpAnim(1);
  Data::Save();
}

// The back key arrives here as Prev, so on the first page it puts the app in the background
// instead of turning a page. Next stops at the last page: from page 8, min(9, 8) stays at 8.
void HelpPages::Pushed(ButtonType button) {
  if (button == ButtonType::OK) return Finish();
  if (button == ButtonType::Next) return Show(std::min(current + 1, Max - 1));
  if (current == 0) return WebMediator::MoveTaskToBack();
  Show(current - 1);
}

// No scene manager is there to note the time of leaving.
void HelpPages::OnAppPause(bool paused) {
  // Once Finish has cleared the instance, a pause no longer writes anything from here.
  if (!paused || instance != this) return;
  Data::SetSystemTime();
  Data::Save();
}

void HelpPages::Show(int page) {
  current = page;
  const Ref<SpriteRenderer> image = Owner()->Get<SpriteRenderer>("image/sprite");
  image->Owner()->position = kImagePos[page];
  image->sprite = SpriteCommon::GetHelp(page);

  const Ref<SpriteRenderer> label = Owner()->Get<SpriteRenderer>("text_bg");
  const Ref<SpriteRenderer> caption = Owner()->Get<SpriteRenderer>("text_bg/text");
  caption->sprite = SpriteCommon::GetHelpText(Data::instance->lang, page);
  label->size.x = caption->sprite.Size().x + kCaptionMargin;
  // The label starts half its width left of the middle, and the caption, its child, sits half a
  // width to the right of that. With words 1 wide the label is 1.14 wide, at -0.57, and the
  // caption at 0.57 comes out in the middle.
  label->Owner()->position.x = -label->size.x / 2;
  caption->Owner()->position.x = label->size.x / 2;

  const bool last = page == Max - 1;
  // Prev stays visible but dimmed on the first page. Next and OK go fully transparent when
  // unusable, so just one of them is seen at a time.
  Offer(buttons[ButtonType::Prev], page > 0, kDimmed);
  Offer(buttons[ButtonType::Next], !last, 0);
  Offer(buttons[ButtonType::OK], last, 0);
}

void HelpPages::Finish() {
  Data::instance->SetHelpAnim(0);
  Data::Save();
  // Cleared before the object goes, so that the back key and button taps stop reaching these
  // pages.
  instance = nullptr;
  Owner()->Destroy();
  Loading::Fire();
  Sound::PlayOneShotBgm(BgmType::Loading);
}

}  // namespace kobalune
