#include "platform/save/save_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace kobalune {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveName = "save.db";
constexpr const char* kCopyName = "save.backup.db";

// What a link to where nothing is, such as a folder on a disk that is not mounted, would have been replaced by.
std::optional<std::string> DanglingLink(const fs::path& path) {
  if (!fs::is_symlink(fs::symlink_status(path)) || fs::exists(path)) return std::nullopt;
  return fmt::format("a link to {}, which is not there (its disk may not be mounted)", fs::read_symlink(path).string());
}

int OpenWritableFolder(const fs::path& folder) {
  if (const auto link = DanglingLink(folder)) {
    throw SaveError(fmt::format("The game cannot save in {}: it is {}.", folder.string(), *link));
  }
  std::error_code error;
  fs::create_directories(folder, error);
  const int descriptor = access(folder.c_str(), W_OK) == 0 ? open(folder.c_str(), O_DIRECTORY | O_CLOEXEC) : -1;
  if (descriptor >= 0) return descriptor;
  const std::string reason = error ? error.message() : std::strerror(errno);
  throw SaveError(fmt::format("The game cannot save in {}: {}.", folder.string(), reason));
}

// A file is only ever made whole, so one without a whole number of pages has been cut short.
void RequireWholePages(const fs::path& file) {
  constexpr uintmax_t kSmallestPage = 512;
  const uintmax_t size = fs::file_size(file);
  if (size == 0 || size % kSmallestPage != 0) throw DamagedSave("the file is cut short");
}

std::optional<StoredValues> ReadIfSound(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  try {
    RequireWholePages(file);
    return Database(file).ReadAll();
  } catch (const DamagedSave&) {
    return std::nullopt;
  }
}

fs::path UnusedName(const fs::path& folder) {
  for (int number = 1;; ++number) {
    fs::path name = folder / fmt::format("save.damaged-{}.db", number);
    if (!fs::exists(name)) return name;
  }
}

fs::path Suffixed(fs::path file, const char* suffix) { return file += suffix; }

// Why a start or a flush failed, in the player's words.
std::string ReasonOf(const std::runtime_error& error) {
  const auto* system = dynamic_cast<const std::system_error*>(&error);
  return system != nullptr && system->code() == std::errc::no_space_on_device ? PlainReason(system->code())
                                                                              : error.what();
}

// The files that SQLite keeps beside a save while it is open, which a start that fails must not leave behind.
class SideFiles {
 public:
  explicit SideFiles(const fs::path& file) {
    for (const char* suffix : {"-wal", "-shm"}) {
      if (!fs::exists(Suffixed(file, suffix))) new_ones.push_back(Suffixed(file, suffix));
    }
  }

  void RemoveNewOnes() const {
    std::error_code ignored;
    for (const fs::path& side : new_ones) fs::remove(side, ignored);
  }

 private:
  std::vector<fs::path> new_ones;
};

}  // namespace

FolderLock::FolderLock(const fs::path& folder) : descriptor(OpenWritableFolder(folder)) {
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  close(descriptor);
  throw SaveError(fmt::format("Kobalune is already running with the save in {}.", folder.string()));
}

FolderLock::~FolderLock() { close(descriptor); }

fs::path SaveFolder::Usual() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home != nullptr && fs::path(data_home).is_absolute()) return fs::path(data_home) / "kobalune";
  const char* home = std::getenv("HOME");
  if (home == nullptr) throw SaveError("There is no home folder to save in; name one with --data-dir.");
  return fs::path(home) / ".local/share/kobalune";
}

SaveFolder::SaveFolder(fs::path path, Notify notify_player)
    : folder(std::move(path)), notify(std::move(notify_player)), lock(folder) {
  const SideFiles side_files(folder / kSaveName);
  try {
    try {
      Open();
    } catch (const DamagedSave&) {
      Recover();
    }
  } catch (const std::runtime_error& error) {
    database.reset();
    side_files.RemoveNewOnes();
    throw SaveError(fmt::format("The save in {} cannot be opened: {}.", folder.string(), ReasonOf(error)));
  }
  KeepCopy();
}

void SaveFolder::Open() {
  const fs::path file = folder / kSaveName;
  if (const auto link = DanglingLink(file)) throw SaveError(fmt::format("{} is {}", file.string(), *link));
  if (fs::is_directory(file)) throw SaveError(fmt::format("{} is a folder, not a file", file.string()));
  if (!fs::exists(file)) {
    fs::remove(Suffixed(file, "-wal"));
    Database::WriteNew(file, {});
  }
  RequireWholePages(file);
  loaded = database.emplace(file).ReadAll();
  database->PrepareForWriting();
  TryWrite();
}

// A file that reads but refuses every write would lose all later progress, so it counts as damaged. A full disk or
// another program's lock passes, and the flushes report it and keep trying.
void SaveFolder::TryWrite() {
  try {
    database->TryWrite();
  } catch (const DamagedSave&) {
    throw;
  } catch (const SaveError& error) {
    Log::Warning(fmt::format("the save could not be tried out for writing: {}", error.what()));
  }
}

// The damaged file stays under its name until its replacement is whole, so a kill in between only repeats this.
// A file that was read whole but refused writes still holds all the progress, and the new one starts from that; the
// copy of the last good start takes the place of one that could not be read.
void SaveFolder::Recover() {
  database.reset();
  const StoredValues read_whole = std::exchange(loaded, {});
  const fs::path file = folder / kSaveName;
  const fs::path aside = UnusedName(folder);
  fs::copy_file(file, aside);
  if (fs::exists(Suffixed(file, "-wal"))) fs::rename(Suffixed(file, "-wal"), Suffixed(aside, "-wal"));
  fs::remove(Suffixed(file, "-shm"));

  const std::optional<StoredValues> start_from =
      read_whole.empty() ? ReadIfSound(folder / kCopyName) : std::optional(read_whole);
  Database::WriteNew(file, start_from.value_or(StoredValues()));
  Open();
  const char* goes_on = !read_whole.empty() ? "All that it held could be read, and the game goes on with it."
                        : start_from        ? "The game goes on from its last good start."
                                            : "There is no earlier copy, so a new game begins.";
  Tell(fmt::format("The save was damaged and has been set aside as {}. {}", aside.string(), goes_on));
}

void SaveFolder::KeepCopy() const {
  if (loaded.empty()) return;
  try {
    Database::WriteNew(folder / kCopyName, loaded);
  } catch (const std::runtime_error& error) {
    Log::Warning(fmt::format("no fresh copy of the save could be made: {}", error.what()));
  }
}

bool SaveFolder::Commit(const StoredValues& values, const std::set<std::string>& changed) {
  try {
    database->Commit(values, changed);
    failing = false;
  } catch (const SaveError& error) {
    if (std::exchange(failing, true)) return false;
    Tell(fmt::format("The game could not be saved in {}: {}. It will keep trying.", folder.string(), ReasonOf(error)));
  }
  return !failing;
}

void SaveFolder::Tell(const std::string& message) const {
  Log::Warning(message);
  if (notify) notify(message);
}

}  // namespace kobalune
