#pragma once

namespace kobalune {

// Released, under the finger, or pressed and staying so.
enum class ButtonState { Convex, Depression, KeepDepression, Max };

}  // namespace kobalune
