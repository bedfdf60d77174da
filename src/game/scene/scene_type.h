#pragma once

namespace kobalune {

// What a scene manager runs: a wagon, a framed screen, the villa or a mini-game.
enum class SceneType { None = -1, Store, Field, Villa, Puzzle, Dig, Max };

}  // namespace kobalune
