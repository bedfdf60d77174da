/*
 * Picks the sprite, colour, clip and draw-order place of each piece that a Character wears. Init
 * ties the piece to its wearer and fetches the clip player and renderer from its object, so it has
 * to run before the other member calls, which read those. A clothes id may also bring an extra
 * animated piece, which Init creates and SetAnimation drives along with the main one.
 */
#include "game/characters/clothes.h"

#include "game/characters/character.h"
#include "game/characters/clothes_specific.h"
#include "game/characters/view.h"
#include "game/data/sprite_clothes.h"
#include "game/data/sprite_common.h"

namespace kobalune {
namespace {

// The hats that sit under the bangs, the one that hangs down the back, and the one that covers the face.
constexpr Array<int, 14> kUnderBangs = {0, 1, 2, 4, 7, 8, 10, 13, 15, 16, 17, 18, 19, 32};
constexpr int kHangsDownBack = 14;
constexpr int kCoversFace = 22;

}  // namespace

KOBALUNE_COMPONENT(ClothesHead);
KOBALUNE_COMPONENT(ClothesTops);

int Clothes::GetSaleArea(Type kind, int clothes_id) {
  // Every kind but Head is looked up among the tops; bottoms have a maximum of 0.
  return kind == Type::Head ? SpriteClothes::AreaHead(clothes_id) : SpriteClothes::AreaTops(clothes_id);
}

void Clothes::ClothesSpecificSet::Declare(Fields& fields) {
  fields("id", id);
  fields("piece", piece);
}

void Clothes::Declare(Fields& fields) { fields("specific_set", specific_set); }

void Clothes::Init(Ref<Character> wearer, BodyPart slot, int clothes_id) {
  character = wearer;
  type = slot;
  id = clothes_id;
  anim = Owner()->Get<ClipPlayer>();
  renderer = Owner()->Get<SpriteRenderer>();
  for (const ClothesSpecificSet& extra : specific_set) {
    if (extra.id == id && !specific) specific = extra.piece.Instantiate<ClothesSpecific>(Owner());
  }
}

void Clothes::SetAnimation(Pose pose, Dir dir) {
  const std::string& clip = PoseClipName(pose, dir);
  // A pose without a clip of its own plays the default one, whereas SetSample leaves the piece as
  // it is.
  if (anim) anim->Play(anim->Has(clip) ? clip : anim->default_clip);
  if (specific) specific->SetAnimation(pose, dir);
}

void Clothes::SetSample(Pose pose, Dir dir, float time) {
  const std::string& clip = PoseClipName(pose, dir);
  if (anim && anim->Has(clip)) anim->Sample(clip, time);
}

int Clothes::SetOrderInLayer(int order_in_layer) {
  // Given 10, the piece is drawn at 11 and 12 is returned.
  renderer->order = order_in_layer + 1;
  return renderer->order + 1;
}

List<Ref<SpriteRenderer>> Clothes::Renderers() const { return Owner()->Gather<SpriteRenderer>(); }

void ClothesHead::SetSprite() {
  const Pose pose = character->GetPose();
  const Dir dir = character->dir;
  // The closed visor takes the place of the helmet's own sprite in the same renderer, so it must
  // give way in sleep, from behind and in poses that show no head piece.
  const bool shows_visor =
      visor_closed && pose != Pose::Sleep_1 && dir != Dir::Up && !SpriteClothes::IsNothingHead(pose);
  renderer->sprite = shows_visor ? SpriteCommon::GetClothesMask(dir, 1) : SpriteClothes::Head(id, dir, pose);
  renderer->color = SpriteClothes::HeadColor(pose, id);
}

BodyPart ClothesHead::HeadBeforeOrderParts(Pose pose, Dir dir) const {
  const bool from_behind = dir == Dir::Up;
  // Sleep outranks the id. Otherwise id 4 gives Ear_R from the front or behind and Ear_L from the
  // side, while id 25 falls through to the last line: Body when carrying seen from behind, else
  // Bangs.
  if (pose == Pose::Sleep_1) return BodyPart::Bangs;
  // From the side the left ear is the nearer one, and must not cut through a brim.
  if (kUnderBangs.Contains(id)) return from_behind || dir == Dir::Down ? BodyPart::Ear_R : BodyPart::Ear_L;
  if (id == kHangsDownBack) return from_behind ? BodyPart::Foot_L : BodyPart::Bangs;
  if (id == kCoversFace) return from_behind ? BodyPart::Bangs : BodyPart::Tongue;
  return pose == Pose::Carry_1 && from_behind ? BodyPart::Body : BodyPart::Bangs;
}

void ClothesHead::ChgKnightMask() {
  // Any id but the helmet's forces the flag to false, so no other hat can end up with a visor.
  visor_closed = id == kKnightHelmet && !visor_closed;
  SetSprite();
}

int ClothesTops::Create() {
  constexpr int kBareInFive = 2;
  // The draws 0 and 1 of 0 to 4 mean no top, so two in five go bare and each of the three customer
  // tops comes up one time in five.
  if (Random::Range(0, 5) < kBareInFive) return -1;
  return CustomerTopsId[Random::Range(0, CustomerTopsId.Count())];
}

void ClothesTops::SetSprite() {
  const Pose pose = character->GetPose();
  renderer->sprite = SpriteClothes::Tops(id, character->dir, pose, type);
  renderer->color = SpriteClothes::TopsColor(pose, id);
}

}  // namespace kobalune
