#pragma once

#include "engine/engine.h"
#include "game/minigames/panel_type.h"

namespace kobalune {

class CharacterPuzzle;
class PuzzleBoard;
class TouchEvent;

// What a removed run has earned.
struct RunResult {
  // Whose crepe it is; without a customer the run adds time.
  Ref<CharacterPuzzle> customer;
  int point = 0;
};

// One piece of the puzzle. It turns the finger into exchanges and shows what the board does with it.
class Panel : public Component {
 public:
  using eType = PanelType;
  // `MOVE` and `RETURN` are the dragged piece of an exchange and of its undoing; the other piece is the `PARTNER`.
  enum class eMode { STAY, DRAG, MOVE, RETURN, DROP, MATCH, PARTNER };

  void Declare(Fields& fields) override;
  void OnMessage(Message& message) override;
  void Update() override;

  void Init(Ref<PuzzleBoard> on_board, PanelType kind, int cell);
  void Appear();
  // Starts to vanish as part of a run.
  void Match();
  // Takes another cell at once, while its picture glides after it.
  void JumpTo(int cell);

  bool IsExchanging() const { return mode == eMode::MOVE || mode == eMode::RETURN || mode == eMode::PARTNER; }

  PanelType type = PanelType::IGNORE;
  eMode mode = eMode::STAY;
  // Its cell; while it falls, the cell that it falls to.
  int number = 0;
  bool matched = false;
  // One for each run that ends at this piece.
  List<RunResult> results;

 private:
  bool CanBeMoved() const;
  void Lift(bool lifted);
  void OnPanelTouch();
  void OnPanelCarryStart();
  void OnPanelCarry();
  void OnPanelCarryEnd();
  void EndPanelMove();
  void EndPanelReturn();
  void EndMatchAnimation();
  void EndCreateAnimation();

  Ref<PuzzleBoard> board;
  Ref<SpriteRenderer> sp;
  Ref<TouchEvent> touch;
  // Carries the picture, and is apart from the piece only while it glides.
  Ref<Object> glider;
  Ref<Panel> change_panel;
  Vec2 drag_start;
  int64_t exchange_frame = 0;
};

}  // namespace kobalune
