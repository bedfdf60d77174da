/*
 * Wraps a UTF-8 message by splitting it at spaces and newlines and feeding each word to a `Lines`,
 * which tracks the width of the unfinished line. Words too wide for one line are first cut into
 * views of the message, so its bytes must outlive the call.
 */
#include "platform/desktop/message_lines.h"

#include <algorithm>
#include <vector>

namespace kobalune {
namespace {

// UTF-8 continuation bytes have the top bits 10.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }

// Characters, not bytes, decide a line's width.
size_t CharacterCount(std::string_view text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

// The bytes of the first `count` characters.
size_t BytesOf(std::string_view text, size_t count) {
  size_t bytes = 0;
  for (; bytes < text.size(); ++bytes) {
    if (StartsCharacter(text[bytes]) && count-- == 0) break;
  }
  return bytes;
}

std::vector<std::string_view> PiecesOf(std::string_view word, size_t columns) {
  std::vector<std::string_view> pieces;
  while (CharacterCount(word) > columns) {
    const size_t end = BytesOf(word, columns);
    const size_t slash = word.rfind('/', end - 1);
    // The slash stays at the end of its piece, and a leading one is no place to cut: with 8
    // columns, "/home/user/x" becomes "/home/" and "user/x".
    const size_t cut = slash != std::string_view::npos && slash > 0 ? slash + 1 : end;
    pieces.push_back(word.substr(0, cut));
    word.remove_prefix(cut);
  }
  pieces.push_back(word);
  return pieces;
}

// Lays out the lines one word at a time.
class Lines {
 public:
  explicit Lines(size_t columns) : columns(columns) {}

  // A word that needs several lines starts a line of its own.
  void AddWord(std::string_view word) {
    const std::vector<std::string_view> pieces = PiecesOf(word, columns);
    const size_t first_width = CharacterCount(pieces.front());
    // The extra 1 is the space before the word.
    if (width > 0 && pieces.size() == 1 && width + 1 + first_width <= columns) {
      text += ' ';
      ++width;
    } else if (width > 0) {
      EndLine();
    }
    for (const std::string_view piece : pieces) {
      // Pieces start at different addresses within one word, so this skips only the first.
      if (piece.data() != pieces.front().data()) EndLine();
      text += piece;
      width += CharacterCount(piece);
    }
  }

  void EndLine() {
    text += '\n';
    width = 0;
  }

  std::string text;

 private:
  size_t columns;
  size_t width = 0;
};

}  // namespace

std::string BreakIntoLines(std::string_view message, size_t columns) {
  Lines lines(columns);
  for (size_t start = 0; start <= message.size();) {
    const size_t end = std::min(message.find_first_of(" \n", start), message.size());
    // Repeated spaces give empty words, which are dropped, while each newline is kept.
    if (end > start) lines.AddWord(message.substr(start, end - start));
    if (end < message.size() && message[end] == '\n') lines.EndLine();
    start = end + 1;
  }
  return lines.text;
}

}  // namespace kobalune
