/*
 * Finds the sprite for one part of a figure in a given direction, pose and frame. Get() reduces
 * the request to a Cutout, which keeps only what matters for that part, looks it up among the
 * sprites the figure already has, and composes the sprite's name on a miss. The table of figures
 * is read on the first use of TheCast(), which Init() brings forward. Get() adds to that shared
 * table, so it is not a pure read.
 */
#include "game/data/sprite_character.h"

#include <map>
#include <string>

#include "game/characters/character_parts.h"
#include "game/characters/view.h"

namespace kobalune {
namespace {

// The order has to match the suffixes in Compose().
enum class Face { Normal, Sleep, LookingDown, Max };

// One cut-out in one state; what does not change that part's picture is left at its default.
struct Cutout {
  // The check mistakes the defaulted comparison's own test against zero for a pointer.
  auto operator<=>(const Cutout&) const = default;  // NOLINT(modernize-use-nullptr)

  // All of these fields together form the key of a figure's sprites. A new field should be set in
  // CutoutOf() only for the parts whose picture it changes, or equal pictures are stored several
  // times.
  BodyPart part = BodyPart::None;
  View view = View::Down;
  Face face = Face::Normal;
  Hair hair = Hair::Free;
  bool sole = false;
};

// One row of the table, and the sprites that have been looked up for it.
struct Figure {
  void Declare(Fields& fields) {
    fields("coat", coat);
    fields("head", head);
    fields("ears", ears);
    fields("eyes", eyes);
    fields("mouth", mouth);
    fields("bangs", bangs);
    fields("tail", tail);
  }

  // Unless the table sets something else, a figure has a round head, eyes and a dog's mouth, but
  // no ears, bangs or tail.
  std::string coat;
  std::string head = "round";
  std::string ears;
  bool eyes = true;
  std::string mouth = "dog";
  std::string bangs;
  std::string tail;
  std::map<Cutout, Sprite> sprites;
};

struct Kind {
  void Declare(Fields& fields) { fields("figure", figures); }

  List<Figure> figures;
};

struct Cast {
  Cast() { Fields::Fill(ReadExpandedXml("tables/figures.xml"), *this); }
  void Declare(Fields& fields) { fields("kind", kinds); }

  EnumArray<CharacterType, Kind> kinds;
};

// The static is built on the first call only, so the table is read once. It is not const, because
// Get() stores sprites in its figures.
Cast& TheCast() {
  static Cast cast;
  return cast;
}

Sprite FindInSheet(const std::string& drawing) { return Sprite::Find("cast/figure#" + drawing); }

// The id of the part's drawing; empty when there is none to see.
std::string ShapeOf(const Figure& figure, const Cutout& cutout) {
  // An empty shape stays empty instead of becoming a bare prefix, so Compose() can tell that there
  // is nothing to draw.
  const auto chosen = [](const char* prefix, const std::string& shape) { return shape.empty() ? "" : prefix + shape; };
  // From behind, the mouth and the eyes are hidden; no other part asks for this.
  const bool shows_face = cutout.view != View::Up;
  switch (cutout.part) {
    case BodyPart::Mouth:
      return shows_face ? chosen("mouth-", figure.mouth) : "";
    case BodyPart::EyeBrow_L:
      return shows_face && figure.eyes ? "eye-l" : "";
    case BodyPart::EyeBrow_R:
      return shows_face && figure.eyes ? "eye-r" : "";
    case BodyPart::Ear_L:
    case BodyPart::Ear_R:
      // Both ears share one id here, and Compose() tells them apart in the side view.
      return chosen("ear-", figure.ears);
    case BodyPart::Bangs:
      return chosen("bangs-", figure.bangs);
    case BodyPart::Head:
      return chosen("head-", figure.head);
    case BodyPart::Arm_L:
    case BodyPart::Arm_R:
      return "arm";
    case BodyPart::Body:
      return "body";
    case BodyPart::Foot_L:
    case BodyPart::Foot_R:
      return cutout.sole ? "sole" : "foot";
    case BodyPart::Tail:
      return chosen("tail-", figure.tail);
    default:
      // Parts that are not of the body, such as ClothesTops, get no drawing from this sheet.
      return "";
  }
}

Sprite Compose(const Figure& figure, const Cutout& cutout) {
  // Both tables follow the order of their enum. A round head asleep is named `head-round.`, then
  // the coat, then `.asleep`.
  static constexpr EnumArray<Face, const char*> kFaces = {{{"", ".asleep", ".peering"}}};
  static constexpr EnumArray<Hair, const char*> kHair = {{{"", ".splayed", ".tucked"}}};
  const std::string shape = ShapeOf(figure, cutout);
  if (shape.empty()) return {};
  std::string name = "cast/figure#" + shape + "." + figure.coat + kFaces[cutout.face] + kHair[cutout.hair];
  // Only the side view tells the ears apart, with the left one as the nearer.
  if (cutout.view == View::Side && cutout.part == BodyPart::Ear_L) name += ".near";
  if (cutout.view == View::Side && cutout.part == BodyPart::Ear_R) name += ".far";
  return SpriteInView(name, cutout.view);
}

Face FaceOf(Pose pose, Dir dir) {
  // Sleep is tested first and holds in every direction, while the peering face shows only from the
  // front.
  if (pose == Pose::Sleep_1) return Face::Sleep;
  const bool peers = pose == Pose::SwimmingWalk_1 || pose == Pose::Looking_1 || pose == Pose::Looking_2;
  return peers && dir == Dir::Down ? Face::LookingDown : Face::Normal;
}

// Seated figures show both soles, and one that walks away shows that of the lifted foot.
bool ShowsSole(BodyPart foot, View view, Pose pose, int frame) {
  // Frame 1 shows the sole of the left foot and frame 2 that of the right; in other frames neither
  // shows.
  if (view == View::Up) return frame == (foot == BodyPart::Foot_L ? 1 : 2);
  return pose == Pose::Sitting_1 || pose == Pose::Lunch_1 || pose == Pose::Carry_1;
}

// Leaves at its default what has no effect on the part, so that requests for the same picture
// share one entry. Arms ignore even the direction: their view stays Down.
Cutout CutoutOf(BodyPart part, Dir dir, Pose pose, int frame, Hair hair) {
  const View view = ViewOf(dir);
  switch (part) {
    case BodyPart::Ear_L:
    case BodyPart::Ear_R:
    case BodyPart::Bangs:
      return {.part = part, .view = view, .hair = hair};
    case BodyPart::Arm_L:
    case BodyPart::Arm_R:
      return {.part = part};
    case BodyPart::Body:
      // SpriteClothes::Tops() uses the same view for the trunk of a top, which keeps the garment
      // turned like the body under it.
      return {.part = part, .view = TrunkViewOf(dir, pose)};
    case BodyPart::Foot_L:
    case BodyPart::Foot_R:
      return {.part = part, .view = view, .sole = ShowsSole(part, view, pose, frame)};
    case BodyPart::Tail:
      return {.part = part, .view = view};
    default:
      return {.part = part, .view = view, .face = FaceOf(pose, dir)};
  }
}

}  // namespace

void SpriteCharacter::Init() { TheCast(); }

int SpriteCharacter::Count(CharacterType type) { return TheCast().kinds[type].figures.Count(); }

Sprite SpriteCharacter::Get(CharacterType type, int id, Dir dir, Pose pose, BodyPart part, int frame, Hair hair) {
  // Relies on the order of BodyPart: the parts after Head are bound to the pose's frames, while
  // Head and those before it are found for any frame.
  if (part > BodyPart::Head && frame >= CharacterParts::AnimationFrame(pose)) return {};
  Figure& figure = TheCast().kinds[type].figures[id];
  const Cutout cutout = CutoutOf(part, dir, pose, frame, hair);
  const auto known = figure.sprites.find(cutout);
  // The empty sprite of a part that does not show is stored too, so it is worked out only once.
  return known != figure.sprites.end() ? known->second : figure.sprites[cutout] = Compose(figure, cutout);
}

Sprite SpriteCharacter::Tongue(TongueType type) {
  // Listed in the order of TongueType, and looked up on the first call only.
  static const EnumArray<TongueType, Sprite> tongues = {
      {{FindInSheet("tongue"), FindInSheet("tongue-side"), FindInSheet("tongue-lolling"), FindInSheet("tongue-tip")}}};
  return tongues[type];
}

}  // namespace kobalune
