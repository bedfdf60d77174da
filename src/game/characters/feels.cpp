/*
 * Builds and drives the icon over a figure's head: Create wires the prefab's sprites, a Set method
 * picks the picture, and Update removes the icon when its time is up. Placement is redone in
 * LateUpdate with two separate offsets. The root moves from `home` to rise over older marks, and
 * the contents below it move from `contents_home` to stay inside the screen or frame. Each offset
 * starts from its stored home, so shifts do not add up from frame to frame.
 */
#include "game/characters/feels.h"

#include "game/characters/head_marks.h"
#include "game/characters/sprite_group.h"
#include "game/data/prefab_data.h"
#include "game/data/sprite_common.h"
#include "game/scene/field.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

constexpr Vec2 kFacePos{0.02F, 0.02F};
constexpr Vec2 kWishPos{0.04F, 0.05F};

// The place of a picture among those that start at `first`.
template <class E>
E CountedFrom(FeelsType first, FeelsType picture) {
  // Works only for a picture inside the run that begins at `first`, in the target enum's order.
  // Fish from Strawberry is 7 - 4 = 3.
  return static_cast<E>(ToInt(picture) - ToInt(first));
}

}  // namespace

KOBALUNE_COMPONENT(Feels);

Ref<Feels> Feels::Create(Ref<Object> owner) {
  const Ref<Object> object = PrefabData::GetFeel().Instantiate(owner);
  const Ref<Feels> icon = object->Get<Feels>();
  icon->ren_balloon = object->Get<SpriteRenderer>("contents/balloon");
  icon->feel = object->Child("contents/feel");
  icon->ren_feel = icon->feel->Get<SpriteRenderer>("sprite");
  icon->sub_ren_feel = icon->feel->Get<SpriteRenderer>("sprite_sub");
  // Taken before anything has shifted the contents, since KeepInside returns them to this place
  // each time.
  icon->contents_home = icon->ren_balloon->Owner()->Parent()->position;
  icon->SetAction(ActionType::None);
  return icon;
}

void Feels::SetBalloon(BalloonType balloon_type) {
  if (balloon_type != BalloonType::Simple) return;
  ren_balloon->sprite = SpriteCommon::GetBalloon();
  ren_balloon->size = BalloonSimpleSize;
}

// From here on LateUpdate resets the root to `home`, so the icon has to be placed with
// SetPosition, which keeps `home` in step.
void Feels::KeepApart() {
  keeps_apart = true;
  HeadMarks::Add(ren_balloon);
}

// Once every figure has moved.
void Feels::LateUpdate() {
  // Rising comes before KeepInside because a risen balloon may cross the upper edge and need to be
  // pulled back in.
  if (keeps_apart) HeadMarks::RiseOverOlder(*Owner(), home, *ren_balloon);
  KeepInside();
}

// The screen, or the part of the frame on it where the icon is drawn only inside a framed screen.
std::optional<Box> Feels::Room() const {
  const Ref<Field> frame = UI::GetField();
  const bool framed = frame && ren_balloon->mask == MaskMode::Inside;
  return HeadMarks::Room(ren_balloon->Owner()->layer, framed ? std::optional(frame->GetMaskRect()) : std::nullopt);
}

// An icon is never cut off by the edge of the screen or of its frame: it slides in while its figure stands inside
// them, and waits hidden while the figure is outside, as when a passer-by walks off with it.
void Feels::KeepInside() {
  if (!ren_balloon || !Owner()->Parent()) return;
  const Ref<Object> contents = ren_balloon->Owner()->Parent();
  contents->position = contents_home;
  const std::optional<Box> room = Room();
  if (!room) return;
  // The test uses the figure's position, not the balloon's: a balloon over the edge is slid in,
  // while a figure over the edge hides it.
  const bool inside = room->Contains(Owner()->Parent()->WorldPosition());
  contents->SetActive(inside);
  if (!inside) return;
  const Vec2 shift = HeadMarks::Inward(ren_balloon->WorldBounds(), *room);
  if (shift != Vec2()) contents->SetWorldPosition(contents->WorldPosition() + shift);
}

std::optional<Box> Feels::OpenBounds() const { return keeps_apart ? HeadMarks::Bounds(*ren_balloon) : std::nullopt; }

// The clip name is built from the enum name, as in FeelJump, so each action that is used needs a
// clip named that way.
void Feels::SetAction(ActionType action) { Owner()->Get<ClipPlayer>()->Play("Feel" + std::string(EnumName(action))); }

void Feels::SetExpires(float seconds, Callback<> on_expiry) {
  expires = seconds;
  callback = std::move(on_expiry);
}

void Feels::Update() {
  if (expires == 0) return;
  timer += Time::kDelta;
  if (timer <= expires) return;
  // Destroy sets `expires` to 0, so a later Update stops at its first test and the callback is not
  // called twice.
  Destroy();
  callback();
}

void Feels::Destroy() {
  expires = 0;
  Owner()->Destroy();
}

void Feels::SetMask(MaskMode mask, MaterialType material_type, Layer layer) {
  MaskSprites({ren_balloon, ren_feel, sub_ren_feel}, mask, material_type, layer);
}

void Feels::SetOrderInLayer(int base_order_in_layer) {
  NumberSprites({ren_balloon, ren_feel, sub_ren_feel}, base_order_in_layer);
}

// Unlike ShowWish, this records `type` and replaces the running clip, with the None clip unless
// the caller names another.
void Feels::Show(Type picture, Vec2 pos, ActionType action) {
  type = picture;
  ren_feel->sprite = SpriteCommon::GetFeel(picture);
  feel->position = pos;
  SetAction(action);
}

void Feels::SetHappy() { Show(Type::Happy, {0.04F, 0.05F}, ActionType::Jump); }
void Feels::SetLuch() { Show(Type::Lunch, {0.03F, 0.04F}); }
void Feels::SetBad() { Show(Type::Bad, {0.04F, 0.04F}, ActionType::Blend); }
void Feels::SetImpassable() { Show(Type::Impassable, kFacePos, ActionType::Duny); }
void Feels::SetSmile() { Show(Type::Smile, kFacePos); }
void Feels::SetBitterSmile() { Show(Type::BitterSmile, kFacePos); }
void Feels::SetBan() { Show(Type::X, kFacePos); }

void Feels::ShowWish(Sprite picture) {
  ren_feel->sprite = picture;
  feel->position = kWishPos;
  ren_balloon->size = BalloonSimpleSize;
}

void Feels::SetHarvest(Type crepe) {
  ShowWish(SpriteCommon::GetFoodUI(CountedFrom<FoodType>(Type::Strawberry, crepe)));
}

// A drink takes two sprites, the cup and its contents, both chosen by the same index: DrinkGrape
// gives 17 - 15 = 2.
void Feels::SetDrink(Type drink) {
  const auto kind = CountedFrom<DrinkType>(Type::DrinkCola, drink);
  ShowWish(SpriteCommon::GetDrinkCup(kind));
  sub_ren_feel->sprite = SpriteCommon::GetDrinkContents(kind);
  sub_ren_feel->Owner()->SetActive(true);
}

void Feels::SetPuzzleHarvest(Type crepe) {
  // Orange stands outside the run of crepes, where counting would give 14 - 4 = 10, so it is
  // mapped by name.
  const PanelType kind = crepe == Type::Orange ? PanelType::ORANGE : CountedFrom<PanelType>(Type::Strawberry, crepe);
  ShowWish(SpriteCommon::GetPuzzleFeel(kind));
}

}  // namespace kobalune
