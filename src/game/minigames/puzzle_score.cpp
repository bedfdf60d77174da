/*
 * Keeps two totals, the points earned and the points shown: UpdateScore raises the first, and
 * CountUp walks the second after it. AddRun lengthens the combo and refills its countdown, which
 * TickCombo runs down. At its end EndCombo turns the count into a bonus and passes it to
 * UpdateScore, so the bonus is counted up on screen too.
 */
#include "game/minigames/puzzle_score.h"

#include "game/data/utils.h"
#include "game/scene/custom_text.h"
#include "game/scene/sound.h"

namespace kobalune {
namespace {

constexpr Array<int, 10> kComboBonus = {0, 0, 10, 20, 40, 60, 100, 140, 180, 220};
constexpr int kBonusOfEachFurtherRun = 40;
// A combo waits a second for its next run.
constexpr int kComboTicks = 10;
constexpr int kLargestLabel = 99;
constexpr int kFramesBetweenCounts = 4;
constexpr float kBonusSeconds = 2;

}  // namespace

KOBALUNE_COMPONENT(PuzzleScore);

// Past the table's end each run adds 40: a combo of 12 gives 220 + 3 * 40 = 340. A combo of 0 or 1
// gives nothing.
int PuzzleScore::GetComboBonus(int combo) {
  const int listed = std::min(combo, kComboBonus.Count() - 1);
  return kComboBonus[listed] + (combo - listed) * kBonusOfEachFurtherRun;
}

void PuzzleScore::Declare(Fields& fields) {
  fields("score_text", score_text);
  fields("comb_obj", comb_obj);
  fields("comb_number", comb_number);
}

void PuzzleScore::Show(int value) {
  score = value;
  score_text->SetText(std::to_string(score));
}

// Each count closes a tenth of the gap, and at least one point.
void PuzzleScore::CountUp() {
  if (score == reserved_score || ++frames_counting % kFramesBetweenCounts != 0) return;
  Show(score + std::max((reserved_score - score) / 10, 1));
}

void PuzzleScore::AddRun(Ref<Object> piece) {
  comb_ticks = kComboTicks;
  if (++comb_count == 1) return;
  const Ref<Object> label = Utils::Load("Prefab/Puzzle/Combo", piece->Parent());
  label->position = piece->position;
  label->Get<CustomText>("label/number")->SetText(std::to_string(std::min(comb_count, kLargestLabel)));
}

void PuzzleScore::TickCombo() {
  // Ends at 1, since 0 means that no combo is waiting. EndCombo zeroes the ticks, so the next line
  // leaves them alone.
  if (comb_ticks == 1) EndCombo();
  if (comb_ticks > 0) --comb_ticks;
}

void PuzzleScore::EndCombo() {
  // The count is cleared as it is read, so a second call awards nothing.
  const int bonus = GetComboBonus(std::exchange(comb_count, 0));
  comb_ticks = 0;
  if (bonus == 0) return;
  Sound::PlaySe(SeType::Mission_Complete);
  UpdateScore(bonus);
  comb_number->SetText(fmt::format("+{}", bonus));
  comb_obj->SetActive(true);
  comb_obj->Get<ClipPlayer>()->Play("PopIn");
  if (!hiding.IsRunning()) hiding = StartRoutine(HideBonus());
}

Routine PuzzleScore::HideBonus() {
  co_await WaitSeconds{kBonusSeconds};
  comb_obj->SetActive(false);
}

}  // namespace kobalune
