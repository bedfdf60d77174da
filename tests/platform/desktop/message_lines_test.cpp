/*
 * Checks that messages are broken into lines of a given width at spaces, after slashes or, where
 * neither helps, inside a word, and that nothing but spaces and breaks changes.
 */
#include "platform/desktop/message_lines.h"

#include <gmock/gmock.h>

#include <sstream>

namespace kobalune {
namespace {

// Breaks go too, because one can take the place of a space or stand inside a path where there was
// none.
std::string WithoutSpaces(std::string text) {
  std::erase_if(text, [](char letter) { return letter == ' ' || letter == '\n'; });
  return text;
}

TEST(MessageLines, LongMessagesBreakIntoShortLinesAndLoseNothing) {
  // The disk's name in the last message has 55 letters and no slash, so it fits no line whole and
  // must be cut.
  const std::string messages[] = {
      "The save was damaged and has been set aside as /home/someone/.local/share/kobalune/save.damaged-1.db. The game "
      "goes on from its last good start.",
      "The game could not be saved in /home/someone/.local/share/kobalune: database is locked. It will keep trying.",
      "Kobalune läuft schon mit dem Spielstand in /home/jürgen/Spiele/ein/sehr/tiefer/Ordner/für/die/Spielstände, "
      "ein zweites Mal geht es nicht.",
      "The game cannot save in /media/someone/a-rather-long-name-for-a-disk-without-any-slashes-in-it.",
  };
  for (const std::string& message : messages) {
    SCOPED_TRACE(message);
    std::istringstream lines(BreakIntoLines(message));
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
      // Counts letters and not bytes: in UTF-8 the further bytes of a letter begin with the bits
      // 10 and are passed over, so an ä counts once.
      EXPECT_LE(std::count_if(line.begin(), line.end(), [](char byte) { return (byte & 0xC0) != 0x80; }), 48) << line;
    }
    EXPECT_GE(count, 3);
    EXPECT_EQ(WithoutSpaces(BreakIntoLines(message)), WithoutSpaces(message));
  }
}

TEST(MessageLines, KeepTheirOwnBreaksAndBreakAPathAfterASlash) {
  EXPECT_EQ(BreakIntoLines("one two\nthree", 40), "one two\nthree");
  // The piece up to the last slash is exactly 8 long and just fits.
  EXPECT_EQ(BreakIntoLines("in /a/b/cd/ef now", 8), "in\n/a/b/cd/\nef now");
  EXPECT_EQ(BreakIntoLines("short", 40), "short");
}

}  // namespace
}  // namespace kobalune
