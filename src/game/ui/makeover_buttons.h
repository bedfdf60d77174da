#pragma once

namespace kobalune {

// Leaves the placing mode for the screen that it was entered from. Nothing happens before its panel has come.
void LeaveMakeover();

}  // namespace kobalune
