/*
 * Holds the one connection to the saved data, runs statements on it and turns SQLite's errors into
 * exceptions. Run, FirstRow and Number all end up in Rows, which gets a prepared statement from
 * Prepare, binds the values, steps to the end and copies the rows out. Fail reads the connection's
 * last error, so it has to be called before any other SQLite call replaces that. A Transaction
 * brackets such calls with BEGIN and COMMIT on the same connection.
 */
#include "sandbox/server/store/database.h"

#include <sqlite3.h>

#include <cerrno>

#include "platform/base/files.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

// The exclusive lock is taken at once and held until the file is closed.
constexpr const char* kClaimFile = "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;";
// SQLite normally leaves foreign keys unchecked unless the connection asks, so the REFERENCES of
// the tables depend on this.
constexpr const char* kSettings = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;";

// Positions count from 1. SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so
// the text must last until the statement has been stepped.
int BindValue(sqlite3_stmt* statement, int position, const SqlValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value.value)) {
        return sqlite3_bind_int64(statement, position, *number);
    }
    const auto text = std::get<std::string_view>(value.value);
    // A null pointer would bind NULL in place of the empty text.
    return sqlite3_bind_text(statement, position, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC);
}

// The errno behind an I/O error. SQLite keeps it for some steps only, and not for a commit that failed, so the
// write-ahead log, where a commit writes, is asked too.
int SystemCause(sqlite3* connection) {
    if (const int cause = sqlite3_system_errno(connection)) return cause;
    int cause = 0;
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK && log &&
        log->pMethods) {
        log->pMethods->xFileControl(log, SQLITE_FCNTL_LAST_ERRNO, &cause);
    }
    return cause;
}

// The text is asked for before its length, because the first call may convert the value and the
// length must be that of the result. NULL becomes empty text.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

}  // namespace

const SqlRow::Cell& SqlRow::Find(std::string_view column) const {
    // When a join yields two columns of the same name, the first one is found.
    for (const Cell& cell : cells_) {
        if (cell.column == column) return cell;
    }
    throw platform::Error("The result has no column " + std::string(column));
}

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const fs::path& file)
    : name_(file.empty() ? ":memory:" : file.string()), folder_(file.parent_path()) {
    if (!file.empty()) platform::CreatePrivateFolder(file.parent_path());

    sqlite3* connection = nullptr;
    const int status = sqlite3_open(name_.c_str(), &connection);
    // SQLite usually hands over a connection even when opening fails. Taking ownership before the
    // check lets Fail read its message and still has it closed.
    connection_.reset(connection);
    if (status != SQLITE_OK) Fail();

    // The claim comes before the settings, so a file that another process holds is refused before
    // its journal mode is touched.
    RunScript(kClaimFile);
    if (!file.empty()) fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    RunScript(kSettings);
}

// Members go in reverse order of declaration, so the statements are finalized before the
// connection. The other way round, sqlite3_close would refuse to close it.
Database::~Database() = default;

void Database::RunScript(const char* statements) {
    if (sqlite3_exec(connection_.get(), statements, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
}

std::vector<SqlRow> Database::Rows(std::string_view sql, SqlValues values) {
    sqlite3_stmt* statement = Prepare(sql);
    // Resets the kept statement on every way out, a throw included; SQLite refuses to bind values
    // to one that is still in the middle of a run.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetAfterUse(statement, sqlite3_reset);

    int position = 0;
    for (const SqlValue& value : values) {
        if (BindValue(statement, ++position, value) != SQLITE_OK) Fail();
    }

    std::vector<SqlRow> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        SqlRow& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // Each cell is copied both as a number and as text, so the rows stay valid after the
            // reset.
            row.cells_.push_back({sqlite3_column_name(statement, column), sqlite3_column_int64(statement, column),
                                  ColumnText(statement, column)});
        }
    }
    if (status != SQLITE_DONE) Fail();
    return rows;
}

std::optional<SqlRow> Database::FirstRow(std::string_view sql, SqlValues values) {
    // Reads the whole result to return one row, so a query that may match many needs its own
    // LIMIT.
    std::vector<SqlRow> rows = Rows(sql, values);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

std::int64_t Database::Number(std::string_view sql, SqlValues values) {
    const std::optional<SqlRow> row = FirstRow(sql, values);
    return row ? row->cells_.front().number : 0;
}

sqlite3_stmt* Database::Prepare(std::string_view sql) {
    // The key only points at the caller's text, which must therefore outlive the database object.
    // A failed prepare leaves an empty entry, and the next call tries again.
    auto& kept = statements_[sql];
    if (kept) return kept.get();

    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
        SQLITE_OK) {
        Fail();
    }
    kept.reset(statement);
    return statement;
}

StoreFull Database::NoRoom() const {
    return StoreFull("The disk is full: the saved data in " + name_ + " can't be written");
}

std::int64_t Database::Changes() const { return sqlite3_total_changes64(connection_.get()); }

void Database::Fail() const {
    const int status = sqlite3_errcode(connection_.get());
    // An I/O error alone doesn't tell a full disk from a broken one; the system's own code does,
    // and a used-up quota counts as full.
    const int cause = status == SQLITE_IOERR ? SystemCause(connection_.get()) : 0;
    if (status == SQLITE_FULL || (status == SQLITE_IOERR && (cause == ENOSPC || cause == EDQUOT))) {
        throw NoRoom();
    }
    if (status == SQLITE_BUSY) {
        throw platform::Error("The saved data in " + name_ + " is in use by another copy of Tarvok or its server");
    }
    throw platform::Error("The saved data in " + name_ + " can't be used: " + sqlite3_errmsg(connection_.get()));
}

// SQLite doesn't nest BEGIN, so a second Transaction inside an open one throws here.
Transaction::Transaction(Database& database) : database_(database) { database_.Run("BEGIN"); }

// Goes to SQLite directly, since Run would throw on failure and a destructor must not.
Transaction::~Transaction() {
    // Fails only when SQLite has already rolled back by itself.
    if (!isCommitted_) sqlite3_exec(database_.connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    database_.Run("COMMIT");
    // Set only after COMMIT has succeeded; if it throws, the destructor still tries to roll back.
    isCommitted_ = true;
}

}  // namespace sandbox
