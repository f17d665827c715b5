#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The names that SQLite gives a database's own file and the logs that it keeps beside it.
inline constexpr const char* kDatabaseFileSuffixes[] = {"", "-journal", "-wal", "-shm"};

// The file is no database, or a broken one.
class DamagedDatabase : public StorageError {
  public:
    using StorageError::StorageError;
};

// A value for one `?` of a statement.
struct SqlValue {
    SqlValue(std::nullptr_t) {}
    template <std::integral T>
    SqlValue(T number) : value(static_cast<int64_t>(number)) {}
    SqlValue(double number) : value(number) {}
    SqlValue(const char* text) : value(std::string_view(text)) {}
    SqlValue(std::string_view text) : value(text) {}
    SqlValue(const std::string& text) : value(std::string_view(text)) {}

    std::variant<std::monostate, int64_t, double, std::string_view> value;
};

// The rows of a query: `for (Rows rows = database.Query(...); rows.Next();) { rows.Text(0); }`.
class Rows {
  public:
    // Moves to the next row, at first to the first. False past the last.
    bool Next();

    bool IsNull(int column) const;
    int64_t Integer(int column) const;
    double Number(int column) const;
    std::string Text(int column) const;

  private:
    friend class Database;
    explicit Rows(sqlite3_stmt* statement);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

// One SQLite connection, for one thread at a time. Every operation throws StorageError when it goes wrong.
class Database {
  public:
    // Opens or makes the file. Without a path the database lives in memory.
    explicit Database(const std::filesystem::path& file = {});

    // Runs any number of statements that take no values.
    void Script(const char* sql);
    // Runs one statement and returns the number of rows it changed.
    int Execute(std::string_view sql, std::initializer_list<SqlValue> values = {});
    Rows Query(std::string_view sql, std::initializer_list<SqlValue> values = {});
    int64_t LastInsertedId() const;

  private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

// Undoes all that was written while it lived, unless it is committed.
class Transaction {
  public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

  private:
    Database& database;
    bool committed = false;
};

}  // namespace engine
