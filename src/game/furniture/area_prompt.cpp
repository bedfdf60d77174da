/*
 * Builds the prompt for one place of the map from a prefab, then fills in its price, picture and
 * name banner and stands the main dog's portrait in it. `Create` stores `place` before it calls
 * the three `Show` methods, because they all read it. `Confirm` works on the portrait that
 * `Create` kept in `character`, so it needs a prompt made that way.
 */
#include "game/furniture/area_prompt.h"

#include "game/characters/character_ui.h"
#include "game/characters/speech.h"
#include "game/data/data.h"
#include "game/data/price.h"
#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/scene/button_object.h"
#include "game/scene/custom_text.h"
#include "game/scene/field.h"
#include "game/ui/character_area.h"

namespace kobalune {
namespace {

constexpr Vec2 kPortraitPos{0.39F, -0.23F};
constexpr float kDimmedAlpha = 0.4F;
constexpr float kBannerMargin = 0.14F;
constexpr float kBalloonX = -0.15F;
// The help page whose caption is the villa's name.
constexpr int kVillaPage = 8;
// The villa's name is written in brown, an area's in white.
constexpr Color kVillaNameTint = Color::Hex(0x635339);
constexpr Color kAreaNameTint{};

}  // namespace

// Area 3 gives "area_3". `ShowPlace` looks up a child of the picture by this name, so the prefab's
// object names have to match it.
std::string AreaPrompt::PlaceName(int place) { return place == Area::NONE ? "villa" : "area_" + std::to_string(place); }

Ref<AreaPrompt> AreaPrompt::Create(Ref<Field> map, int place) {
  const auto prompt = Utils::Load("Prefab/Field/FieldMapPlus", map->Owner())->Add<AreaPrompt>();
  prompt->place = place;
  // The buttons are initialised before `ShowPrice`, which may disable one of them.
  for (const Ref<ButtonObject>& button : prompt->Owner()->Gather<ButtonObject>()) button->Init();
  prompt->ShowPrice();
  prompt->ShowPlace();
  prompt->ShowBanner();
  const auto portrait = CharacterArea::CreateDog(CharacterArea::Type::Popup, map, prompt->Owner(), map->data->main_id,
                                                 PortraitType::Clothes);
  portrait->Owner()->position = kPortraitPos;
  prompt->character = portrait->character;
  return prompt;
}

void AreaPrompt::ShowPrice() {
  const int price = Price::BuyNextArea(place);
  const Ref<CustomText> text = Owner()->Get<CustomText>("price/text");
  text->SetText(std::to_string(price));
  // Having exactly the price is enough: 500 coins buy a place at 500. With 499 the price turns red
  // and the OK button is dimmed.
  if (Data::instance->coin >= price) return;
  text->Owner()->GetRenderer()->color = {1, 0, 0, 1};
  Field::ButtonDisabled(Owner()->Get<ButtonObject>("ok_button"), kDimmedAlpha, false);
}

void AreaPrompt::ShowPlace() {
  const Ref<Object> picture = Owner()->Child("area");
  const bool villa = place == Area::NONE;
  picture->Child(PlaceName(place))->SetActive(true);
  picture->Get<SpriteRenderer>("mark")->sprite =
      villa ? SpriteCommon::GetVillaIcon(VillaType::COTTAGE) : SpriteCommon::GetAreaIcon(place);
  // The wagon is drawn in the area's own look. The villa has none, so its prompt leaves that
  // sprite as the prefab has it.
  if (!villa) picture->Get<SpriteRenderer>("ui_wagon/body")->sprite = SpriteCommon::GetUIWagon(place);
}

// The banner fits itself round the place's name.
void AreaPrompt::ShowBanner() {
  const Language lang = Data::instance->Lang();
  const auto banner = Owner()->Get<SpriteRenderer>("banner/text_bg");
  const auto name = banner->Owner()->Get<SpriteRenderer>("text");
  const bool villa = place == Area::NONE;
  // The mission texts count from 0 and the areas from 1, so area 1 takes item 0. The villa has to
  // branch off first, as it has no such item.
  name->sprite = villa ? SpriteCommon::GetHelpText(lang, kVillaPage)
                       : SpriteCommon::GetMissionItemText(lang, MissionCategory::Store, place - 1);
  name->color = villa ? kVillaNameTint : kAreaNameTint;
  // The width follows the sprite of the language in use, so the sprite must be set before this. A
  // name 0.5 wide gives a banner of 0.64, placed at x -0.32.
  banner->size.x = name->sprite.Size().x + kBannerMargin;
  banner->Owner()->position.x = -banner->size.x / 2;
  // The name's own centre may lie off its origin, so that offset is taken away. In the example the
  // centre lands 0.32 to the right of the banner's origin, which is x 0 for the parent.
  name->Owner()->position.x = banner->size.x / 2 - name->Owner()->ToLocal(name->WorldBounds().Center()).x;
}

void AreaPrompt::Confirm(Callback<Ref<Speech>> announced) {
  confirmed = true;
  for (const Ref<ButtonObject>& button : Owner()->Gather<ButtonObject>()) button->SetEnabled(false);
  Owner()->Child("price")->SetActive(false);
  // The speech is set first, because the lines below adjust `character->speech`.
  character->SetDepartureSpeech(std::move(announced));
  character->speech->SetOpposite();
  character->speech->Owner()->position.x = kBalloonX;
  character->speech->CustomMask(MaskMode::None, Layer::UI);
  character->speech->SetSortingLayer(SortingLayer::CharacterArea);
}

}  // namespace kobalune
