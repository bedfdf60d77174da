// Contact sheets of the figures, their poses, clothes and props, and their balloons.

#include "check/cast_stage.h"
#include "check/checks.h"
#include "game/characters/feels.h"
#include "game/characters/speech.h"
#include "game/data/sprite_clothes.h"

namespace kobalune {
namespace {

// AddViews fills one cell for each of these, so a column count that three divides keeps a figure's
// views together in one row.
constexpr Array<Dir, 3> kViews = {Dir::Down, Dir::Left, Dir::Up};
constexpr float kPixelsPerUnit = 500;
constexpr float kSheetWidth = 2700;
constexpr float kRowHeight = 240;

constexpr Vec2 SheetOf(float rows) { return {kSheetWidth, rows * kRowHeight}; }

// Fills a sheet with figures, row by row.
class LineUp {
 public:
  LineUp(CheckRun& check_run, int per_row) : run(check_run), columns(per_row) {
    // Replaces the 400 pixels a unit that the sheet's camera starts with, so that camera must
    // exist before a LineUp is made. The size is half the visible height in units: a screen 1920
    // pixels high gives 1920 / 2 / 500 = 1.92.
    Camera::Main()->size = run.world.screen_size.y / 2 / kPixelsPerUnit;
  }

  Ref<Character> Add(CharacterType type, int id, ClothesSet outfit, Pose pose, Dir dir,
                     ItemType prop = ItemType::None) {
    const Ref<Character> figure = stage->AddFigure(type, id, outfit);
    stage->Stand(figure, pose, dir, prop);
    // The row has to be worked out before the next line advances the count. With 15 columns the
    // 17th figure has count 16, so row 1 and column 1, and its cell is (1.5, 1.9): centred across,
    // nine tenths of the way down.
    const int row = count / columns;
    const Vec2 cell(static_cast<float>(count++ % columns) + 0.5F, static_cast<float>(row) + 0.9F);
    const Vec2 pixel = cell * Vec2(kSheetWidth / static_cast<float>(columns), -kRowHeight);
    // Cells count downwards from the top, while screen points count upwards from the bottom, hence
    // the negative row height and the added screen height. The cell (1.5, 1.9) of 15 columns
    // becomes (270, -456), which is 1464 on a screen 1920 high.
    figure->SetPosition(Camera::Main()->ScreenToWorld(pixel + Vec2(0, run.world.screen_size.y)));
    return figure;
  }

  void AddViews(CharacterType type, int id, ClothesSet outfit, Pose pose, ItemType prop = ItemType::None) {
    for (const Dir dir : kViews) Add(type, id, outfit, pose, dir, prop);
  }

  // Lets the clips get under way.
  void Finish() { run.Wait(0.25); }

  const Ref<CastStage> stage = CastStage::Create();

 private:
  CheckRun& run;
  int columns;
  int count = 0;
};

void LayOutFigures(CheckRun& run) {
  LineUp sheet(run, 15);
  for (const auto& [type, id] : WholeCast()) sheet.AddViews(type, id, {}, Pose::Stay_1);
  sheet.Finish();
}

void LayOutSleepers(CheckRun& run) {
  LineUp sheet(run, 12);
  for (int id = 0; id < Character::DOG_MAX; ++id) {
    // Runs through the areas from -1 to PajamasMax - 1 and starts over, one area for each dog. A
    // maximum of 3 would give -1, 0, 1, 2, -1 and so on.
    sheet.stage->area = id % (SpriteClothes::PajamasMax + 1) - 1;
    sheet.AddViews(CharacterType::Dog, id, {}, Pose::Sleep_1);
  }
  sheet.Finish();
}

void LayOutPoses(CheckRun& run) {
  LineUp sheet(run, 12);
  for (const Pose pose : EnumValues<Pose>()) sheet.AddViews(CharacterType::Dog, 0, {0, 2, -1}, pose);
  sheet.Finish();
}

// Each piece on three unlike dogs; all sixteen have their turn.
template <ClothesType kType>
void LayOutClothes(CheckRun& run) {
  LineUp sheet(run, 18);
  for (int id = 0; id < kClothesMax[kType]; ++id) {
    // Nine cells go to each piece, so two pieces share a row of 18. With sixteen dogs, piece 12 is
    // worn by dogs 12, 1 and 7.
    for (const int dog : {id, id + 5, id + 11}) {
      sheet.AddViews(CharacterType::Dog, dog % Character::DOG_MAX, {kType, id}, Pose::Stay_1);
    }
  }
  sheet.Finish();
}

void LayOutProps(CheckRun& run) {
  LineUp sheet(run, 12);
  for (const ItemType prop : EnumValues<ItemType>()) {
    // The stage brings in these bikes itself when a figure takes the matching basket, so they are
    // still seen.
    if (prop == ItemType::CateringBike || prop == ItemType::DeliveryBike) continue;
    const Pose pose = prop == ItemType::Pressure   ? Pose::Looking_2
                      : prop == ItemType::Splashes ? Pose::ShakeOff_1
                                                   : Pose::Stay_1;
    sheet.AddViews(CharacterType::Dog, ToInt(prop) % Character::DOG_MAX, {}, pose, prop);
  }
  for (const ItemType meal : {ItemType::Catering, ItemType::Crepe, ItemType::Drink}) {
    sheet.AddViews(CharacterType::Rabbit, 0, {-1, 0, -1}, Pose::Lunch_1, meal);
  }
  sheet.AddViews(CharacterType::Cat, 0, {3, 6, -1}, Pose::Run_1, ItemType::CateringBasket);
  sheet.AddViews(CharacterType::Cat, 0, {5, 8, -1}, Pose::Walk_1, ItemType::DeliveryBox);
  sheet.Finish();
}

void LayOutBalloons(CheckRun& run) {
  LineUp sheet(run, 4);
  const auto add = [&sheet] { return sheet.Add(CharacterType::Dog, 5, {}, Pose::Stay_1, Dir::Down); };
  for (const SpeechPattern saying : {SpeechPattern::TAKE_YOUR_TIME, SpeechPattern::WOW, SpeechPattern::COUNT_1}) {
    add()->SetDesignedSpeech(saying, Speech::kForever);
  }
  const Ref<Character> turned = add();
  turned->SetDesignedSpeech(SpeechPattern::WELCOME, Speech::kForever);
  turned->SetSpeechOpposite(-Speech::CharacterPos.x);

  const auto add_icon = [&add] {
    const Ref<Character> figure = add();
    figure->SetFeel(0);
    return figure->feel;
  };
  // Pointers to members let one loop apply every preset, each to the balloon of a new dog in the
  // next cell.
  for (const auto preset : {&Feels::SetHappy, &Feels::SetLuch, &Feels::SetBad, &Feels::SetImpassable, &Feels::SetSmile,
                            &Feels::SetBitterSmile, &Feels::SetBan}) {
    (*add_icon().*preset)();
  }
  add_icon()->SetHarvest(FeelsType::Grape);
  add_icon()->SetDrink(FeelsType::DrinkCola);
  run.Wait(2);
}

// The row counts are set by hand and must grow with the content, or the last figures land below
// the picture. Five rows of 12, for example, hold 60 figures, which is twenty poses in three
// views.
const ContactSheet kFigures("cast_figures", SheetOf(8), LayOutFigures);
const ContactSheet kSleepers("cast_sleepers", SheetOf(4), LayOutSleepers);
const ContactSheet kPoses("cast_poses", SheetOf(5), LayOutPoses);
const ContactSheet kHats("cast_hats", SheetOf(18), LayOutClothes<ClothesType::Head>);
const ContactSheet kTops("cast_tops", SheetOf(14), LayOutClothes<ClothesType::Tops>);
const ContactSheet kProps("cast_props", SheetOf(7), LayOutProps);
// Three sayings, the turned balloon, seven presets, the harvest and the drink make 13 figures, so
// four columns need four rows.
const ContactSheet kBalloons("cast_balloons", SheetOf(4), LayOutBalloons);

}  // namespace
}  // namespace kobalune
