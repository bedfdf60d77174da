#pragma once

#include <filesystem>
#include <string>

// What the game learns from the machine that it runs on.
namespace kobalune::Machine {

std::string GameVersion();

// The user's language, such as "ja_JP"; "en_US" when none is set.
std::string Locale();

std::filesystem::path ProgramFolder();

// Finds the content, beside the program or where it was installed, and hands it to `Assets`. Throws when there is none.
void LocateContent();

}  // namespace kobalune::Machine
