/*
 * Keeps settings as rows of key and value in one SQLite file and turns SQLite's result codes into
 * exceptions. Reads and writes share one connection through short-lived prepared statements, and
 * `Check` tells a full disk from a damaged file and from other trouble. The order is to open, read
 * with `ReadAll`, call `PrepareForWriting` and then commit; `WriteNew` instead fills a draft over
 * a connection of its own.
 */
#include "platform/save/database.h"

#include <sqlite3.h>

#include <cerrno>

namespace kobalune {
namespace {

namespace fs = std::filesystem;

// The text is fetched before its length, since fetching may convert the value and change the byte
// count. A NULL becomes an empty string.
std::string TextOf(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

// A NULL or a blob gives no value, so `ReadAll` leaves the row out and `Find` answers as if the
// key were absent.
std::optional<StoredValue> ValueOf(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return int64_t{sqlite3_column_int64(row, column)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(row, column);
    case SQLITE_TEXT:
      return TextOf(row, column);
    default:
      return std::nullopt;
  }
}

// SQLITE_STATIC makes SQLite keep the pointer, not a copy, so `text` must live unchanged until the
// statement has been stepped.
int BindText(sqlite3_stmt* statement, int place, const std::string& text) {
  return sqlite3_bind_text(statement, place, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

int Bind(sqlite3_stmt* statement, int place, const StoredValue& value) {
  if (const auto* whole = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, place, *whole);
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, place, *real);
  return BindText(statement, place, std::get<std::string>(value));
}

}  // namespace

void Database::WriteNew(const fs::path& file, const StoredValues& values) {
  const fs::path draft = fs::path(file) += ".new";
  // A draft left by a killed run may already hold the table, and CREATE TABLE would then fail.
  fs::remove(draft);
  try {
    {
      // The inner block closes the connection before the draft is renamed.
      Database database(draft);
      database.Run("PRAGMA journal_mode = MEMORY; CREATE TABLE settings(key TEXT PRIMARY KEY, value)");
      std::set<std::string> keys;
      for (const auto& entry : values) keys.insert(entry.first);
      database.Commit(values, keys);
    }
    fs::rename(draft, file);
  } catch (const std::runtime_error&) {
    // A failure to tidy up must not replace the error that is rethrown.
    std::error_code ignored;
    fs::remove(draft, ignored);
    throw;
  }
}

Database::Database(const fs::path& file) : connection(nullptr, &sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // SQLite usually hands out a connection even when opening fails. Owning it before the check gets
  // it closed and lets `Check` read its message.
  connection.reset(opened);
  Check(result);
  // Closing a file that turns out to be damaged must not write to it.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

// Returns the code on success, so callers can tell a row from the end. An extended code carries
// its plain one in the low byte: 778, a failed write, gives 10, SQLITE_IOERR.
int Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  const char* message = sqlite3_errmsg(connection.get());
  // A disk that fills up while SQLite grows the shared memory beside its log comes back as a plain I/O error.
  if (result == SQLITE_FULL || ((result & 0xff) == SQLITE_IOERR && sqlite3_system_errno(connection.get()) == ENOSPC)) {
    throw DiskFull();
  }
  // The statements never change, so a plain error, a broken constraint or a wrong type can only come from a table
  // that is missing or not made as this game makes it.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR || result == SQLITE_CONSTRAINT ||
      result == SQLITE_MISMATCH) {
    throw DamagedSave(message);
  }
  throw SaveError(message);
}

void Database::Run(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

Database::Statement Database::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
  // Statements must be finalized before the connection closes, because sqlite3_close refuses while
  // one is open.
  return {statement, &sqlite3_finalize};
}

StoredValues Database::ReadAll() {
  // The check stops at the first problem; a sound file yields the single row "ok".
  const Statement check = Prepare("PRAGMA integrity_check(1)");
  Check(sqlite3_step(check.get()));
  if (TextOf(check.get(), 0) != "ok") throw DamagedSave(TextOf(check.get(), 0));

  StoredValues values;
  const Statement rows = Prepare("SELECT key, value FROM settings");
  while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
    if (auto value = ValueOf(rows.get(), 1)) values.insert_or_assign(TextOf(rows.get(), 0), std::move(*value));
  }
  return values;
}

void Database::PrepareForWriting() {
  Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  // Undoes the constructor's setting now that the file has been read, so closing may again move
  // the log into the main file.
  sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Database::Commit(const StoredValues& values, const std::set<std::string>& changed) {
  try {
    // IMMEDIATE takes the write lock at once, so another writer is noticed before anything has
    // changed.
    Run("BEGIN IMMEDIATE");
    WriteChanges(values, changed);
    Run("COMMIT");
  } catch (const SaveError&) {
    // Bypasses `Check`, since a rollback fails when no transaction is open, and that would hide
    // the first error.
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::TryWrite() {
  const std::string key = "KOBALUNE_WRITE_TRIAL";
  const std::set<std::string> changed = {key};
  Run("BEGIN IMMEDIATE");
  try {
    // With the key absent, 1 goes through the insert and 2 through the update on conflict. The
    // comparison covers the type too, so a column that turns 1 into text fails.
    for (const int64_t value : {1, 2}) {
      WriteChanges({{key, value}}, changed);
      if (Find(key) != StoredValue(value)) throw DamagedSave("the settings do not keep what is written");
    }
    // A changed key without a value means deletion.
    WriteChanges({}, changed);
    if (Find(key)) throw DamagedSave("the settings keep what is deleted");
  } catch (const SaveError&) {
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  Run("ROLLBACK");
}

std::optional<StoredValue> Database::Find(const std::string& key) {
  const Statement row = Prepare("SELECT value FROM settings WHERE key = ?1");
  Check(BindText(row.get(), 1, key));
  return Check(sqlite3_step(row.get())) == SQLITE_ROW ? ValueOf(row.get(), 0) : std::nullopt;
}

// With `changed` holding a and b but `values` only a, a is written and b deleted. Callers open the
// transaction, which makes the changes one unit.
void Database::WriteChanges(const StoredValues& values, const std::set<std::string>& changed) {
  const Statement put = Prepare("INSERT INTO settings VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
  const Statement drop = Prepare("DELETE FROM settings WHERE key = ?1");
  for (const std::string& key : changed) {
    const auto found = values.find(key);
    sqlite3_stmt* statement = found != values.end() ? put.get() : drop.get();
    Check(BindText(statement, 1, key));
    if (found != values.end()) Check(Bind(statement, 2, found->second));
    Check(sqlite3_step(statement));
    // A stepped statement has to be reset before the next key can be bound to it.
    sqlite3_reset(statement);
  }
}

}  // namespace kobalune
