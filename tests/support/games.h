#pragma once

#include "game/minigames/dig_manager.h"
#include "game/minigames/dig_panel.h"
#include "game/minigames/puzzle_board.h"
#include "game/minigames/puzzle_manager.h"
#include "support/place.h"

namespace kobalune {

// A save in which the mini-games are open.
inline StoredValues GamesOpenSave() {
  StoredValues save = TutorialDoneSave();
  save["MISSION_ACHIEVEMENT_9_0"] = 1;
  return save;
}

// Waits until a change of scene has come and gone.
[[nodiscard]] inline bool WaitForScene(Player& player, std::string_view scene, double seconds = 5) {
  return player.WaitUntil([&] { return player.Scene() == "loading"; }, seconds) &&
         player.WaitUntil([&] { return player.Scene() == scene && Loading::state == Loading::State::None; }, 5);
}

// From a place: taps the main dog, and then the game's button.
[[nodiscard]] inline bool EnterGame(Player& player, std::string_view button, std::string_view scene) {
  for (int tries = 0; tries < 10 && !player.FindButton(button); ++tries) {
    if (const std::optional<Vec2> dog = player.Reach(Manager::instance->main_dog->Owner())) player.Tap(*dog);
    player.Wait(1);
  }
  player.TapButton(button);
  return WaitForScene(player, scene);
}

// Lays a board from its rows, from the bottom up, a digit for each kind: "012345 234501 ...".
inline void Lay(std::string_view digits) {
  PuzzleGrid grid;
  for (int cell = 0; cell < PuzzleGrid::kCells; ++cell)
    grid.kinds[cell] = static_cast<PanelType>(digits[static_cast<size_t>(cell) + (cell / PuzzleGrid::kSide)] - '0');
  const Ref<PuzzleBoard> board = PuzzleManager::puzzle_instance->board;
  board->SetPuzzle(grid);
  for (const Ref<Panel>& piece : board->Owner()->Gather<Panel>()) piece->Owner()->SetActive(true);
}

// Drags the piece of one cell of the puzzle onto another cell.
inline void DragPiece(Player& player, int from, int to) {
  const auto pixel = [](int cell) {
    const Vec2 world = PuzzleManager::puzzle_instance->board->Owner()->ToWorld(PuzzleBoard::PositionOf(cell));
    return PixelOf(Manager::instance->Owner()->ToLocal(world));
  };
  player.Drag(pixel(from), pixel(to));
}

}  // namespace kobalune
