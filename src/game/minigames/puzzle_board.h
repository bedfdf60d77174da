#pragma once

#include "game/minigames/panel.h"
#include "game/minigames/puzzle_grid.h"

namespace kobalune {

// The pieces of the puzzle: on the board, waiting in six more rows above it, or falling.
class PuzzleBoard : public Component {
 public:
  static constexpr int MAX_PANEL = PuzzleGrid::kCells;
  static constexpr int OVER_PANEL = 2 * MAX_PANEL;

  struct Step {
    int columns;
    int rows;
  };

  static Vec2 PositionOf(int cell);

  // Replaces all pieces by hidden ones of those kinds.
  void SetPuzzle(const PuzzleGrid& grid);
  // None for an empty cell, also while a piece falls towards it.
  Ref<Panel> GetPanel(int cell) const { return panel_list[cell]; }
  // The kinds of the pieces at rest.
  PuzzleGrid Resting() const;
  bool IsSettled() const { return !Resting().kinds.Contains(PanelType::IGNORE); }
  // The cell's column is full, and its other pieces are at rest.
  bool IsDropLine(int cell) const;

  // The neighbour, if it is on the board and at rest.
  Ref<Panel> PartnerOf(int cell, Step step) const;
  void Exchange(Panel& a, Panel& b);
  // Takes the runs across, or else those upwards, and tells whether there were any.
  bool RemoveRunsOfAnExchange();
  void RemoveAllRuns();
  // Takes away a piece that has vanished, and puts a new one above its column.
  void Replace(Panel& gone);

  // Lets every piece over a gap start to fall by one cell.
  void DropPanel();
  void MoveFalling();

  // Hears of each run as it is removed: the piece at its end, and its length.
  Callback<Ref<Panel>, int> on_run;

 private:
  Ref<Panel> CreatePanel(PanelType kind, int cell);
  bool RemoveRuns(const List<PuzzleGrid::Run>& runs);
  bool IsTaken(int cell) const;
  bool CanDrop(int cell) const;
  void Land(Panel& piece);

  Array<Ref<Panel>, OVER_PANEL> panel_list;
  List<Ref<Panel>> drop_panel;
};

}  // namespace kobalune
