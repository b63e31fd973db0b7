#pragma once
// One SQLite connection with prepared statements; the caller serialises access to it.
#include <cstdint>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace velmora::devserver {

class Database;

// A prepared statement: bind by position (from 1), step, read columns (from 0).
class Statement {
public:
    Statement(Database& db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& value);
    Statement& Bind(int index, int64_t value);
    Statement& BindNull(int index);
    Statement& Bind(int index, const std::optional<std::string>& value);
    // True while a row is there.
    bool Step();
    // Runs a statement that yields no rows.
    void Run();

    std::string Text(int column) const;
    std::optional<std::string> OptionalText(int column) const;
    int64_t Int(int column) const;

private:
    Database& _db;
    sqlite3_stmt* _stmt = nullptr;
};

class Database {
public:
    // ":memory:" or a file path; throws with a readable message when the file cannot serve.
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Exec(const char* sql);
    int64_t Changes() const;
    [[noreturn]] void Fail(const std::string& what) const;

    static constexpr int SchemaVersion = 1;

private:
    friend class Statement;
    void OpenSchema();
    sqlite3* _db = nullptr;
    std::string _path;
};

// BEGIN IMMEDIATE ... COMMIT, rolled back when left without Commit().
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    void Commit();

private:
    Database& _db;
    bool _done = false;
};

} // namespace velmora::devserver
