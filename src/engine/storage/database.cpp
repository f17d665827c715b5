/*
 * Wraps SQLite so that result codes become exceptions and handles have owners. Database opens the
 * connection and prepares statements with their values bound, Rows steps through one statement and
 * finalizes it when it goes, and Transaction ends in either COMMIT or ROLLBACK. Check stands
 * behind these calls and separates damage from other errors, which is what recovery acts on.
 */
#include "engine/storage/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kBusyTimeoutMs = 2000;

// Damage is tested first, because its codes would pass the second test as well and lose their
// type. ROW and DONE are the ordinary answers of a step, not errors.
void Check(int result, sqlite3* connection) {
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
        throw DamagedDatabase(sqlite3_errmsg(connection));
    }
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw StorageError(sqlite3_errmsg(connection));
    }
}

int Bind(sqlite3_stmt* statement, int index, const SqlValue& bound) {
    if (const auto* integer = std::get_if<int64_t>(&bound.value)) {
        return sqlite3_bind_int64(statement, index, *integer);
    }
    if (const auto* number = std::get_if<double>(&bound.value)) {
        return sqlite3_bind_double(statement, index, *number);
    }
    if (const auto* text = std::get_if<std::string_view>(&bound.value)) {
        // An empty view may hold a null pointer, which SQLite would bind as NULL; the literal
        // keeps it an empty text.
        const char* const bytes = text->empty() ? "" : text->data();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, as the rows may be stepped after the
        // caller's text is gone.
        return sqlite3_bind_text64(statement, index, bytes, text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

// SQLite makes a database, and its logs after it, as the umask allows; what it keeps is the player's alone.
void MakePrivate(const std::filesystem::path& file) {
    // Without O_TRUNC an existing database keeps its contents. SQLite takes an empty file for a
    // new database.
    const int made = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made >= 0) {
        close(made);
    }
    for (const char* suffix : kDatabaseFileSuffixes) {
        KeepPrivate(file.string() + suffix);
    }
}

}  // namespace

Rows::Rows(sqlite3_stmt* statement) : statement(statement, sqlite3_finalize) {}

// The first call is what starts the statement, so an error in running it is thrown here and not by
// Query.
bool Rows::Next() {
    const int result = sqlite3_step(statement.get());
    Check(result, sqlite3_db_handle(statement.get()));
    return result == SQLITE_ROW;
}

bool Rows::IsNull(int column) const {
    return sqlite3_column_type(statement.get(), column) == SQLITE_NULL;
}

int64_t Rows::Integer(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

double Rows::Number(int column) const {
    return sqlite3_column_double(statement.get(), column);
}

std::string Rows::Text(int column) const {
    const unsigned char* const text = sqlite3_column_text(statement.get(), column);
    // The text is fetched before its length, because fetching may convert the value, and the
    // length must be that of the result. A NULL gives an empty string; IsNull tells the two apart.
    return {text, text + sqlite3_column_bytes(statement.get(), column)};
}

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close_v2) {
    if (!file.empty()) {
        MakePrivate(file);
    }
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &opened);
    // Owned before the check, since SQLite may hand out a connection even when opening fails, and
    // it must be closed then too.
    connection.reset(opened);
    Check(result, opened);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    // With a write-ahead log a commit is atomic and outlives a killed process without waiting for the disk.
    Script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

void Database::Script(const char* sql) {
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr), connection.get());
}

int Database::Execute(std::string_view sql, std::initializer_list<SqlValue> values) {
    Rows rows = Query(sql, values);
    // A statement does its work while it is stepped, so it is run to its end and its rows, if it
    // has some, are dropped.
    while (rows.Next()) {
    }
    return sqlite3_changes(connection.get());
}

Rows Database::Query(std::string_view sql, std::initializer_list<SqlValue> values) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr),
          connection.get());
    // From here a throw while binding finalizes the statement. Parameters count from 1, hence the
    // increment before use.
    Rows rows(statement);
    int index = 0;
    for (const SqlValue& value : values) {
        Check(Bind(statement, ++index, value), connection.get());
    }
    return rows;
}

int64_t Database::LastInsertedId() const {
    return sqlite3_last_insert_rowid(connection.get());
}

Transaction::Transaction(Database& database) : database(database) {
    // IMMEDIATE takes the write lock now, so a database that cannot be written fails here and not
    // halfway through the changes.
    database.Script("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (committed) {
        return;
    }
    try {
        database.Script("ROLLBACK");
    } catch (const StorageError& error) {
        // Some errors roll the transaction back by themselves.
        LogDebug("Nothing to roll back: {}", error.what());
    }
}

void Transaction::Commit() {
    // The flag is set after COMMIT succeeds; when it throws, the destructor still rolls back.
    database.Script("COMMIT");
    committed = true;
}

}  // namespace engine
