#pragma once

#include "engine/engine.h"
#include "game/characters/body_part.h"
#include "game/characters/clothes_set.h"
#include "game/characters/pose.h"
#include "game/scene/dir.h"
#include "game/scene/sort_object.h"

namespace kobalune {

class Character;
class ClothesSpecific;

// One piece of clothes on one slot of a figure. It hangs under a body part, so it follows that part's motion.
class Clothes : public SortObject {
 public:
  using Type = ClothesType;
  using Set = ClothesSet;

  // The area that must be open before the shop offers the piece; -1 for none.
  static int GetSaleArea(Type kind, int clothes_id);

  void Declare(Fields& fields) override;
  void Init(Ref<Character> wearer, BodyPart slot, int clothes_id);

  void SetAnimation(Pose pose, Dir dir);
  // Shows one moment of the piece's clip without playing it.
  void SetSample(Pose pose, Dir dir, float time);
  // Shows the picture for the wearer's pose and facing.
  virtual void SetSprite() = 0;
  // The slot directly over which a head piece is drawn.
  virtual BodyPart HeadBeforeOrderParts(Pose /*pose*/, Dir /*dir*/) const { return BodyPart::None; }
  int SetOrderInLayer(int order_in_layer) override;
  Ref<ClothesSpecific> GetClothesSpecific() const { return specific; }
  // The piece's own sprite and those of its extra.
  List<Ref<SpriteRenderer>> Renderers() const;

  void SetFlipX(bool flip_x) { Owner()->scale = {flip_x ? -1.0F : 1.0F, 1}; }

  Ref<Character> character;
  Ref<SpriteRenderer> renderer;
  BodyPart type = BodyPart::None;
  int id = -1;

 private:
  // The template of the extra piece that goes with one clothes id.
  struct ClothesSpecificSet {
    void Declare(Fields& fields);

    int id = -1;
    Template piece;
  };

  List<ClothesSpecificSet> specific_set;
  Ref<ClipPlayer> anim;
  Ref<ClothesSpecific> specific;
};

// A hat, cap or helmet.
class ClothesHead final : public Clothes {
 public:
  static constexpr int MAX = kClothesMax[Type::Head];
  static constexpr int kKnightHelmet = 25;

  void SetSprite() override;
  BodyPart HeadBeforeOrderParts(Pose pose, Dir dir) const override;
  // Opens or closes the visor of the knight's helmet.
  void ChgKnightMask();

 private:
  bool visor_closed = false;
};

// The trunk or a sleeve of a top.
class ClothesTops final : public Clothes {
 public:
  static constexpr int MAX = kClothesMax[Type::Tops];
  static constexpr Array<int, 3> CustomerTopsId = {0, 2, 9};

  // What a new customer wears; -1 for nothing.
  static int Create();

  void SetSprite() override;
};

}  // namespace kobalune
