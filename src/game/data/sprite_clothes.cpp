/*
 * Gives the sprites, tint and area of each hat and top, and what a hat does to the hair. The table
 * is read into one shared wardrobe on first use, with the drawings looked up in every view, so
 * later calls only index it. Each kind has a rack of daytime clothes and one of pajamas, and the
 * pose decides which of them an id refers to. Poses that hide clothes give an empty sprite.
 */
#include "game/data/sprite_clothes.h"

#include <string>

#include "game/characters/clothes_type.h"
#include "game/characters/view.h"

namespace kobalune {
namespace {

using Views = EnumArray<View, Sprite>;

// Reads the name of a drawing and finds it in every view.
void DeclareViews(Fields& fields, std::string_view field, const std::string& prefix, Views& views) {
  std::string name;
  fields(field, name);
  // A missing name is accepted and leaves the views empty, as for a top without sleeves. A name
  // that is given has to exist, or the failure is reported at its place in the table.
  if (name.empty()) return;
  if (!Sprite::Exists(prefix + name)) fields.Node().place.Fail("there is no sprite \"" + prefix + name + "\"");
  for (const View view : EnumValues<View>()) views[view] = SpriteInView(prefix + name, view);
}

// What hats and tops have in common.
struct Garment {
  void DeclareIn(const std::string& sheet, Fields& fields) {
    DeclareViews(fields, "art", sheet, art);
    fields("tint", tint);
    fields("area", area);
  }

  Views art;
  Color tint;
  // With -1 the garment belongs to no area, and IsSoldHere() in the shop lets it through at once.
  int area = -1;
};

struct Hat : Garment {
  void Declare(Fields& fields) {
    DeclareIn("cast/hats#", fields);
    fields("hair", hair);
  }

  // A hat splays the hair unless the table says otherwise; Free is what HairUnder() gives when no
  // hat shows.
  Hair hair = Hair::Splayed;
};

struct Top : Garment {
  void Declare(Fields& fields) {
    DeclareIn("cast/tops#", fields);
    DeclareViews(fields, "sleeve", "cast/tops#sleeve-", sleeve);
  }

  Views sleeve;
};

// All of one kind of clothes.
template <class T, ClothesType kType>
struct Rack {
  // Asleep, an id that is no pajama set's gives an empty entry.
  const T& At(int id, Pose pose) const {
    static const T nothing;
    // The pose changes what an id means: 3 is garment 3 by day but pajama set 3 in Sleep_1. Only
    // the pajamas check their range here, so a daytime id has to be valid.
    if (pose != Pose::Sleep_1) return by_day[id];
    return pajamas.HasIndex(id) ? pajamas[id] : nothing;
  }

  Array<T, kClothesMax[kType]> by_day;
  Array<T, SpriteClothes::PajamasMax> pajamas;
};

struct Wardrobe {
  Wardrobe() { Fields::Fill(ReadExpandedXml("tables/clothes.xml"), *this); }
  void Declare(Fields& fields) {
    fields("head", hats.by_day);
    fields("tops", tops.by_day);
    fields("head_pajamas", hats.pajamas);
    fields("tops_pajamas", tops.pajamas);
  }

  Rack<Hat, ClothesType::Head> hats;
  Rack<Top, ClothesType::Tops> tops;
};

const Wardrobe& TheWardrobe() {
  static const Wardrobe wardrobe;
  return wardrobe;
}

// In Looking_2 clothes show only from the front.
bool IsLookingAway(Pose pose, Dir dir) { return pose == Pose::Looking_2 && dir != Dir::Down; }

}  // namespace

void SpriteClothes::Init() { TheWardrobe(); }

Sprite SpriteClothes::Head(int id, Dir dir, Pose pose) {
  if (IsNothingHead(pose) || IsLookingAway(pose, dir)) return {};
  return TheWardrobe().hats.At(id, pose).art[ViewOf(dir)];
}

Sprite SpriteClothes::Tops(int id, Dir dir, Pose pose, BodyPart part) {
  if (IsNothingTops(pose) || IsLookingAway(pose, dir)) return {};
  const Top& top = TheWardrobe().tops.At(id, pose);
  // Any part other than ClothesTops gets the sleeve. The trunk's view depends on the pose as well
  // as the direction, while the sleeve follows the direction alone.
  return part == BodyPart::ClothesTops ? top.art[TrunkViewOf(dir, pose)] : top.sleeve[ViewOf(dir)];
}

Color SpriteClothes::HeadColor(Pose pose, int id) { return TheWardrobe().hats.At(id, pose).tint; }

Color SpriteClothes::TopsColor(Pose pose, int id) { return TheWardrobe().tops.At(id, pose).tint; }

Hair SpriteClothes::HairUnder(int id, Dir dir, Pose pose) {
  // Asks Head() first, so that a pose which hides the hat, or an entry without a drawing, leaves
  // the ears and bangs free.
  return Head(id, dir, pose) ? TheWardrobe().hats.At(id, pose).hair : Hair::Free;
}

// Reads the daytime clothes directly, since the shop asks by id and has no pose to give.
int SpriteClothes::AreaHead(int id) { return TheWardrobe().hats.by_day[id].area; }

int SpriteClothes::AreaTops(int id) { return TheWardrobe().tops.by_day[id].area; }

bool SpriteClothes::IsNothingHead(Pose pose) {
  return pose == Pose::Shower_1 || pose == Pose::ShakeOff_1 || pose == Pose::SwimmingWalk_1 ||
         pose == Pose::SwimmingStay_1;
}

// Looking_1 hides the top but keeps the hat, which is why the two tests differ.
bool SpriteClothes::IsNothingTops(Pose pose) { return IsNothingHead(pose) || pose == Pose::Looking_1; }

}  // namespace kobalune
