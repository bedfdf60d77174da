#pragma once

namespace kobalune {

// The way a figure or a piece of furniture faces.
enum class Dir { None = -1, Down, Up, Left, Right, Max };

}  // namespace kobalune
