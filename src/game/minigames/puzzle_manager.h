#pragma once

#include "game/minigames/mini_game.h"

namespace kobalune {

class FieldPuzzle;
class Panel;
class PuzzleBoard;
class PuzzleClock;
class PuzzleScore;
struct RunResult;

// Runs the tile-matching puzzle: one game, from the start button to the coin bag. The next has a fresh scene.
class PuzzleManager : public MiniGame {
 public:
  // `SET` deals and reveals the board; `SHUFFLE` replaces one that has no move.
  enum class eMode { READY, SET, PLAY, END, PAUSE, SHUFFLE };

  static inline Ref<PuzzleManager> puzzle_instance;

  // Whether the puzzle's scene is the one being played.
  static bool IsPuzzleMode() { return static_cast<bool>(puzzle_instance); }

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;
  void OnAppPause(bool paused) override;
  void PushBackKey() override;

  void PlayPuzzle();
  // The last piece has appeared.
  void SetPlay();
  void Pause();
  void Resume();
  void GetCoinBag();

  // Sends what a run has earned from its last piece: a crepe to its customer, or time to the clock.
  void CreateCrepe(Panel& piece, const RunResult& result);

  eMode game_mode = eMode::READY;
  Ref<PuzzleBoard> board;
  Ref<PuzzleClock> clock;
  Ref<PuzzleScore> scoring;
  Ref<FieldPuzzle> fp;

 private:
  void SetMode(eMode mode);
  void OnRun(Ref<Panel> last, int length);
  void UpdatePlay();
  void EndPuzzle();
  Routine Reveal();
  Routine Shuffle();
  Routine CountDown();
  Routine FlyToken(Ref<Object> token, RunResult result);
  Routine ReloadAfter(float seconds);
  Routine ReloadWhenCounted();

  Ref<ButtonObject> pause_button;
  Ref<Object> cover_obj;
  Ref<Object> stage_blind;
  Ref<ButtonObject> restart_button;
  Ref<ButtonObject> coin_bag;
};

}  // namespace kobalune
