#pragma once

namespace kobalune {

// Where a portrait is shown: on the bottom bar, where it follows its dog; in a popup; or inside a framed screen.
enum class PortraitType { None = -1, Status, Clothes, Field };

}  // namespace kobalune
