#include "platform/graphics/renderer_kind.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace kobalune {
namespace {

constexpr unsigned kRendererName = 0x1F01;

// What the current context's driver calls its renderer, through SDL, which has loaded the driver.
std::string_view CurrentRendererName() {
  using GetString = const unsigned char* (*)(unsigned);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get_string != nullptr ? get_string(kRendererName) : nullptr;
  return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

// The drivers that draw on the processor name themselves so; a graphics card's driver names the card.
bool IsDrawnByProcessor(std::string_view renderer_name) {
  std::string lower(renderer_name);
  std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
  constexpr std::string_view kProcessorDrivers[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer"};
  return std::ranges::any_of(kProcessorDrivers,
                             [&](std::string_view driver) { return lower.find(driver) != std::string::npos; });
}

bool DrawsOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl" &&
         IsDrawnByProcessor(CurrentRendererName());
}

}  // namespace kobalune
