#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace glossator {

class SqliteConnection;

// One prepared statement; errors throw MemoryError naming the connection's file.
class SqliteStatement {
public:
    SqliteStatement(SqliteConnection& connection, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, std::int64_t value);
    // True while a row is there to read.
    bool Step();
    // Runs a statement that returns no row.
    void Run();
    void Reset();

    std::string_view Text(int column) const;
    std::int64_t Integer(int column) const;

private:
    SqliteConnection& connection_;
    sqlite3_stmt* statement_ = nullptr;
};

// A connection to one database file.
class SqliteConnection {
public:
    enum class Mode { ReadOnly, ReadWrite, Create };

    // Throws MemoryError when the file cannot be opened so.
    SqliteConnection(std::string path, Mode mode, int busyTimeoutMs);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void Execute(const std::string& sql);
    std::int64_t LastInsertId() const;
    int Changes() const;
    // Whether the file could only be opened for reading (its permissions).
    bool ReadOnly() const;

    const std::string& Path() const noexcept { return path_; }
    sqlite3* Handle() const noexcept { return db_; }
    [[noreturn]] void Fail(int rc) const;

private:
    std::string path_;
    sqlite3* db_ = nullptr;
};

// A write transaction, rolled back unless committed.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteConnection& connection);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;
    void Commit();

private:
    SqliteConnection& connection_;
    bool open_ = true;
};

}  // namespace glossator
