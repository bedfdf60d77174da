// Every figure has its cut-outs, and every prop has a clip for each pose and view that it names.

#include "check/cast_stage.h"
#include "check/checks.h"
#include "game/characters/clothes.h"

namespace kobalune {
namespace {

// Strikes every pose in every direction; a missing sprite or clip is a fault.
void Rehearse(CheckRun& run, Ref<CastStage> stage, Ref<Character> figure) {
  for (const Pose pose : EnumValues<Pose>()) {
    for (const Dir dir : EnumValues<Dir>()) {
      stage->Stand(figure, pose, dir);
      run.Step();
    }
  }
  figure->Owner()->DestroyNow();
}

void CheckCast(CheckRun& run) {
  const Ref<CastStage> stage = CastStage::Create();
  for (const auto& [type, id] : WholeCast()) Rehearse(run, stage, stage->AddFigure(type, id));
  for (int hat = 0; hat < ClothesHead::MAX; ++hat) {
    Rehearse(run, stage,
             stage->AddFigure(CharacterType::Dog, hat % Character::DOG_MAX, {hat, hat % ClothesTops::MAX, -1}));
  }
  for (const ItemType prop : EnumValues<ItemType>()) {
    const Ref<Character> figure = stage->AddFigure(CharacterType::Dog, 0);
    stage->Stand(figure, Pose::Stay_1, Dir::Down, prop);
    Rehearse(run, stage, figure);
  }
}

const Check kCast("cast", CheckCast);

}  // namespace
}  // namespace kobalune
