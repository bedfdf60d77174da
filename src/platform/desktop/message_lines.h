#pragma once

#include <string>
#include <string_view>

namespace kobalune {

// A message box sets its text in one line for each line of the message, so a long message is broken between words
// into lines of at most `columns` characters. A word that is longer still, such as a folder's path, is broken after
// a slash, or else where the line ends.
std::string BreakIntoLines(std::string_view message, size_t columns = 48);

}  // namespace kobalune
