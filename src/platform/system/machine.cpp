/*
 * Answers questions about the host from environment variables, the system's random source and the
 * program's own path, and registers the content folders with `Assets`.
 */
#include "platform/system/machine.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/content/assets.h"
#include "engine/core/text.h"

namespace kobalune::Machine {

namespace fs = std::filesystem;

std::string GameVersion() { return KOBALUNE_VERSION; }

// The first variable that is set and not empty decides, cut at its first dot, colon or at sign:
// "ja_JP.UTF-8" gives "ja_JP", and "de:en" gives "de".
std::string Locale() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    const std::string setting = value;
    return setting.substr(0, setting.find_first_of(".:@"));
  }
  return "en_US";
}

Vec2 ParseScreenSize(std::string_view text) {
  constexpr int kSmallest = 64;
  constexpr int kLargest = 8192;
  const std::vector<std::string_view> sides = Split(text, 'x');
  const auto side = [&](size_t place) {
    // A wrong number of sides or an unreadable number counts as 0, which is below the smallest
    // size and so throws as well.
    const int pixels = sides.size() == 2 ? ParseInt(sides[place]).value_or(0) : 0;
    if (pixels < kSmallest || pixels > kLargest) throw std::invalid_argument("a size is written like 750x1334");
    return static_cast<float>(pixels);
  };
  return {side(0), side(1)};
}

std::string SecureRandomBytes(size_t count) {
  std::string bytes(count, '\0');
  // getentropy gives at most 256 bytes a call, so a larger `count` throws.
  if (getentropy(bytes.data(), count) != 0) throw std::runtime_error("the system has no secure random source");
  return bytes;
}

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

void LocateContent() {
  for (const fs::path& home : {ProgramFolder(), ProgramFolder().parent_path() / "share/kobalune"}) {
    // The first home with an "assets" folder wins, and its "rendered" folder is added without a
    // check.
    if (!fs::is_directory(home / "assets")) continue;
    Assets::AddFolder(home / "assets");
    Assets::AddFolder(home / "rendered");
    return;
  }
  throw std::runtime_error("The game's content is neither beside the program nor in ../share/kobalune.");
}

}  // namespace kobalune::Machine
