/*
 * Sends client requests to a game server and checks accounts, preferences, balances and the store
 * beneath them. The account tests start from a fixture in which anna has logged in once; login
 * holds that first answer, and later logins are compared with it. Granted and Refused unwrap an
 * answer into its data or its error text, while Ask gives the raw answer, or null where a request
 * has none. The store tests build their own servers in temporary folders, since they need to
 * damage the file, open it twice or make its writes fail.
 */
#include <cerrno>

#include "tests/sandbox/server/full_disk.h"
#include "tests/sandbox/server/server_fixture.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using AccountTest = ServerTest;

TEST_F(AccountTest, FirstLoginCarriesWhatTheClientNeeds) {
    EXPECT_EQ(login["login_cnt"], 1);
    EXPECT_EQ(login["login_days"], 1);
    EXPECT_EQ(login["now"], test::kStartTime);
    EXPECT_EQ(login["preferences"], R"({"unLockKnifeDic": null})"_json);
    EXPECT_EQ(login["basic"]["gifts_switch"], true);
    EXPECT_EQ(login["basic"]["daily_check_in"], R"({"day": 0, "next_time": 0})"_json);
    EXPECT_EQ(login["extra_fields"]["invite"]["code"], login["invite_code"]);
    EXPECT_EQ(login["extra_fields"]["invite_wakeup"]["summary"]["count"], 0);

    const Json& conf = login["conf"];
    for (const char* record :
         {"daily_check_in", "share_links", "redeem_cash", "invite", "ads", "client", "spec_coins"}) {
        EXPECT_TRUE(conf[record].IsObject()) << record;
    }
    EXPECT_EQ(conf["shop"].Size(), 3u);
    EXPECT_EQ(conf["reward"].Size(), 4u);
    // Left out until a rule turns the cash task on, which a later test does.
    EXPECT_EQ(conf.Find("paypal_trial"), nullptr);
}

// The uid takes precedence: ben's client sends anna's uid with a new device id and gets her
// account, on its third login.
TEST_F(AccountTest, IsFoundByUidElseByDeviceAndCountsItsDays) {
    const Json sameDevice = Granted(anna.Login());
    EXPECT_EQ(sameDevice["uid"], login["uid"]);
    EXPECT_EQ(sameDevice["login_days"], 1);

    server.AdvanceClock(3 * kSecondsPerDay);
    const Json newPhone =
        Granted(ben.Login(Json::Object{{"crypt_info", Json::Object{{"uid", login["uid"]}, {"aid", "new"}}}}));
    EXPECT_EQ(newPhone["login_cnt"], 3);
    // Counts days with a login, not days gone by: three days later it is 2, not 4.
    EXPECT_EQ(newPhone["login_days"], 2);
    EXPECT_EQ(newPhone["reg_time"], login["reg_time"]);

    const Json anonymous = R"({"crypt_info": {"uid": "", "aid": ""}})"_json;
    // The two logins send the same message and must still get different accounts.
    EXPECT_NE(Granted(ben.Login(anonymous))["uid"], Granted(ben.Login(anonymous))["uid"]);
}

TEST_F(AccountTest, CachedConfigurationsAreLeftOutUntilTheyChange) {
    // The client sends back the hashes it was given. As long as they match, the server leaves the
    // configuration out of its answer.
    const Json hashes =
        Json::Object{{"conf_hash", login["conf_hash"]}, {"game_settings_info", login["game_settings_info"]}};
    const Json cached = Granted(anna.Login(hashes));
    EXPECT_TRUE(cached["conf"].IsNull());
    EXPECT_EQ(cached["game_settings_info"]["zip"], "");
    EXPECT_NE(login["game_settings_info"]["zip"], "");

    // A changed rule changes the configuration and with it its hash, so the old hash no longer
    // matches and the whole is sent again.
    server.ChangeRules([](Rules& rules) { rules.cashTask = true; });
    EXPECT_TRUE(Granted(anna.Login(hashes))["conf"]["paypal_trial"].IsObject());
    EXPECT_NE(GameSettings("{}").Hash(), login["game_settings_info"]["hash"].AsText());
}

// The delay is demanded first and once; the second try gets past it and meets the update demand.
// Neither try counts as a login, so the next request is told that nobody is logged in.
TEST_F(AccountTest, ALoginThatIsTurnedAwayLogsNobodyIn) {
    server.ChangeRules([](Rules& rules) {
        rules.loginDelay = 2.5;
        rules.update = UpdatePolicy::Demand;
    });
    EXPECT_EQ(ben.Login(),
              R"({"type": "S2C_reg_login", "err": "RELOGIN MUST DELAY", "data": {"must_delay": 2.5}})"_json);
    EXPECT_EQ(Refused(ben.Login()), "MUST UPDATE");
    EXPECT_EQ(ben.Ask("update_credit", R"({"change": 5})"_json)["type"], "S2C_unlogined");

    server.ChangeRules([](Rules& rules) { rules.update = UpdatePolicy::Offer; });
    const Json offered = Granted(ben.Login());
    EXPECT_EQ(offered["update"]["must"], false);
    // Still the first login, and the credit is 0: the refused tries weren't counted, nor was the
    // change of 5 kept for later.
    EXPECT_EQ(offered["login_cnt"], 1);
    EXPECT_EQ(offered["basic"]["credit"], 0);
}

// Merging goes by top-level key: the empty daily replaces the former one whole, while level stays
// because the second request doesn't mention it. In personal data a null leaves the old value, so
// the nick remains Anna.
TEST_F(AccountTest, PreferencesAndPersonalDataMerge) {
    EXPECT_TRUE(anna.Ask("preferences", R"({"level": 3, "daily": {"a": 1}})"_json).IsNull());
    anna.Ask("preferences", R"({"daily": {}, "keyCount": 2})"_json);
    EXPECT_EQ(server.Preferences(kAnna), R"({"unLockKnifeDic": null, "level": 3, "daily": {}, "keyCount": 2})"_json);

    Granted(anna.Ask("set_personal", R"({"nick": "Anna", "mobile": "123"})"_json));
    Granted(anna.Ask("set_personal", R"({"nick": null, "firebase_token": "t"})"_json));
    EXPECT_EQ(server.Info(kAnna, "personal")["nick"], "Anna");

    ben.Login();
    // A player can't read the preferences of another by giving their uid.
    EXPECT_NE(Refused(ben.Ask("get_preference", Json::Object{{"uid", login["uid"]}})), "");
}

TEST_F(AccountTest, PreferencesTooDeepForTheLoginAnswerAreRefusedAndTheAccountStillLogsIn) {
    // As deep as the server reads a request, and one level less.
    const auto nested = [](int levels) {
        // Wraps the number in as many arrays as asked for: nested(2) gives [[1]].
        Json value = 1;
        for (int level = 0; level < levels; ++level) value = Json::Array{value};
        return value;
    };
    // The login answer holds a preference three objects deep, under data, preferences and its own
    // key. That leaves kMaxDepth - 3 levels for the value; one more could be stored but never sent
    // back, and would lock the player out.
    const Json kept = nested(Json::kMaxDepth - 3);
    EXPECT_TRUE(anna.Ask("preferences", Json::Object{{"kept", kept}}).IsNull());
    EXPECT_EQ(Refused(anna.Ask("preferences", Json::Object{{"lost", nested(Json::kMaxDepth - 2)}})), "RECORD TOO DEEP");

    const Json again = Granted(anna.Login());
    EXPECT_EQ(again["preferences"]["kept"], kept);
    EXPECT_EQ(again["preferences"].Find("lost"), nullptr);
}

// A hundred times 0.05 must be exactly 5, so that taking 5 away leaves 0 and isn't refused. The
// number 0.05 has no exact binary form, so plain adding of doubles could miss it.
TEST_F(AccountTest, BalancesAddUpExactlyAndNeverGoBelowZero) {
    for (int i = 0; i < 100; ++i) anna.Ask("update_usd", R"({"change": 0.05})"_json);
    EXPECT_EQ(Granted(anna.Ask("update_usd", R"({"change": -5})"_json))["usd"].AsDouble(), 0);
    EXPECT_EQ(Granted(anna.Ask("update_credit", R"({"change": 30})"_json))["credit"], 30);

    // With 30 on the account, -31 would go below zero and 2147483647 would overflow 32 bits. The
    // others are too large, not whole or not numbers.
    for (const char* change : {"-31", "2147483647", "1e300", "1.5", "\"1\"", "null"}) {
        const Json answer = anna.Ask("update_credit", Json::Object{{"change", Json::Parse(change)}});
        EXPECT_EQ(answer["type"], "S2C_update_credit");
        EXPECT_NE(Refused(answer), "") << change;
    }

    // Logging in again with relogin makes the server push the balances, and the credit is still 30
    // after all the refusals.
    Granted(anna.Login(R"({"relogin": true})"_json));
    const std::vector<Json> pushes = anna.TakePushes();
    ASSERT_THAT(TypesOf(pushes), ElementsAre("S2C_update_credit", "S2C_update_usd"));
    EXPECT_EQ(pushes[0]["data"]["credit"], 30);
}

TEST_F(AccountTest, EveryRequestIsAnsweredUnderItsOwnNameWhateverItsPayload) {
    const test::LogCapture log;
    for (const std::string name : {"reg_login",
                                   "heartbeat",
                                   "push",
                                   "set_personal",
                                   "update_usd",
                                   "update_credit",
                                   "invited",
                                   "info",
                                   "invite_wakeup",
                                   "invite_wakeup_collect",
                                   "daily_check_in",
                                   "gift_list",
                                   "credit2USD",
                                   "redeem",
                                   "redeem_cash",
                                   "broadcast",
                                   "ranking_v2",
                                   "common_raffle_history",
                                   "common_raffle_pool_buy_ticket",
                                   "common_raffle_pool_free_ticket",
                                   "get_common_raffle_reward",
                                   "common_raffle_extra_info",
                                   "verify_token",
                                   "get_preference",
                                   "consume_IAP_item",
                                   "friends_info",
                                   "paypaltrial_reduce_time",
                                   "update_spec_coin",
                                   "redeem_spec_coin",
                                   "redeem_history"}) {
        // None of these payloads is an object, so each handler has to cope with fields that aren't
        // there. The error log must stay empty too: a bad payload is refused, not a failure of the
        // server.
        for (const Json& payload : {Json(), Json(7), "[[]]"_json})
            EXPECT_EQ(anna.Ask(name, payload)["type"], "S2C_" + name);
    }
    // These requests have no answer at all, as null shows.
    for (const char* name : {"preferences", "adwords", "ad_event", "clear_push"}) {
        EXPECT_TRUE(anna.Ask(name, Json::Object()).IsNull()) << name;
    }
    EXPECT_EQ(anna.Ask("nonsense")["type"], "S2C_except");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST(StoreTest, OneInUseOrDamagedIsRefusedAndLeftAlone) {
    const test::TempFolder folder;
    const auto open = [&folder] { GameServer server(TestOptions(folder.Path())); };
    {
        // Holds the store open while a second server tries. The block ends its life, so the file
        // is free to be overwritten below.
        const GameServer first(TestOptions(folder.Path()));
        EXPECT_THAT(open, testing::ThrowsMessage<platform::Error>(testing::HasSubstr("in use")));
    }
    const std::filesystem::path file = folder.Path() / "server.db";
    using std::filesystem::perms;
    // Only the owner may read or write the saved data, whatever the default permissions would
    // allow.
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);

    const std::string rubbish(5000, 'x');
    platform::WriteFile(file, rubbish);
    EXPECT_THAT(open, testing::ThrowsMessage<platform::Error>(testing::HasSubstr("server.db")));
    // A damaged file must not be replaced by a fresh store, or whatever could be rescued from it
    // would be lost.
    EXPECT_EQ(platform::ReadFile(file), rubbish);
}

TEST(StoreTest, AFullDiskRefusesWhatItCannotSaveSaysSoOnceAndKeepsTheLastGoodSave) {
    const struct {
        bool namesItsFolder;
        // The code SQLite reports for the write, with the errno behind it. SQLITE_FULL says enough
        // alone, so its errno is 0; an I/O error needs ENOSPC or EDQUOT to count as a full disk.
        int status;
        int cause;
    } cases[] = {
        {true, SQLITE_FULL, 0},
        {false, SQLITE_FULL, 0},
        // A full disk or quota seen as an I/O error.
        {true, SQLITE_IOERR_WRITE, ENOSPC},
        {true, SQLITE_IOERR_WRITE, EDQUOT},
    };
    for (const auto& [namesItsFolder, status, cause] : cases) {
        SCOPED_TRACE(testing::Message() << status << ", errno " << cause);
        // Declared before the server, so it is in place when the database is opened and is
        // destroyed after it is closed.
        test::FullDisk disk;
        const test::TempFolder folder;
        ServerOptions options = TestOptions(folder.Path());
        options.namesItsFolder = namesItsFolder;
        GameServer server(std::move(options));
        ScriptedPlayer anna(server, "anna's phone");
        Granted(anna.Login());
        // This balance of 25 and level 3 are the last good save that the checks after the failure
        // look for.
        Granted(anna.Ask("update_credit", R"({"change": 25})"_json));
        anna.Ask("preferences", R"({"level": 3})"_json);

        const test::LogCapture log;
        disk.SetFailing(status, cause);
        const Json credit = anna.Ask("update_credit", R"({"change": 25})"_json);
        EXPECT_EQ(credit["type"], "S2C_update_credit");
        EXPECT_EQ(credit["err"], "DISK FULL");
        EXPECT_EQ(credit["folder"], namesItsFolder ? Json(folder.Path().string()) : Json());
        // A successful preferences request gets no answer, so its failure has no name of its own
        // to come under. It arrives as S2C_except with the request's name as data.
        const Json unanswered = anna.Ask("preferences", R"({"level": 9})"_json);
        EXPECT_EQ(unanswered["type"], "S2C_except");
        EXPECT_EQ(unanswered["err"], "DISK FULL");
        EXPECT_EQ(unanswered["data"], "C2S_preferences");
        EXPECT_EQ(Refused(anna.Login()), "DISK FULL");
        // Three requests have failed by now, but the log reports the full disk once. The check
        // must stop the test on failure, because the next line reads the first entry.
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_THAT(log.Errors()[0], testing::HasSubstr("The disk is full: the saved data in " +
                                                        (folder.Path() / "server.db").string() + " can't be written"));

        disk.SetFull(false);
        // The refused 25 must not linger in memory: the balance is still 25, and the next grant
        // makes it 50, not 75.
        EXPECT_EQ(server.Balance(1, kDiamonds), 25);
        EXPECT_EQ(server.Preferences(1)["level"], 3);
        Granted(anna.Ask("update_credit", R"({"change": 25})"_json));
        EXPECT_EQ(server.Balance(1, kDiamonds), 50);
        // The first write that succeeds reports the recovery and how many requests were lost: the
        // credit, the preferences and the login.
        EXPECT_TRUE(log.Contains("can be written again; 3 requests were not saved while the disk was full"));
    }
}

// The SQLite code is the same as in two of the full disk cases, so errno alone tells them apart.
// With EIO the player gets a general error, and the log speaks of a store that can't be used.
TEST(StoreTest, AnotherFailureToWriteIsNotTakenForAFullDisk) {
    test::FullDisk disk;
    const test::TempFolder folder;
    GameServer server(TestOptions(folder.Path()));
    ScriptedPlayer anna(server, "anna's phone");
    Granted(anna.Login());

    const test::LogCapture log;
    disk.SetFailing(SQLITE_IOERR_WRITE, EIO);
    EXPECT_EQ(anna.Ask("update_credit", R"({"change": 25})"_json)["err"], "SERVER ERROR");
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("can't be used: disk I/O error")));
}

}  // namespace
}  // namespace sandbox
