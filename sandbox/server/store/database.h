// A thin wrapper over one SQLite file: statements with bound values, rows, and transactions.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/base/error.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sandbox {

// The disk of the store has no room left; what the failed statement would have changed is not kept.
class StoreFull final : public platform::Error {
public:
    using Error::Error;
};

// A value for one "?" of a statement. Text is borrowed for the length of the call.
struct SqlValue {
    SqlValue(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    SqlValue(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, std::string_view> value;
};

using SqlValues = std::initializer_list<SqlValue>;

// One row of a result, read by column name. SQL NULL reads as 0 or as empty text.
class SqlRow {
public:
    std::int64_t Int(std::string_view column) const { return Find(column).number; }
    const std::string& Text(std::string_view column) const { return Find(column).text; }

private:
    friend class Database;

    struct Cell {
        std::string column;
        std::int64_t number = 0;
        std::string text;
    };

    const Cell& Find(std::string_view column) const;

    std::vector<Cell> cells_;
};

// The statement texts must be literals: each is prepared once and found again by its text.
// Every failure throws an Error; a full disk throws StoreFull.
class Database {
public:
    // Opens or creates the file, readable by its owner only, and keeps every other user out of it.
    // An empty path gives a database in memory.
    explicit Database(const std::filesystem::path& file);
    ~Database();

    void RunScript(const char* statements);
    void Run(std::string_view sql, SqlValues values = {}) { Rows(sql, values); }
    std::vector<SqlRow> Rows(std::string_view sql, SqlValues values = {});
    std::optional<SqlRow> FirstRow(std::string_view sql, SqlValues values = {});
    // The first column of the first row; 0 when there is none.
    std::int64_t Number(std::string_view sql, SqlValues values = {});
    // The rows written since the file was opened.
    std::int64_t Changes() const;
    // What a full disk throws.
    StoreFull NoRoom() const;
    // The folder of the file; empty for a database in memory.
    const std::filesystem::path& Folder() const { return folder_; }

private:
    friend class Transaction;

    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepare(std::string_view sql);
    [[noreturn]] void Fail() const;

    std::string name_;
    std::filesystem::path folder_;
    std::unique_ptr<sqlite3, Closer> connection_;
    std::unordered_map<std::string_view, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
};

// Rolls back unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& database_;
    bool isCommitted_ = false;
};

}  // namespace sandbox
