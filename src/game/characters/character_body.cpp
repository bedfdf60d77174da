// A figure's cut-outs: which pictures they show and how they move.
#include "game/characters/character.h"
#include "game/characters/clothes.h"
#include "game/characters/clothes_specific.h"
#include "game/characters/view.h"
#include "game/data/converter.h"
#include "game/data/data.h"
#include "game/data/sprite_clothes.h"
#include "game/scene/manager.h"
#include "game/scene/sound_unit.h"
#include "game/staff/item.h"
#include "game/staff/select_dog.h"

namespace kobalune {
namespace {

using TongueType = SpriteCharacter::TongueType;

constexpr int kGoldenRetriever = 1;
constexpr Array<int, 2> kToyPoodles = {14, 15};

// The order in which pieces join the lists of what is drawn over a slot.
constexpr Array<BodyPart, 4> kPieceOrder = {BodyPart::ClothesHead, BodyPart::ClothesTops, BodyPart::ClothesArm_L,
                                            BodyPart::ClothesArm_R};

std::string PathOf(BodyPart slot) {
  const bool on_ground = slot == BodyPart::Body || slot == BodyPart::Foot_L || slot == BodyPart::Foot_R;
  const char* holder = slot < BodyPart::Head ? "Parts/Body/Head/" : on_ground ? "Parts/" : "Parts/Body/";
  return holder + Converter::PartsStr(slot);
}

// Dogs and the cat pant: while they are awake, the tongue is in on one key frame in ten.
Sprite ChooseTongue(const Character& figure) {
  const bool pants = figure.type == CharacterType::Dog || figure.type == CharacterType::Cat;
  if (!pants || Character::SpecialParttimerIdList.Contains(figure.id)) return {};
  const View view = ViewOf(figure.dir);
  TongueType tongue = kToyPoodles.Contains(figure.id) ? TongueType::NormalToyPoodle : TongueType::Down;
  if (figure.pose == Pose::Sleep_1) {
    if (view == View::Side) tongue = figure.id == kGoldenRetriever ? TongueType::SleepRetrieverType : TongueType::Down;
  } else {
    if (view == View::Up || Random::Range(0, 10) == 1) return {};
    if (view == View::Side) tongue = TongueType::Side;
  }
  return SpriteCharacter::Tongue(tongue);
}

// Notes the slots over which the hat and the extras of the clothes are drawn in this pose.
void ListVariableOrder(Character& figure) {
  figure.ClearSpecificOrderList();
  const auto list = [&](BodyPart under, Ref<SortObject> piece) {
    if (under != BodyPart::None) figure.variable_order[under].push_back(piece);
  };
  for (const BodyPart slot : kPieceOrder) {
    const Ref<Clothes> piece = figure.parts[slot].clothes;
    if (!piece) continue;
    list(piece->HeadBeforeOrderParts(figure.pose, figure.dir), piece);
    if (const auto extra = piece->GetClothesSpecific()) list(extra->BeforeOrderParts(figure.pose, figure.dir), extra);
  }
}

}  // namespace

void Character::OnMessage(Message& message) {
  message.Handle("SetSprite", this, &Character::SetSprite);
  message.Handle("SetOrder", this, &Character::SetOrder);
  message.Handle("PlayFootStep", this, &Character::PlayFootStep);
}

void Character::SetParts() {
  // A figure that is bound anew must not keep clothes that no slot knows of.
  for (const CharacterParts& part : parts) DestroyOwner(part.clothes);
  parts = List<CharacterParts>(EnumCount<BodyPart>());
  for (const BodyPart slot : EnumValues<BodyPart>()) {
    if (slot < BodyPart::BodyMax) parts[slot].Enable(contents->Find(PathOf(slot)));
  }
  shadow = contents->Get<SpriteRenderer>("shadow");
}

Ref<Object> Character::GetParts(BodyPart slot) const { return parts[slot].GetBodyObject(); }

// A dog sleeps in the pajamas of its area and wakes in its own clothes.
void Character::SetPose(Pose next) {
  const bool falls_asleep = next == Pose::Sleep_1;
  if (type == Type::Dog && falls_asleep != (pose == Pose::Sleep_1)) {
    Dress(falls_asleep ? ClothesSet(m->area, m->area, -1) : Record().clothes);
  }
  pose = next;
}

Pose Character::GetPose() {
  for (const Ref<Item>& item : items) {
    const Pose swapped = item->SwapPose(pose);
    if (swapped != Pose::None) return swapped;
  }
  return pose;
}

void Character::SetDir(Dir facing) { Entity::SetDir(facing, contents); }

void Character::SetGraphics() {
  SetAnimation();
  for (const CharacterParts& part : parts) {
    if (part.clothes) part.clothes->SetAnimation(GetPose(), dir);
  }
  ListVariableOrder(*this);
  SetSprite(0);
  for (const Ref<Item>& item : items) item->Set(pose, dir);
}

void Character::SetAnimation() { SetAnimation(GetPose(), type == Type::Mannequin ? 0 : 1, 0); }

void Character::SetAnimation(Pose shown, float speed, float normalized_time) {
  anim->Play(PoseClipName(shown, dir), speed, normalized_time);
}

void Character::SetSprite(int frame) {
  const Pose shown = GetPose();
  const Ref<Clothes> hat = parts[BodyPart::ClothesHead].clothes;
  const Hair hair = hat ? SpriteClothes::HairUnder(hat->id, dir, shown) : Hair::Free;
  for (const BodyPart slot : EnumValues<BodyPart>()) {
    const CharacterParts& part = parts[slot];
    if (part.clothes) part.clothes->SetSprite();
    if (!part.sr) continue;
    if (slot == BodyPart::Tongue) {
      part.sr->sprite = ChooseTongue(*this);
    } else if (frame == 0 || slot > BodyPart::Head) {
      part.sr->sprite = SpriteCharacter::Get(type, id, dir, shown, slot, frame, hair);
    }
  }
}

void Character::PlayFootStep() {
  if (!sound || !IsMainDog()) return;
  if (SelectDog::IsSelecting() || (Manager::IsRunning() && !Manager::IsWagonAppearance())) {
    sound->PlaySe(SeType::FootStep);
  }
}

void Character::ClearSpecificOrderList() {
  for (auto& list : variable_order) list.clear();
}

}  // namespace kobalune
