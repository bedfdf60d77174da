/*
 * Keeps the pieces in 72 cells, the lower 36 being the board, removes runs and lets columns close
 * up. A standing piece is in panel_list and a falling one in drop_panel, with `number` as the cell
 * it falls to. After a run has vanished, Replace adds pieces above the columns, DropPanel and
 * MoveFalling bring them down, and Land looks for new runs, so one removal can set off the next.
 */
#include "game/minigames/puzzle_board.h"

#include "game/data/utils.h"

namespace kobalune {
namespace {

constexpr int kSide = PuzzleGrid::kSide;
constexpr Vec2 kFirstCell{-0.41F, -0.72F};
constexpr float kPitch = 0.17F;
// A frame's way of a falling piece.
constexpr float kFallStep = 0.1F;

bool IsAtRest(Ref<Panel> piece) { return piece && piece->mode == Panel::eMode::STAY; }

}  // namespace

KOBALUNE_COMPONENT(PuzzleBoard);

Vec2 PuzzleBoard::PositionOf(int cell) {
  const int row = cell / kSide;
  // Cell 8 is column 2 of row 1, so before rounding it lies at (-0.07, -0.55). Waiting cells from
  // 36 on continue the same rows upwards.
  return Utils::Ceil3rd(kFirstCell + Vec2(static_cast<float>(cell % kSide), static_cast<float>(row)) * kPitch);
}

void PuzzleBoard::SetPuzzle(const PuzzleGrid& grid) {
  for (const Ref<Panel>& piece : Owner()->Gather<Panel>()) piece->Owner()->DestroyNow();
  drop_panel.clear();
  for (int cell = 0; cell < MAX_PANEL; ++cell) CreatePanel(grid.kinds[cell], cell)->Owner()->SetActive(false);
}

Ref<Panel> PuzzleBoard::CreatePanel(PanelType kind, int cell) {
  panel_list[cell] = Utils::Load<Panel>("Prefab/Puzzle/Panel", Owner());
  panel_list[cell]->Init(this, kind, cell);
  return panel_list[cell];
}

PuzzleGrid PuzzleBoard::Resting() const {
  PuzzleGrid grid;
  for (int cell = 0; cell < MAX_PANEL; ++cell) {
    // Any other piece leaves its cell at IGNORE, so nothing that is held, falling or vanishing can
    // join a run.
    if (IsAtRest(panel_list[cell])) grid.kinds[cell] = panel_list[cell]->type;
  }
  return grid;
}

bool PuzzleBoard::IsDropLine(int cell) const {
  for (int other = cell % kSide; other < MAX_PANEL; other += kSide) {
    // The cell itself only has to be filled, because its piece may be in DRAG. For cell 8 the
    // pieces in 2, 14, 20, 26 and 32 must be at rest.
    if (other == cell ? !panel_list[other] : !IsAtRest(panel_list[other])) return false;
  }
  return cell < MAX_PANEL;
}

Ref<Panel> PuzzleBoard::PartnerOf(int cell, Step step) const {
  const int column = cell % kSide + step.columns;
  const int row = cell / kSide + step.rows;
  // Column and row are checked apart, so a step never wraps round: right of cell 11 would be
  // column 6, not cell 12.
  if (std::min(column, row) < 0 || std::max(column, row) >= kSide) return nullptr;
  const Ref<Panel> partner = panel_list[row * kSide + column];
  return IsAtRest(partner) ? partner : nullptr;
}

void PuzzleBoard::Exchange(Panel& a, Panel& b) {
  // Kept because the first JumpTo overwrites a's number.
  const int cell_of_a = a.number;
  std::swap(panel_list[a.number], panel_list[b.number]);
  a.JumpTo(b.number);
  b.JumpTo(cell_of_a);
}

bool PuzzleBoard::RemoveRunsOfAnExchange() {
  const PuzzleGrid grid = Resting();
  // The second search runs only if the first finds nothing; runs upwards beside one across are
  // left for a later RemoveAllRuns.
  return RemoveRuns(grid.Runs(PuzzleGrid::kAcross)) || RemoveRuns(grid.Runs(PuzzleGrid::kUp));
}

// Both directions are read from the same grid, so a piece can be in a run of each.
void PuzzleBoard::RemoveAllRuns() {
  const PuzzleGrid grid = Resting();
  for (const int stride : {PuzzleGrid::kAcross, PuzzleGrid::kUp}) RemoveRuns(grid.Runs(stride));
}

bool PuzzleBoard::RemoveRuns(const List<PuzzleGrid::Run>& runs) {
  for (const PuzzleGrid::Run& run : runs) {
    for (const int cell : run) panel_list[cell]->Match();
    // The last cell has the highest number. A run in cells 6, 7 and 8 reports the piece in 8 and a
    // length of 3.
    on_run(panel_list[run.back()], run.Count());
  }
  return !runs.empty();
}

void PuzzleBoard::Replace(Panel& gone) {
  // A piece can finish vanishing while it falls. It is then in drop_panel and has no slot in
  // panel_list to clear.
  if (!drop_panel.Remove(&gone)) panel_list[gone.number] = nullptr;
  gone.Owner()->Destroy();
  // Looks for the lowest free waiting cell: for a piece gone from cell 8 that is 38, then 44 and
  // so on. A column keeps six pieces in all, so its six waiting cells are enough.
  int cell = MAX_PANEL + gone.number % kSide;
  while (IsTaken(cell)) cell += kSide;
  CreatePanel(PuzzleGrid::DrawKind(), cell);
}

bool PuzzleBoard::IsTaken(int cell) const {
  return panel_list[cell] ||
         std::any_of(drop_panel.begin(), drop_panel.end(), [cell](auto& piece) { return piece->number == cell; });
}

// A gap anywhere further down counts, not just one directly below, because the whole stack over it
// will move.
bool PuzzleBoard::CanDrop(int cell) const {
  for (int below = cell - kSide; below >= 0; below -= kSide) {
    if (!IsTaken(below)) return true;
  }
  return false;
}

// From the bottom up, so that a whole stack starts in one frame. A piece in an exchange is left until that is over.
void PuzzleBoard::DropPanel() {
  for (int cell = 0; cell + kSide < OVER_PANEL; ++cell) {
    const Ref<Panel> above = panel_list[cell + kSide];
    if (!above || IsTaken(cell) || above->IsExchanging()) continue;
    above->mode = Panel::eMode::DROP;
    above->number = cell;
    // Emptied now, so that the piece over it can start in this same pass. The target counts as
    // taken through drop_panel.
    panel_list[cell + kSide] = nullptr;
    drop_panel.push_back(above);
  }
}

void PuzzleBoard::MoveFalling() {
  // Works on a copy because Land removes pieces from drop_panel. At 0.1 a frame, a cell's height
  // of 0.17 takes two frames.
  for (const Ref<Panel>& piece : drop_panel.Copy()) {
    if (Utils::MoveTowards(piece->Owner(), PositionOf(piece->number), kFallStep)) Land(*piece);
  }
}

void PuzzleBoard::Land(Panel& piece) {
  drop_panel.Remove(&piece);
  panel_list[piece.number] = &piece;
  // With a gap still below, the mode stays DROP: the piece joins no run here, and the next
  // DropPanel sends it on.
  if (CanDrop(piece.number)) return;
  piece.mode = piece.matched ? Panel::eMode::MATCH : Panel::eMode::STAY;
  RemoveAllRuns();
}

}  // namespace kobalune
