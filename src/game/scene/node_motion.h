#pragma once

namespace kobalune {

// The animations that a route node shows while a figure holds it.
enum class NodeMotion { None = -1, Shower_0, Shower_1, Max };

}  // namespace kobalune
