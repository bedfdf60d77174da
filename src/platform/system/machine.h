#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/vec.h"

// What the game learns from the machine that it runs on.
namespace kobalune::Machine {

std::string GameVersion();

// The user's language, such as "ja_JP"; "en_US" when none is set.
std::string Locale();

// The size that a flag such as "750x1334" names. Throws when it names none.
Vec2 ParseScreenSize(std::string_view text);

std::string SecureRandomBytes(size_t count);

std::filesystem::path ProgramFolder();

// Finds the content, beside the program or where it was installed, and hands it to `Assets`. Throws when there is none.
void LocateContent();

}  // namespace kobalune::Machine
