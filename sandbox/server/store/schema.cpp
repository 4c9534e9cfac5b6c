/*
 * Creates the tables in a new database and checks the version of an existing one. The version is
 * kept in SQLite's user_version, which is 0 until something sets it, and the script sets it as its
 * last step. Other code leans on the constraints here: one row per friend in referrals, one per
 * draw and account in entries, and no balance below zero.
 */
#include "sandbox/server/store/schema.h"

#include "platform/base/error.h"
#include "sandbox/server/store/database.h"

namespace sandbox {
namespace {

// Must equal the user_version that the script sets. If the two differ, a database created here
// would be refused the next time it is opened.
constexpr int kSchemaVersion = 1;

// Times are Unix seconds, days are whole UTC days since 1970, and money is in its Currency's units.
constexpr const char* kSchema = R"sql(
    CREATE TABLE accounts (
        id             INTEGER PRIMARY KEY,
        uid            TEXT NOT NULL UNIQUE,  -- logs the player in: never sent to anyone else
        device_id      TEXT UNIQUE,
        public_id      TEXT NOT NULL UNIQUE,
        invite_code    TEXT NOT NULL UNIQUE COLLATE NOCASE,
        reg_time       INTEGER NOT NULL,
        login_count    INTEGER NOT NULL DEFAULT 0,
        login_days     INTEGER NOT NULL DEFAULT 0,
        last_login_day INTEGER NOT NULL DEFAULT -1,
        last_seen      INTEGER NOT NULL DEFAULT 0,
        online_seconds INTEGER NOT NULL DEFAULT 0,
        personal       TEXT NOT NULL,  -- JSON
        preferences    TEXT NOT NULL   -- JSON
    );

    CREATE TABLE balances (
        account  INTEGER NOT NULL REFERENCES accounts,
        currency TEXT NOT NULL,
        amount   INTEGER NOT NULL CHECK (amount >= 0),
        PRIMARY KEY (account, currency)
    );

    CREATE TABLE redeems (
        id      INTEGER PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts,
        list    TEXT NOT NULL,
        record  TEXT NOT NULL  -- JSON, as it is sent
    );
    CREATE INDEX redeems_by_account ON redeems (account, list);

    -- How often something with a daily limit or discount was done on the day it was last done.
    CREATE TABLE daily_counts (
        account   INTEGER NOT NULL REFERENCES accounts,
        name      TEXT NOT NULL,
        count     INTEGER NOT NULL,
        last_time INTEGER NOT NULL,
        PRIMARY KEY (account, name)
    );

    CREATE TABLE referrals (
        friend    INTEGER PRIMARY KEY REFERENCES accounts,
        inviter   INTEGER NOT NULL REFERENCES accounts,
        time      INTEGER NOT NULL,
        earned    INTEGER NOT NULL DEFAULT 0,  -- diamonds the friend has earned since
        collected INTEGER NOT NULL DEFAULT 0,  -- commission the inviter has taken
        woken     INTEGER NOT NULL DEFAULT 0
    );
    CREATE INDEX referrals_by_inviter ON referrals (inviter);

    CREATE TABLE check_ins (
        account  INTEGER PRIMARY KEY REFERENCES accounts,
        run      INTEGER NOT NULL,  -- days in a row, the last one included
        last_day INTEGER NOT NULL
    );

    CREATE TABLE draws (
        id       INTEGER PRIMARY KEY,
        opened   INTEGER NOT NULL,
        is_drawn INTEGER NOT NULL DEFAULT 0
    );

    CREATE TABLE entries (
        draw       INTEGER NOT NULL REFERENCES draws,
        account    INTEGER NOT NULL REFERENCES accounts,
        tickets    INTEGER NOT NULL,
        rank       INTEGER NOT NULL DEFAULT 0,  -- 0 until drawn
        diamonds   INTEGER NOT NULL DEFAULT 0,
        dollars    INTEGER NOT NULL DEFAULT 0,  -- whole dollars
        is_claimed INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (draw, account)
    );
    CREATE INDEX entries_by_account ON entries (account);

    PRAGMA user_version = 1;
)sql";

}  // namespace

// Has to run before the tables are used, and outside any open transaction, as it begins its own.
void EnsureSchema(Database& db) {
    const std::int64_t version = db.Number("PRAGMA user_version");
    if (version == kSchemaVersion) return;
    // Only 0 and the current number are accepted. Anything else stops here, before a table is
    // touched.
    if (version != 0) throw platform::Error("The server's saved data was written by a later version of Tarvok");

    // The tables and the version number are saved together or not at all. After an interruption
    // the version is still 0 and no table exists, so the next start can run the whole script
    // again; with half of the tables left behind, CREATE TABLE would fail.
    Transaction transaction(db);
    // RunScript is needed because Run prepares only the first statement of its text.
    db.RunScript(kSchema);
    transaction.Commit();
}

}  // namespace sandbox
