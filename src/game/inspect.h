#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"

// What a player would see of the game's state, for the tests and tools that play it. Nothing here changes the game.
namespace kobalune::Inspect {

// The name of the open screen's `Field::Type`.
std::optional<std::string> OpenScreen();

// The names of the `Field::Type`s of every screen that is up now: the open one and any that lies over it.
List<std::string> Screens();

// The touchable objects that a tap on this pixel (from the bottom left) would reach now, one for each touch input.
List<Ref<Object>> TouchedAt(Vec2 screen_point);

// The cameras through which touches are looked up now.
List<Ref<Camera>> TouchCameras();

// The name of the `ButtonObject::Type` of the button that this touchable object belongs to.
std::optional<std::string> ButtonTypeOf(Ref<Object> touchable);

}  // namespace kobalune::Inspect
