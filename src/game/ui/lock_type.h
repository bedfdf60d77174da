#pragma once

namespace kobalune {

// The kinds of feature that stay locked until their missions are done.
enum class LockType { None = -1, Controller, Work, Shop, Area, Puzzle, Dig, Bone, Harvest, Villa, Max };

}  // namespace kobalune
