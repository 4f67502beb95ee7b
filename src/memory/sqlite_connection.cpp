/*
 * Wraps SQLite's C handles in owning classes that turn error codes into exceptions. A
 * SqliteConnection opens the file, and statements and transactions keep a reference to it, so they
 * must not outlive it. A statement goes through Bind, Step and the column readers, then Reset
 * before it is bound again. Failures in statements end in the connection's Fail, which adds the
 * path and SQLite's message.
 */
#include "memory/sqlite_connection.h"

#include <sqlite3.h>

#include "memory/memory_error.h"

namespace glossator {

SqliteConnection::SqliteConnection(std::string path, Mode mode, int busyTimeoutMs) : path_(std::move(path))
{
    // NOMUTEX leaves out SQLite's lock on the connection, so two threads must not use one
    // connection at the same time.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case Mode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    case Mode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case Mode::Create:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    }
    const int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The message belongs to the handle, so it is copied before the close. The close is needed
        // here because a constructor that throws gets no destructor call.
        const std::string detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw MemoryErrorOf(rc, path_, detail);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyTimeoutMs);
}

SqliteConnection::~SqliteConnection()
{
    sqlite3_close_v2(db_);
}

void SqliteConnection::Fail(int rc) const
{
    throw MemoryErrorOf(rc, path_, sqlite3_errmsg(db_));
}

void SqliteConnection::Execute(const std::string& sql)
{
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const std::string detail = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        throw MemoryErrorOf(rc, path_, detail);
    }
}

std::int64_t SqliteConnection::LastInsertId() const
{
    return sqlite3_last_insert_rowid(db_);
}

int SqliteConnection::Changes() const
{
    return sqlite3_changes(db_);
}

bool SqliteConnection::ReadOnly() const
{
    return sqlite3_db_readonly(db_, "main") == 1;
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, std::string_view sql) : connection_(connection)
{
    const int rc = sqlite3_prepare_v2(connection_.Handle(), sql.data(), static_cast<int>(sql.size()), &statement_,
                                      nullptr);
    if (rc != SQLITE_OK)
        connection_.Fail(rc);
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(statement_);
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text)
{
    // TRANSIENT makes SQLite copy the text, so a temporary string may be passed. Indexes start at
    // 1.
    const int rc = sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        connection_.Fail(rc);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value)
{
    const int rc = sqlite3_bind_int64(statement_, index, value);
    if (rc != SQLITE_OK)
        connection_.Fail(rc);
    return *this;
}

bool SqliteStatement::Step()
{
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The reset frees the statement for another run and keeps the error message that Fail reads
    // next.
    sqlite3_reset(statement_);
    connection_.Fail(rc);
}

void SqliteStatement::Run()
{
    while (Step()) {
    }
    Reset();
}

void SqliteStatement::Reset()
{
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

std::string_view SqliteStatement::Text(int column) const
{
    // The text is fetched before its length, since fetching may convert the value. The view ends
    // with the next Step or Reset, so callers copy it.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (!text)
        return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

std::int64_t SqliteStatement::Integer(int column) const
{
    return sqlite3_column_int64(statement_, column);
}

SqliteTransaction::SqliteTransaction(SqliteConnection& connection) : connection_(connection)
{
    // IMMEDIATE takes the write lock now, so a busy memory fails here and not halfway.
    connection_.Execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction()
{
    // A destructor must not throw, so this bypasses Execute and ignores the result.
    if (open_)
        sqlite3_exec(connection_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::Commit()
{
    connection_.Execute("COMMIT");
    // Reached only if COMMIT succeeded; after a failure the destructor still rolls back.
    open_ = false;
}

}  // namespace glossator
