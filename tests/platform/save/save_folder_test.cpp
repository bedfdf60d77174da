/*
 * Runs SaveFolder and Store against real files in a temporary folder, through damage, locks, full
 * disks and kills. Work on a save mostly goes through Start, which opens the folder, hands a Store
 * to the test and closes both on return, so a later Start sees only what reached the disk. Most
 * tests write rounds, in which all keys hold one number, and read them back with StoredRound. What
 * SaveFolder reports in between gathers in `told`.
 */
#include "platform/save/save_folder.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>

#include "engine/system/random.h"
#include "play/own_process.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"

namespace kobalune {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Enough keys to make the file longer than 8192 bytes, which the damage test subtracts from its
// size.
constexpr int kKeys = 400;

class Save : public testing::Test {
 protected:
  // Opens the save as a starting game does.
  template <class Work>
  void Start(Work work) {
    // Messages are appended, so a test that starts several times clears `told` before the start it
    // wants to judge. The store is built on the file and is destroyed before it.
    SaveFolder file(save_in, [this](const std::string& message) { told += message; });
    Store store(file);
    work(store);
  }

  // Sets all keys to one number before a single flush, so a save that mixed two flushes would show
  // keys that disagree. Returns whether the flush went through.
  static bool FlushRound(Store& store, int round) {
    for (int key = 0; key < kKeys; ++key) store.SetInt("KEY_" + std::to_string(key), round);
    return store.Flush();
  }

  // The round that all keys hold; -1 for an empty save.
  static int RoundIn(const Store& store) {
    // The first key sets what the others must match. An empty save gives -1 throughout and passes,
    // while a single missing key beside stored ones fails.
    const int round = store.FindInt("KEY_0").value_or(-1);
    for (int key = 1; key < kKeys; ++key) EXPECT_EQ(store.FindInt("KEY_" + std::to_string(key)).value_or(-1), round);
    return round;
  }

  // This is a full start of its own, with all that a start does to the files, not a mere look at
  // them.
  int StoredRound() {
    int round = -1;
    Start([&round](Store& store) { round = RoundIn(store); });
    return round;
  }

  // A file that is not there reads as an empty string, just like an empty one.
  std::string Contents(const std::string& name) const {
    return (std::ostringstream() << std::ifstream(folder.path / name, std::ios::binary).rdbuf()).str();
  }

  // Must stay above `save_in`, which is initialised from its path.
  TempFolder folder;
  std::filesystem::path save_in = folder.path;
  std::string told;
};

// Each file and link under `folder`, with its size or where it leads.
std::map<std::string, std::string> Listing(const fs::path& folder) {
  std::map<std::string, std::string> listing;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    // Links are asked about first, because is_regular_file follows a link and would describe its
    // target instead.
    listing[entry.path().string()] = entry.is_symlink()        ? fs::read_symlink(entry).string()
                                     : entry.is_regular_file() ? std::to_string(entry.file_size())
                                                               : "folder";
  }
  return listing;
}

TEST_F(Save, KeepsEachKindOfValueAndOnlyWhatWasFlushed) {
  Start([](Store& store) {
    store.SetInt("whole", -7);
    store.SetFloat("real", 0.1F);
    store.SetString("text", "639028584000000000");
    store.SetInt("deleted", 1);
    store.Flush();
    store.Delete("deleted");
    store.Flush();
    // Left without a flush on purpose: the next start must not find it, so closing a store does
    // not save by itself.
    store.SetInt("unflushed", 1);
  });
  Start([this](Store& store) {
    // A float comes back widened, so the expected value is double{0.1F}, which differs from 0.1.
    // Text made of digits stays text, and FindInt finds no number in it.
    EXPECT_EQ(store.Values(), (StoredValues{{"whole", -7}, {"real", double{0.1F}}, {"text", "639028584000000000"}}));
    EXPECT_FALSE(store.FindInt("text"));
    // Setting a value that is already stored must write nothing, so SQLite's write-ahead log has
    // to stay the same byte for byte.
    const std::string log_before = Contents("save.db-wal");
    store.SetInt("whole", -7);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(Contents("save.db-wal"), log_before);
  });
  EXPECT_EQ(told, "");
}

TEST_F(Save, ADamagedFileIsSetAsideAndTheLastGoodStartTakesItsPlace) {
  Start([](Store& store) { FlushRound(store, 1); });
  // Beyond the check, this start is the first to find round 1 on disk, which gives the later ones
  // a good start to go back to.
  EXPECT_EQ(StoredRound(), 1);
  const std::string sound = Contents("save.db");
  // An empty file, one cut after 12288 bytes, one short of its last 100 bytes, one of plain noise,
  // and one whose first 8192 bytes are intact, so that the damage lies only further in.
  const std::string damages[] = {"", sound.substr(0, 4096 * 3), sound.substr(0, sound.size() - 100),
                                 std::string(8192, 'x'),
                                 sound.substr(0, 8192) + std::string(sound.size() - 8192, '\x7f')};
  int number = 0;
  for (const std::string& damage : damages) {
    told.clear();
    folder.Write("save.db", damage);
    EXPECT_EQ(StoredRound(), 1) << number;
    EXPECT_THAT(told, HasSubstr("damaged"));
    // The number rises with each damaged file, so an earlier one set aside is not overwritten.
    EXPECT_EQ(Contents("save.damaged-" + std::to_string(++number) + ".db"), damage);
  }

  // With the backup ruined as well there is nothing to go back to, and the save starts empty,
  // which reads as -1.
  folder.Write("save.db", "noise");
  folder.Write("save.backup.db", "noise");
  EXPECT_EQ(StoredRound(), -1);
  EXPECT_THAT(told, HasSubstr("a new game begins"));
}

// Goes to SQLite directly, past SaveFolder. It returns void because ASSERT_EQ needs that, and a
// failed assertion leaves only this function, not the test that called it.
void Execute(const fs::path& file, const std::string& sql) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
  sqlite3_close(database);
}

// Puts settings of another make in place of the file's own.
void Remake(const fs::path& file, const std::string& sql) { Execute(file, "DROP TABLE settings;" + sql); }

// The same, with the old rows in a table `old` for `sql` to take.
void RemakeWithRows(const fs::path& file, const std::string& sql) {
  Execute(file, "ALTER TABLE settings RENAME TO old;" + sql + ";DROP TABLE old");
}

TEST_F(Save, AFileThatReadsButRefusesWritesIsSetAsideAtTheStart) {
  // These tables can be queried but do not take writes as the save needs. The last two differ in
  // how they refuse: one trigger aborts updates although inserts pass, the other skips inserts
  // without any error, so the lack of an error does not prove that a row was written.
  const char* makes[] = {
      "CREATE TABLE settings(key TEXT, value)",
      "CREATE TABLE settings(key TEXT PRIMARY KEY, value, note NOT NULL)",
      "CREATE TABLE settings(key INTEGER PRIMARY KEY, value)",
      "CREATE TABLE held(key TEXT PRIMARY KEY, value); CREATE VIEW settings AS SELECT * FROM held",
      "CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
      "CREATE TRIGGER refused BEFORE UPDATE ON settings BEGIN SELECT RAISE(ABORT, 'read only'); END",
      "CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
      "CREATE TRIGGER ignored BEFORE INSERT ON settings BEGIN SELECT RAISE(IGNORE); END",
  };
  Start([](Store& store) { FlushRound(store, 1); });
  EXPECT_EQ(StoredRound(), 1);
  int number = 0;
  for (const char* make : makes) {
    SCOPED_TRACE(make);
    Remake(folder.path / "save.db", make);
    told.clear();
    // The flush must succeed within the same start, so the replacement is in use before any work
    // begins.
    Start([](Store& store) { EXPECT_TRUE(FlushRound(store, 2)); });
    EXPECT_THAT(told, HasSubstr("set aside as"));
    EXPECT_THAT(told, HasSubstr("goes on from its last good start"));
    EXPECT_TRUE(fs::exists(folder.path / ("save.damaged-" + std::to_string(++number) + ".db")));
    EXPECT_EQ(StoredRound(), 2);
  }
}

TEST_F(Save, AFileThatReadsWholeButRefusesWritesGoesOnWithAllItHeld) {
  // The first make holds each key twice, -1 and then the real round. RoundIn must see the round,
  // so the later row has to win.
  const char* makes[] = {
      "CREATE TABLE settings(key TEXT, value);"
      "INSERT INTO settings SELECT key, -1 FROM old; INSERT INTO settings SELECT key, value FROM old",
      "CREATE TABLE settings(key TEXT PRIMARY KEY, value); INSERT INTO settings SELECT * FROM old;"
      "CREATE TRIGGER refused BEFORE UPDATE ON settings BEGIN SELECT RAISE(ABORT, 'read only'); END",
      "CREATE TABLE held(key TEXT PRIMARY KEY, value); INSERT INTO held SELECT * FROM old;"
      "CREATE VIEW settings AS SELECT * FROM held",
  };
  Start([](Store& store) { FlushRound(store, 1); });
  // Each start keeps a copy of the round before, which must not take the place of the one that was read.
  int round = 1;
  int number = 0;
  for (const char* make : makes) {
    SCOPED_TRACE(make);
    RemakeWithRows(folder.path / "save.db", make);
    told.clear();
    // `round` is shared by reference and goes up after the read: the three makes read 1, 2 and 3
    // and leave 4 for the final check.
    Start([&round](Store& store) {
      EXPECT_EQ(RoundIn(store), round);
      EXPECT_TRUE(FlushRound(store, ++round));
    });
    EXPECT_THAT(told, HasSubstr("set aside as"));
    EXPECT_THAT(told, HasSubstr("All that it held could be read"));
    EXPECT_TRUE(fs::exists(folder.path / ("save.damaged-" + std::to_string(++number) + ".db")));
  }
  EXPECT_EQ(StoredRound(), round);
}

TEST_F(Save, ALinkToWhereNothingIsOrAFolderInPlaceOfTheSaveIsRefusedAndLeftAsItIs) {
  // This path is never created, so both links lead nowhere, and a listing that gained it would
  // show that a refused start had made it.
  const fs::path unmounted = folder.path / "unmounted" / "kobalune";
  fs::create_symlink(unmounted, folder.path / "linked_folder");
  fs::create_directories(folder.path / "linked_file");
  fs::create_symlink(unmounted / "save.db", folder.path / "linked_file" / "save.db");
  fs::create_directories(folder.path / "folder_in_place" / "save.db");
  const std::pair<const char*, const char*> refusals[] = {
      {"linked_folder", "linked_folder: it is a link to"},
      {"linked_file", "save.db is a link to"},
      {"folder_in_place", "save.db is a folder, not a file"},
  };
  for (const auto& [name, message] : refusals) {
    SCOPED_TRACE(name);
    const auto before = Listing(folder.path);
    const fs::path save_folder = folder.path / name;
    // The braces matter: with parentheses this statement would declare a new variable called
    // save_folder instead of opening the folder.
    EXPECT_THAT([&] { SaveFolder{save_folder}; }, testing::ThrowsMessage<SaveError>(HasSubstr(message)));
    EXPECT_EQ(Listing(folder.path), before);
  }
  EXPECT_THAT([&] { SaveFolder{folder.path / "linked_file"}; },
              testing::ThrowsMessage<SaveError>(HasSubstr(unmounted.string() + "/save.db, which is not there")));
}

TEST_F(Save, AStartOnAFullDiskSaysSoAndWhereAndLeavesNothingBehind) {
  const SmallDisk disk(folder.path / "disk", 256 * 1024);
  if (!disk.failure.empty()) GTEST_SKIP() << disk.failure;
  save_in = disk.path;
  // The new game comes first, while the disk holds no save; the second pass then fills the disk
  // around a stored round 1.
  for (const bool saved : {false, true}) {
    SCOPED_TRACE(saved ? "a saved game" : "a new game");
    if (saved) Start([](Store& store) { FlushRound(store, 1); });
    disk.Fill();
    // Taken after the filling, so that only changes made by the refused start can make the
    // listings differ.
    const auto before = Listing(disk.path);
    EXPECT_THAT([&] { SaveFolder{disk.path}; }, testing::ThrowsMessage<SaveError>(HasSubstr(fmt::format(
                                                    "in {} cannot be opened: the disk is full", disk.path.string()))));
    EXPECT_EQ(Listing(disk.path), before);
    disk.Free();
  }
  EXPECT_EQ(StoredRound(), 1);
}

TEST_F(Save, AFileLockedByAnotherProgramAtTheStartIsKeptAndSavedOnceFree) {
  Start([](Store& store) { FlushRound(store, 1); });
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((folder.path / "save.db").c_str(), &other), SQLITE_OK);
  // Takes the write lock at once without changing anything, so the start can still read but its
  // flushes fail.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  Start([&](Store& store) {
    EXPECT_FALSE(FlushRound(store, 2));
    EXPECT_THAT(told, HasSubstr("It will keep trying"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    // Nothing is set again here, so the store must have kept round 2 from the failed flush.
    EXPECT_TRUE(store.Flush());
  });
  sqlite3_close(other);
  EXPECT_FALSE(fs::exists(folder.path / "save.damaged-1.db"));
  EXPECT_EQ(StoredRound(), 2);
}

TEST_F(Save, ASecondGameAndAFolderThatCannotBeWrittenAreRefused) {
  Start([this](Store& store) {
    FlushRound(store, 1);
    // The first store is still open in this same process, so the refusal must work within one
    // process too.
    EXPECT_THAT([this] { SaveFolder{folder.path}; }, testing::ThrowsMessage<SaveError>(HasSubstr("already running")));
  });
  // Takes away the right to write, and lets other users pass through the folder, as the process
  // below may change its user.
  fs::permissions(folder.path, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_exec);
  // Root is not bound by permission bits, so the check gives up root first. That cannot be undone,
  // hence the separate process, whose exit code carries the result of its expectations.
  EXPECT_TRUE(RunInOwnProcess([this] {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 && setuid(kNobody) != 0) return false;
    EXPECT_THAT([this] { SaveFolder{folder.path}; }, testing::ThrowsMessage<SaveError>(HasSubstr("cannot save")));
    std::_Exit(HasFailure() ? 1 : 0);
  }));
  fs::permissions(folder.path, fs::perms::owner_all);
  EXPECT_EQ(StoredRound(), 1);
}

TEST_F(Save, AFlushOnAFullDiskIsReportedAndGoesThroughLater) {
  Start([this](Store& store) {
    FlushRound(store, 1);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops to 0; lowering the hard one too could keep an ordinary user from
    // raising it again. SIGXFSZ is ignored because it would otherwise end the process instead of
    // letting the write fail.
    const rlimit full{0, roomy.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // The result is kept and judged after the limit is lifted, since the limit binds the whole
    // process, including test output sent to a file.
    const bool flushed = FlushRound(store, 2);
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_FALSE(flushed);
    EXPECT_THAT(told, HasSubstr("could not be saved"));
    EXPECT_TRUE(store.Flush());
  });
  EXPECT_EQ(StoredRound(), 2);
}

TEST_F(Save, AKillAtAnyMomentLeavesOneWholeFlush) {
  RandomSource moments(5);
  int last_round = StoredRound();
  for (int kill_count = 0; kill_count < 40; ++kill_count) {
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    const pid_t child = fork();
    if (child == 0) {
      Start([&](Store& store) {
        // A dot is sent only after its flush has succeeded, so the parent can count the rounds
        // that were confirmed.
        for (int round = last_round + 1; FlushRound(store, round) && write(pipe_ends[1], ".", 1) == 1;) ++round;
      });
      std::_Exit(1);
    }
    // Without this the parent would hold a writing end itself, and the read loop below would never
    // reach the end of the pipe.
    close(pipe_ends[1]);
    usleep(static_cast<useconds_t>(moments.Range(0, 60'000)));
    kill(child, SIGKILL);
    // The child must be gone before the save is opened again, as it holds the save open until
    // then.
    waitpid(child, nullptr, 0);
    for (char dot = 0; read(pipe_ends[0], &dot, 1) == 1;) ++last_round;
    close(pipe_ends[0]);

    const int stored = StoredRound();
    // The kill may fall between a flush and its dot, so one round more is allowed. From round 4
    // with three dots, the save must hold 7 or 8.
    ASSERT_THAT(stored, testing::AnyOf(last_round, last_round + 1));
    last_round = stored;
  }
  EXPECT_EQ(told, "");
}

}  // namespace
}  // namespace kobalune
