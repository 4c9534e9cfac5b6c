/*
 * Reads and writes one player's row, balances, JSON records and daily counts in the database.
 * Amounts come in as fractions of a currency, are checked and rounded to whole units, and are
 * summed as integers. Changes to a record are merged into the stored one, and the result is
 * checked before it is written. A refusal is thrown ahead of the write, so the stored value stays
 * as it was.
 */
#include "sandbox/server/account/account.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/error.h"
#include "sandbox/server/refusal.h"

namespace sandbox {
namespace {

constexpr double kMaxBalance = std::numeric_limits<std::int32_t>::max();
// Keeps the login answer well inside what a client reads.
constexpr std::size_t kMaxRecordSize = 256 * 1024;
// The login answer holds a record two levels down (the message, then its data), and a client
// refuses the whole answer when it is nested deeper than it reads.
constexpr std::size_t kMaxRecordDepth = Json::kMaxDepth - 2;
constexpr const char* kInvalidAmount = "INVALID AMOUNT";

std::int64_t ToUnits(const Currency& currency, double amount) {
    // The check must come before the rounding, because llround has no usable result for a value
    // that is not finite or doesn't fit. With 10,000 units per whole, 1.23456 becomes 12346 units.
    if (!std::isfinite(amount) || std::abs(amount) > kMaxBalance) throw Refusal(kInvalidAmount);
    return std::llround(amount * static_cast<double>(currency.unitsPerWhole));
}

// How many arrays and objects are nested here, this one included.
std::size_t DepthOf(const Json& value) {
    std::size_t inner = 0;
    if (value.IsArray()) {
        for (const Json& item : value.AsArray()) inner = std::max(inner, DepthOf(item));
    } else if (value.IsObject()) {
        for (const auto& [key, member] : value.AsObject()) inner = std::max(inner, DepthOf(member));
    } else {
        // A plain value adds no level, so an empty object has depth 1 and an object that holds an
        // array of numbers has depth 2.
        return 0;
    }
    return inner + 1;
}

// Merges the top level only: a nested object in `changes` replaces the stored one whole. The
// limits apply to the merged record, so many small changes can't grow it past them either.
std::string Merged(Json record, const Json& changes) {
    for (const auto& [key, value] : changes.AsObject()) record[key] = value;
    if (DepthOf(record) > kMaxRecordDepth) throw Refusal("RECORD TOO DEEP");
    std::string text = record.Dump();
    if (text.size() > kMaxRecordSize) throw Refusal("RECORD TOO LARGE");
    return text;
}

}  // namespace

SqlRow Account::Row() const {
    std::optional<SqlRow> row = db_.FirstRow("SELECT * FROM accounts WHERE id = ?", {id_});
    if (!row) throw platform::Error("There is no player " + std::to_string(id_));
    return std::move(*row);
}

double Account::Balance(const Currency& currency) const {
    return static_cast<double>(Units(currency)) / static_cast<double>(currency.unitsPerWhole);
}

void Account::Book(const Currency& currency, double change) {
    const std::int64_t units = Units(currency) + ToUnits(currency, change);
    if (units < 0) throw Refusal(std::string(currency.shortage));
    if (units > ToUnits(currency, kMaxBalance)) throw Refusal(kInvalidAmount);
    db_.Run("REPLACE INTO balances VALUES (?, ?, ?)", {id_, currency.name, units});
}

void Account::Charge(const Currency& currency, double cost) {
    // Tests the rounded amount, so a cost of 0.00004 in cash, 0.4 units, is refused as zero. A
    // negative cost must not pass, since Book would add it to the balance.
    if (ToUnits(currency, cost) <= 0) throw Refusal(kInvalidAmount);
    Book(currency, -cost);
}

Json Account::Personal() const { return Json::Parse(Row().Text("personal")); }

void Account::MergePersonal(const Json& changes) {
    db_.Run("UPDATE accounts SET personal = ? WHERE id = ?", {Merged(Personal(), changes), id_});
}

Json Account::Preferences() const { return Json::Parse(Row().Text("preferences")); }

void Account::MergePreferences(const Json& changes) {
    db_.Run("UPDATE accounts SET preferences = ? WHERE id = ?", {Merged(Preferences(), changes), id_});
}

Json Account::PublicProfile() const {
    const SqlRow row = Row();
    const Json personal = Json::Parse(row.Text("personal"));
    const std::string& nick = personal["nick"].AsText();
    return Json::Object{
        {"uid", row.Text("public_id")},
        {"nick", nick.empty() ? row.Text("invite_code") : nick},
        {"icon", personal["icon"]},
    };
}

DailyCount Account::CountOf(std::string_view name, std::int64_t now) const {
    const auto row =
        db_.FirstRow("SELECT count, last_time FROM daily_counts WHERE account = ? AND name = ?", {id_, name});
    if (!row) return {};
    const std::int64_t lastTime = row->Int("last_time");
    // The stored count holds only for the day of its last time. A count of 3 made at second 86,399
    // reads as 0 at second 86,400, while the last time is still reported.
    return {.today = DayOf(lastTime) == DayOf(now) ? row->Int("count") : 0, .lastTime = lastTime};
}

void Account::CountOnce(std::string_view name, std::int64_t now) {
    // CountOf gives 0 on a new day, so the stored count starts again at 1.
    db_.Run("REPLACE INTO daily_counts VALUES (?, ?, ?, ?)", {id_, name, CountOf(name, now).today + 1, now});
}

std::int64_t Account::Units(const Currency& currency) const {
    return db_.Number("SELECT amount FROM balances WHERE account = ? AND currency = ?", {id_, currency.name});
}

}  // namespace sandbox
