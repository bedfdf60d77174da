#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace kobalune {

// Writes `bytes` as `file`, whole or not at all: into a draft beside it, which takes the file's name once it is on
// the disk. When that fails, the file is as it was, no draft is left, and a std::system_error tells why.
void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

// Why a file could not be written, in the player's words.
std::string PlainReason(const std::error_code& code);

}  // namespace kobalune
