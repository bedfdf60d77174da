/*
 * Makes a uniquely named folder in the system's temporary directory, and deletes it with its
 * contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace kobalune {

// An empty folder that goes with the test.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kobalune-test-XXXXXX";
    // mkdtemp writes the final name into the buffer it is given, so the pattern must be a
    // modifiable string.
    path = mkdtemp(pattern.data());
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() { std::filesystem::remove_all(path); }

  void Write(const std::string& name, std::string_view contents) const {
    std::filesystem::create_directories((path / name).parent_path());
    std::ofstream(path / name, std::ios::binary) << contents;
  }

  std::filesystem::path path;
};

}  // namespace kobalune
