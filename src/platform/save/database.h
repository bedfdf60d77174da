#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/system/store.h"
#include "platform/system/whole_file.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kobalune {

// The save cannot be used; the message is for the player.
class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file's contents are at fault, not the disk or the folder.
class DamagedSave : public SaveError {
 public:
  using SaveError::SaveError;
};

// The disk has no room for what is written.
class DiskFull : public SaveError {
 public:
  DiskFull() : SaveError(PlainReason(std::make_error_code(std::errc::no_space_on_device))) {}
};

// One SQLite file with the table of settings. Every failure is thrown.
class Database {
 public:
  // Writes a new file that holds `values`. It appears under its name whole or not at all, and nothing else is left.
  static void WriteNew(const std::filesystem::path& file, const StoredValues& values);

  explicit Database(const std::filesystem::path& file);

  // Checks the whole file, and changes nothing in it. Of a key held twice, the last row counts.
  StoredValues ReadAll();
  // From here on, commits go through a write-ahead log.
  void PrepareForWriting();
  void Commit(const StoredValues& values, const std::set<std::string>& changed);
  // Writes, changes, reads back and deletes a key in a transaction that is then rolled back. Throws a DamagedSave when
  // the file's own make-up refuses or loses the writes, and a plain SaveError when the disk or a lock stands in the
  // way.
  void TryWrite();

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  int Check(int result) const;
  void Run(const char* sql);
  Statement Prepare(const char* sql);
  void WriteChanges(const StoredValues& values, const std::set<std::string>& changed);
  std::optional<StoredValue> Find(const std::string& key);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace kobalune
