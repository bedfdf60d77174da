/*
 * Finds content files by searching a list of folders from front to back, so a file in a later
 * added folder hides one of the same name in an earlier one. Exists, PathOf and Read all go
 * through Locate, while Names merges the folders.
 */
#include "engine/content/assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/fault.h"

namespace kobalune::Assets {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> folders;

std::optional<fs::path> Locate(std::string_view name) {
  for (const fs::path& folder : folders) {
    // With an error code, a folder that is missing or cannot be looked into counts as "not here"
    // instead of throwing.
    std::error_code ignored;
    if (fs::is_regular_file(folder / name, ignored)) return folder / name;
  }
  return std::nullopt;
}

}  // namespace

void AddFolder(std::string folder) {
  // A folder added again keeps its old place in the search order.
  if (std::find(folders.begin(), folders.end(), fs::path(folder)) != folders.end()) return;
  folders.insert(folders.begin(), std::move(folder));
}

bool Exists(std::string_view name) { return Locate(name).has_value(); }

std::string PathOf(std::string_view name) {
  const std::optional<fs::path> path = Locate(name);
  if (!path) throw ContentError(fmt::format("there is no file {}", name));
  return path->string();
}

std::string Read(std::string_view name) {
  const std::ifstream file(PathOf(name), std::ios::binary);
  if (!file) throw ContentError(fmt::format("{} cannot be read", name));
  std::ostringstream contents;
  // Copying an empty file sets the fail bit of `contents`, but the result is still the right empty
  // string.
  contents << file.rdbuf();
  return std::move(contents).str();
}

std::vector<std::string> Names(std::string_view folder, std::string_view extension) {
  std::set<std::string> names;
  for (const fs::path& root : folders) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
      // `extension` includes its dot, as in ".xml".
      if (entry.path().extension() != extension) continue;
      // The set sorts the names and drops doubles from layered folders. With folder "templates",
      // "templates/UI/Button.xml" becomes "UI/Button".
      names.insert(entry.path().lexically_relative(root / folder).replace_extension().generic_string());
    }
  }
  return {names.begin(), names.end()};
}

}  // namespace kobalune::Assets
