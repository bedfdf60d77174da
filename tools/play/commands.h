#pragma once

#include <iosfwd>

namespace kobalune {

class Player;

// Answers each line of `input` with one line of JSON, and tells whether every command succeeded.
bool RunCommands(Player& player, std::istream& input, std::ostream& output);

}  // namespace kobalune
