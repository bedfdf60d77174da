/*
 * Looks up the Japanese words for a help id, with the enumerator's name as the key, and fits a
 * balloon around them.
 */
#include "game/ui/help_text.h"

#include "game/ui/ui.h"

namespace kobalune {
namespace {

constexpr Vec2 kMargins{0.2F, 0.13F};

}  // namespace

StyledText HelpText::Words(HelpId id) { return Strings::Styled(EnumName(id), "ja"); }

Ref<HelpText> HelpText::Create(HelpId id, float height) {
  const Ref<HelpText> balloon = Place<HelpText>("Prefab/UI/HelpText", UI::instance->Owner(), {0, height});
  balloon->scene_type = id;

  const Ref<Object> root = balloon->Owner();
  const Ref<TextRenderer> text = root->Get<TextRenderer>("text");
  const StyledText words = Words(id);
  text->text = words.words;
  text->style = words.style;

  // Measured after words and style are set. Text of 2 by 0.5 gives a background of 2.2 by 0.63,
  // and puts the tips at (-1.1, 0.315), on its corner.
  const Vec2 size = text->Size() + kMargins;
  root->Get<SpriteRenderer>("bg")->size = size;
  root->Child("tips")->position = Vec2{-size.x, size.y} / 2;
  return balloon;
}

}  // namespace kobalune
