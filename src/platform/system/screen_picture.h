#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/graphics/image.h"

namespace kobalune {

// Writes `picture` as a PNG file, whole or not at all. When it cannot, `tell_player` hears why, and the answer is
// false.
bool SaveScreenPicture(const Image& picture, const std::filesystem::path& file,
                       const std::function<void(const std::string& message)>& tell_player);

}  // namespace kobalune
