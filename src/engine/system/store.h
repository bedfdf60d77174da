#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace kobalune {

using StoredValue = std::variant<int64_t, double, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

// Where stored values outlast the game.
class SaveFile {
 public:
  virtual ~SaveFile() = default;

  virtual StoredValues Load() = 0;
  // Writes the changed keys all together or not at all; one that `values` lacks is deleted. False when it failed.
  virtual bool Commit(const StoredValues& values, const std::set<std::string>& changed) = 0;
};

// The stored settings. Reads and writes go to memory until `Flush`.
class Store {
 public:
  // Without a file it only lives in memory.
  Store() = default;
  explicit Store(SaveFile& save_file) : file(&save_file), values(save_file.Load()) {}

  // A value of another kind reads as missing, except that a whole number also serves as a float.
  std::optional<int> FindInt(std::string_view key) const;
  std::optional<float> FindFloat(std::string_view key) const;
  std::optional<std::string> FindString(std::string_view key) const;
  const StoredValues& Values() const { return values; }

  void SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }
  void SetFloat(std::string_view key, float value) { Set(key, static_cast<double>(value)); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void Set(std::string_view key, StoredValue value);
  void Delete(std::string_view key);
  void DeleteAll();

  // Commits what has changed. What a failed flush could not write goes with the next one.
  bool Flush();
  bool HasFailedFlush() const { return flush_failed; }

 private:
  SaveFile* file = nullptr;
  StoredValues values;
  std::set<std::string> changed;
  bool flush_failed = false;
};

}  // namespace kobalune
