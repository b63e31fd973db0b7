/*
 * Opens the SQLite file behind the store, creates its tables on first use and turns SQLite's
 * result codes into exceptions. Constructing a Database restricts the file's mode, opens it,
 * switches foreign keys on and then checks the schema version. Statements and transactions borrow
 * that one connection, so they must end before it does. Writes meant to stand or fall together go
 * inside a Transaction, which rolls back unless Commit() succeeds.
 */
#include "tools/devserver/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace velmora::devserver {
namespace {

// Deleting an account cascades to its devices, their sessions, its profiles and their stats. Codes
// have no foreign key, so they stay until deleted themselves. The key (purpose, owner) allows one
// code per pair, with ASCII case ignored in the owner.
const char* const kSchema = R"(
CREATE TABLE accounts (
  uuid TEXT PRIMARY KEY,
  email TEXT NOT NULL UNIQUE COLLATE NOCASE,
  password_hash TEXT NOT NULL,
  newsletter INTEGER NOT NULL DEFAULT 0,
  push_notifications INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE devices (
  account_uuid TEXT NOT NULL REFERENCES accounts(uuid) ON DELETE CASCADE,
  uuid TEXT NOT NULL,
  platform TEXT,
  name TEXT,
  app_version TEXT,
  app_build_number TEXT,
  push_token TEXT,
  last_active_at INTEGER NOT NULL,
  PRIMARY KEY (account_uuid, uuid)
);
CREATE TABLE sessions (
  token_hash TEXT PRIMARY KEY,
  account_uuid TEXT NOT NULL,
  device_uuid TEXT NOT NULL,
  FOREIGN KEY (account_uuid, device_uuid) REFERENCES devices(account_uuid, uuid) ON DELETE CASCADE
);
CREATE TABLE codes (
  purpose TEXT NOT NULL,
  owner TEXT NOT NULL COLLATE NOCASE,
  code_hash TEXT NOT NULL,
  expires_at INTEGER NOT NULL,
  new_email TEXT,
  PRIMARY KEY (purpose, owner)
);
CREATE TABLE profiles (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  uuid TEXT NOT NULL UNIQUE,
  account_uuid TEXT NOT NULL REFERENCES accounts(uuid) ON DELETE CASCADE,
  name TEXT,
  birthdate TEXT,
  avatar TEXT,
  current_story_id INTEGER NOT NULL DEFAULT 0,
  stories TEXT NOT NULL DEFAULT '[]',
  pack_games TEXT,
  push_token TEXT
);
CREATE TABLE stats (
  profile_uuid TEXT NOT NULL REFERENCES profiles(uuid) ON DELETE CASCADE,
  section TEXT NOT NULL,
  game_id TEXT NOT NULL,
  count INTEGER NOT NULL,
  PRIMARY KEY (profile_uuid, section, game_id)
);
)";

} // namespace

Statement::Statement(Database& db, const char* sql) : _db(db)
{
    // A failed prepare leaves _stmt null, so nothing leaks although the destructor does not run
    // after this throw.
    if (sqlite3_prepare_v2(db._db, sql, -1, &_stmt, nullptr) != SQLITE_OK) db.Fail("prepare");
}

Statement::~Statement() { sqlite3_finalize(_stmt); }

Statement& Statement::Bind(int index, const std::string& value)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the value may be a
    // temporary.
    sqlite3_bind_text(_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::Bind(int index, int64_t value)
{
    sqlite3_bind_int64(_stmt, index, value);
    return *this;
}

Statement& Statement::BindNull(int index)
{
    sqlite3_bind_null(_stmt, index);
    return *this;
}

Statement& Statement::Bind(int index, const std::optional<std::string>& value)
{
    return value ? Bind(index, *value) : BindNull(index);
}

bool Statement::Step()
{
    int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Fail never returns, so an error cannot pass for the end of the rows.
    _db.Fail("step");
}

void Statement::Run()
{
    while (Step()) {
    }
}

std::string Statement::Text(int column) const
{
    // Fetch the text before its byte count: the fetch may convert the value, and the count is then
    // that of the converted text. NULL gives an empty string; OptionalText keeps the two apart.
    const unsigned char* text = sqlite3_column_text(_stmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(_stmt, column)) : std::string();
}

std::optional<std::string> Statement::OptionalText(int column) const
{
    if (sqlite3_column_type(_stmt, column) == SQLITE_NULL) return std::nullopt;
    return Text(column);
}

int64_t Statement::Int(int column) const { return sqlite3_column_int64(_stmt, column); }

Database::Database(const std::string& path) : _path(path)
{
    // The file holds password hashes: its owner alone reads it, and SQLite gives its journal the same mode.
    if (path != ":memory:") {
        // Created here with 0600 because SQLite would otherwise choose a wider default mode. An
        // existing 0644 file has 044 left under the 077 mask, so it goes through fchmod.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
        struct stat status {};
        const bool tightened = ::fstat(fd, &status) == 0 && ((status.st_mode & 077) == 0 || ::fchmod(fd, 0600) == 0);
        ::close(fd);
        if (!tightened) throw std::runtime_error("cannot keep " + path + " to its owner: " + std::strerror(errno));
    }
    if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        // A failed open can still leave a handle, which holds the message and must be closed; copy
        // the message first.
        std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw std::runtime_error("cannot open " + path + ": " + message);
    }
    // A reader of the file elsewhere (a test, the sqlite3 shell) holds its lock briefly: wait for
    // it rather than failing the call.
    sqlite3_busy_timeout(_db, 2000);
    try {
        // SQLite sets this per connection and ignores it inside a transaction, so it comes before
        // OpenSchema. Without it the cascades do not happen.
        Exec("PRAGMA foreign_keys = ON");
        OpenSchema();
    } catch (...) {
        // The destructor does not run when the constructor throws.
        sqlite3_close(_db);
        throw;
    }
}

Database::~Database() { sqlite3_close(_db); }

// A new file reads version 0 and has no tables. Version 0 with tables present is somebody else's
// database and is refused untouched.
void Database::OpenSchema()
{
    Statement version(*this, "PRAGMA user_version");
    version.Step();
    int64_t found = version.Int(0);
    if (found == SchemaVersion) return;
    if (found != 0) {
        throw std::runtime_error(_path + " has schema version " + std::to_string(found) + ", this server reads version " +
                                 std::to_string(SchemaVersion));
    }
    Statement tables(*this, "SELECT count(*) FROM sqlite_master");
    tables.Step();
    if (tables.Int(0) != 0) throw std::runtime_error(_path + " is not a database of this server");
    Transaction tx(*this);
    Exec(kSchema);
    Exec(("PRAGMA user_version = " + std::to_string(SchemaVersion)).c_str());
    tx.Commit();
}

void Database::Exec(const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("database: " + message);
    }
}

// Counts the rows of the latest INSERT, UPDATE or DELETE, without those removed by cascades.
int64_t Database::Changes() const { return sqlite3_changes(_db); }

void Database::Fail(const std::string& what) const
{
    throw std::runtime_error("database " + what + ": " + sqlite3_errmsg(_db));
}

// IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
// halfway through. Transactions cannot nest: SQLite refuses a second BEGIN.
Transaction::Transaction(Database& db) : _db(db) { _db.Exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction()
{
    if (_done) return;
    try {
        _db.Exec("ROLLBACK");
    } catch (const std::exception&) {
        // The connection already ended the transaction itself.
    }
}

void Transaction::Commit()
{
    _db.Exec("COMMIT");
    // Set only after COMMIT succeeded; if it throws, the destructor still rolls back.
    _done = true;
}

} // namespace velmora::devserver
