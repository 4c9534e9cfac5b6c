/*
 * Logs players in and adds up their time online. A login first passes the checks that may turn it
 * away, then finds or registers the account, counts the login and gathers the answer from the
 * other features. The caller's player has to be set before anything asks the request for its
 * player, and the login is counted before the row is read, so that the answer includes it.
 * Heartbeats then add the short gaps between them to the online time.
 */
#include "sandbox/server/account/login.h"

#include <utility>

#include "sandbox/server/account/balances.h"
#include "sandbox/server/account/info.h"
#include "sandbox/server/account/operation_config.h"
#include "sandbox/server/account/profile.h"
#include "sandbox/server/cash/redeems.h"
#include "sandbox/server/social/referrals.h"
#include "sandbox/server/wire/codecs.h"
#include "sandbox/server/wire/game_settings.h"

namespace sandbox {
namespace {

constexpr std::size_t kUidBytes = 16;
constexpr std::size_t kInviteCodeLength = 6;
constexpr std::size_t kPublicIdLength = 12;
// A longer pause between two heartbeats means that the player was away.
constexpr std::int64_t kLongestBeatGap = 30;

// Leaves out the characters that are easily mistaken for one another.
std::string UnusedCode(Request& request, std::size_t length) {
    // These are 32 characters, so an invite code of 6 has 32^6, about 1.07 billion, possible
    // values.
    constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    std::string code(length, ' ');
    // Draws again until no account has the code in either column. The two codes of a new player
    // are both drawn before the row exists, but can't equal each other because their lengths
    // differ.
    do {
        for (char& character : code) character = kAlphabet[request.random.Next() % kAlphabet.size()];
    } while (request.db.Number("SELECT 1 FROM accounts WHERE invite_code = ?1 OR public_id = ?1", {code}) != 0);
    return code;
}

PlayerId Register(Request& request, const std::string& deviceId) {
    // The knife shop seeds this map only when it arrives as null.
    const Json preferences = Json::Object{{"unLockKnifeDic", nullptr}};
    // NULLIF stores a missing device id as NULL, which no comparison matches. Stored as empty
    // text, it would let the next player without a device id be found as this one.
    const PlayerId id = request.db.Number(
        "INSERT INTO accounts (uid, device_id, public_id, invite_code, reg_time, personal, preferences) "
        "VALUES (?, NULLIF(?, ''), ?, ?, ?, ?, ?) RETURNING id",
        {platform::Random::SecureHex(kUidBytes), deviceId, UnusedCode(request, kPublicIdLength),
         UnusedCode(request, kInviteCodeLength), request.now, BlankPersonal().Dump(), preferences.Dump()});

    const Rules::NewPlayer& start = request.rules.newPlayer;
    Account player(request.db, id);
    player.Book(kDiamonds, start.diamonds);
    player.Book(kCash, start.cash);
    player.Book(kSeasonalCoins, start.seasonalCoins);
    // Merged over the record inserted above, so starting preferences that name the same key
    // replace its null.
    player.MergePreferences(start.preferences);
    return id;
}

PlayerId FindOrRegister(Request& request) {
    const Json& identity = request.data["crypt_info"];
    if (!identity.IsObject()) RefuseMalformed();

    const std::string uid = TextOrEmpty(identity, "uid");
    // Player ids start at 1, so 0 means that no account was found and the search goes on.
    if (const PlayerId id = request.db.Number("SELECT id FROM accounts WHERE uid = ?", {uid})) return id;

    std::string deviceId = TextOrEmpty(identity, "aid");
    if (deviceId.empty()) deviceId = TextOrEmpty(identity, "umid");
    // A known device gets its account back even when the client no longer has the uid.
    if (const PlayerId id = request.db.Number("SELECT id FROM accounts WHERE device_id = ?", {deviceId})) return id;
    return Register(request, deviceId);
}

Json UpdateRecord(const Request& request) {
    if (request.rules.update == UpdatePolicy::None) return {};
    return Json::Object{
        {"must", request.rules.update == UpdatePolicy::Demand},
        {"ver", "2.0.0"},
        {"pg", TextOrEmpty(request.data, "pg")},
        {"log", "New boards and knives, and smoother play."},
        {"url", "https://tarvok.example/download"},
        {"md5", ""},
    };
}

void TurnAwayIfDue(Request& request) {
    // Reading the delay also resets it to 0, so one setting turns away one login. When an update
    // is demanded as well, the delay is answered first and the demand meets the next try.
    if (const double delay = std::exchange(request.rules.loginDelay, 0); delay > 0) {
        throw Refusal("RELOGIN MUST DELAY", Json::Object{{"must_delay", delay}});
    }
    if (request.rules.update == UpdatePolicy::Demand) {
        throw Refusal("MUST UPDATE", Json::Object{{"update", UpdateRecord(request)}});
    }
}

void CountLogin(Request& request) {
    // The right-hand sides all see the old row. With a last login day of 100 and today 101, the
    // comparison adds 1 and the day becomes 101; a second login that day adds 0. MAX keeps a clock
    // that was set back from counting a day twice. Setting last_seen keeps the time before this
    // login out of the next heartbeat.
    request.db.Run(
        "UPDATE accounts SET login_count = login_count + 1, login_days = login_days + (last_login_day < ?1), "
        "last_login_day = MAX(last_login_day, ?1), last_seen = ?2 WHERE id = ?3",
        {DayOf(request.now), request.now, request.Player().Id()});
}

// Each is left out when the client's cached copy is current.
void AddConfigurations(const Request& request, Json& answer) {
    Json conf = OperationConfig(request);
    // The hash is taken from the text of the whole record, and before the record is moved into the
    // answer.
    const std::string confHash = ContentHash(conf.Dump());
    answer["conf_hash"] = confHash;
    if (TextOrEmpty(request.data, "conf_hash") != confHash) answer["conf"] = std::move(conf);

    const GameSettings& settings = request.settings;
    // The settings travel in one of two ways: a caller without a secure connection gets an address
    // to fetch them from, and a secure one gets them inside the answer.
    if (!request.caller.isSecure) {
        answer["game_settings_url"] = request.caller.httpOrigin + settings.Path();
        return;
    }
    const bool isCached = TextOrEmpty(request.data["game_settings_info"], "hash") == settings.Hash();
    answer["game_settings_info"] = Json::Object{{"hash", settings.Hash()}, {"zip", isCached ? "" : settings.Zip()}};
}

}  // namespace

Json Login(Request& request) {
    // Comes first, so that a login that is turned away neither registers a player nor counts.
    TurnAwayIfDue(request);
    request.caller.player = FindOrRegister(request);
    CountLogin(request);

    const Account player = request.Player();
    const SqlRow row = player.Row();
    Json answer = Json::Object{
        {"uid", row.Text("uid")},
        {"login_cnt", row.Int("login_count")},
        {"login_days", row.Int("login_days")},
        {"ip_country", request.rules.country},
        {"country", request.rules.country},
        {"update", UpdateRecord(request)},
        {"invite_code", row.Text("invite_code")},
        {"now", request.now},
        {"reg_time", row.Int("reg_time")},
        {"basic", BasicSection(request, player)},
        {"personal", PersonalSection(request, player)},
        {"preferences", player.Preferences()},
        {"gifts_credit_exchange_rate", kDiamondsPerDollar},
        {"invite_wakeup", WakeUpSection(request, player)},
        {"extra_fields", InfoSections(request, player, request.Texts("extra_fields"))},
    };
    AddConfigurations(request, answer);

    // Only the first login of a run makes the client take its balances from the answer.
    if (request.Flag("relogin")) PushBalances(request, player);
    return answer;
}

Json Heartbeat(Request& request) {
    // A beat 10 seconds after the last adds 10, and one after 31 seconds adds nothing, as does a
    // clock that went backwards. last_seen moves in each case, so counting resumes with the
    // following beat.
    request.db.Run(
        "UPDATE accounts SET online_seconds = online_seconds + IIF(?1 - last_seen BETWEEN 0 AND ?2, ?1 - last_seen, "
        "0), "
        "last_seen = ?1 WHERE id = ?3",
        {request.now, kLongestBeatGap, request.Player().Id()});
    return Json::Object{{"time", request.now}};
}

}  // namespace sandbox
