#pragma once

#include <SDL.h>

#include <string_view>

namespace kobalune {

// Whether the processor draws for the OpenGL renderer of this name. Drivers of that kind keep all that a frame asks
// of them in the process's memory, and only there are copies of parts of the back buffer worth their cost: they are
// not synced to the display, and a compositor may show them late or torn.
bool IsDrawnByProcessor(std::string_view renderer_name);

// Whether `renderer` draws with OpenGL on a driver that runs on the processor. Asks the current context.
bool DrawsOnTheProcessor(SDL_Renderer* renderer);

}  // namespace kobalune
