#pragma once

#include <functional>

#include "platform/save/database.h"

namespace kobalune {

// Holds a folder against every other process for as long as it lives.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor;
};

// The save on the desktop: save.db, and beside it the copy made at the last good start.
class SaveFolder final : public SaveFile {
 public:
  using Notify = std::function<void(const std::string& message)>;

  // "kobalune" in the user's data folder.
  static std::filesystem::path Usual();

  // Throws a SaveError when the folder cannot be used. What else the player should know is logged and goes to `notify`.
  explicit SaveFolder(std::filesystem::path path, Notify notify_player = {});

  StoredValues Load() override { return std::move(loaded); }
  bool Commit(const StoredValues& values, const std::set<std::string>& changed) override;

 private:
  void Open();
  void TryWrite();
  void Recover();
  void KeepCopy() const;
  void Tell(const std::string& message) const;

  std::filesystem::path folder;
  Notify notify;
  FolderLock lock;
  std::optional<Database> database;
  StoredValues loaded;
  bool failing = false;
};

}  // namespace kobalune
