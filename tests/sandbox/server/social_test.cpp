/*
 * Plays invitations, commission, friend lists, rankings, broadcasts, check-ins and the raffle
 * against a server in memory. Scripted players send requests, and the tests then compare the
 * answers, the pushes that reached a player and the server's own balances. GoogleTest builds a new
 * fixture for each test, so no state carries over: Anna is already logged in, while other players
 * must log in first. Days and raffle phases pass through AdvanceClock, which makes the order of
 * requests and clock steps part of what is tested.
 */
#include "sandbox/server/social/raffle.h"
#include "tests/sandbox/server/server_fixture.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using SocialTest = ServerTest;

TEST_F(SocialTest, ACodeRewardsBothPlayersOnce) {
    // Gives the refusal text, so an empty string means that the code was accepted.
    const auto enter = [this](const std::string& code) {
        return Refused(ben.Ask("invited", Json::Object{{"code", code}}));
    };
    ben.Login();
    // Refused attempts must not use up Ben's one entry: the valid code still works after two of
    // them.
    EXPECT_EQ(enter("' OR 1 --"), "UNKNOWN CODE");
    EXPECT_EQ(enter(server.InviteCode(kBen)), "OWN CODE");
    EXPECT_EQ(enter(server.InviteCode(kAnna)), "");
    EXPECT_EQ(enter(server.InviteCode(kAnna)), "ALREADY INVITED");

    EXPECT_EQ(ben.TakePushes().at(0)["data"]["credit"], 200);
    EXPECT_EQ(server.Info(kBen, "personal")["invited"], 1);
    const std::vector<Json> pushes = anna.TakePushes();
    ASSERT_THAT(TypesOf(pushes), ElementsAre("S2C_update_credit", "S2C_update_usd", "S2C_info"));
    EXPECT_EQ(pushes[1]["data"]["usd"], login["conf"]["invite"]["USD"]);
    EXPECT_EQ(pushes[2]["data"]["invite"]["count"], 1);

    // With gifts off, a third player's entry must add nothing to what Anna received for Ben.
    server.ChangeRules([](Rules& rules) { rules.giftsSwitch = false; });
    ScriptedPlayer cleo(server, "cleo's phone");
    cleo.Login();
    cleo.Ask("invited", Json::Object{{"code", server.InviteCode(kAnna)}});
    EXPECT_EQ(server.Balance(kAnna, kDiamonds), 500);
}

TEST_F(SocialTest, CommissionBuildsUpFromSmallGainsAndIsCollectedOnce) {
    InviteBen();
    // The gains add up to 31 * 4 = 124, and the whole part of a tenth of that is 12. A tenth of
    // one gain is 0.4, which would vanish if each gain were rounded down by itself.
    for (int i = 0; i < 31; ++i) ben.Ask("update_credit", R"({"change": 4})"_json);
    // Spending must not lower the commission: pending still reads 12 after it.
    ben.Ask("update_credit", R"({"change": -100})"_json);
    EXPECT_EQ(anna.TakePushes().back()["data"]["invite_wakeup"]["summary"]["pending"], 12);

    server.AdvanceClock(2 * kSecondsPerDay);
    // Two days on, Ben no longer counts as active. The wakeup request below brings him back, as
    // the last summary's "active": 1 shows.
    EXPECT_EQ(server.Info(kAnna, "invite_wakeup")["summary"]["active"], 0);
    Granted(anna.Ask("invite_wakeup"));
    Granted(anna.Ask("invite_wakeup_collect"));
    // A second collect is granted too, but the total stays at 12.
    Granted(anna.Ask("invite_wakeup_collect"));
    EXPECT_EQ(server.Balance(kAnna, kDiamonds), 12);
    EXPECT_EQ(anna.TakePushes().back()["data"]["invite_wakeup"]["summary"],
              R"({"count": 1, "total": 12, "pending": 0, "active": 1})"_json);
}

TEST_F(SocialTest, OtherPlayersNeverSeeAUid) {
    InviteBen();
    const std::string uid = Granted(ben.Login())["uid"].AsText();
    ben.Ask("set_personal", R"({"nick": "Ben"})"_json);
    ben.Ask("preferences", R"({"max_score": 41.0})"_json);

    const Json info = Granted(anna.Ask("info", R"({"fields": ["invite", "rank_commision"]})"_json));
    // The friends' ids go straight from one answer into the next request, so they must identify
    // Ben to the server without containing his uid.
    const Json friends = Granted(anna.Ask("friends_info", Json::Object{{"uids", info["invite"]["friends"]}}));
    const Json ranking = Granted(anna.Ask("ranking_v2", R"({"name": "max_score"})"_json))["cur_season"];
    // These checks prove that Ben really is in the answers. Without them, the search for his uid
    // would also pass on empty lists.
    EXPECT_EQ(friends["result"].AsArray().at(0)["nick"], "Ben");
    EXPECT_EQ(ranking["ranking"].AsArray().at(0)["score"], 41);
    EXPECT_EQ(ranking["personal_ranking"]["num"], 2);
    EXPECT_THAT(info.Dump() + friends.Dump() + ranking.Dump(), testing::Not(testing::HasSubstr(uid)));
}

// 1e10 and -1e300 lie outside the range of int, so they are listed as its largest and smallest
// values, and still sort above and below 7.
TEST_F(SocialTest, EveryListedScoreIsOneThatAClientReadsAsAnInt) {
    ScriptedPlayer cleo(server, "cleo's phone");
    ben.Login();
    cleo.Login();
    anna.Ask("preferences", R"({"max_score": 7})"_json);
    ben.Ask("preferences", R"({"max_score": 1e10})"_json);
    cleo.Ask("preferences", R"({"max_score": -1e300})"_json);

    std::vector<Json> scores;
    const Json ranking = Granted(anna.Ask("ranking_v2", R"({"name": "max_score"})"_json))["cur_season"];
    for (const Json& place : ranking["ranking"].AsArray()) scores.push_back(place["score"]);
    EXPECT_THAT(scores, ElementsAre(std::numeric_limits<int>::max(), 7, std::numeric_limits<int>::min()));
}

// The sender gets the message as her answer and not as a push. The stranger has a connection but
// never logged in, so nothing arrives there.
TEST_F(SocialTest, ABroadcastReachesEveryoneWhoIsLoggedInOnce) {
    ScriptedPlayer stranger(server, "stranger's phone");
    ben.Login();
    EXPECT_EQ(Granted(anna.Ask("broadcast", R"({"msg": {"def": "Check In/Anna"}})"_json))["msg"]["def"],
              "Check In/Anna");
    EXPECT_THAT(TypesOf(ben.TakePushes()), ElementsAre("S2C_broadcast"));
    EXPECT_THAT(anna.TakePushes(), testing::IsEmpty());
    EXPECT_THAT(stranger.TakePushes(), testing::IsEmpty());
}

TEST_F(SocialTest, CheckInCountsDaysInARowAndPaysNothingItself) {
    // Pairs the day counter with whether a check-in is open now, which a next_time of 0 means.
    const auto state = [this] {
        const Json checkIn = server.Info(kAnna, "basic")["daily_check_in"];
        return std::pair(checkIn["day"].AsInt(), checkIn["next_time"] == 0);
    };
    Granted(anna.Ask("daily_check_in"));
    // Skipping a day breaks the row, so the loop starts again from day 0 despite the check-in
    // above.
    server.AdvanceClock(2 * kSecondsPerDay);

    for (int day = 0; day < 3; ++day) {
        EXPECT_EQ(state(), std::pair(day, true));
        Granted(anna.Ask("daily_check_in"));
        EXPECT_EQ(state(), std::pair(day, false));
        EXPECT_NE(Refused(anna.Ask("daily_check_in")), "");
        server.AdvanceClock(kSecondsPerDay);
    }
    // The CheckIn table has three rows. After the third, a further day opens no new check-in, and
    // the counter rests at 3.
    EXPECT_EQ(state(), std::pair(3, false));
    EXPECT_NE(Refused(anna.Ask("daily_check_in")), "");
    EXPECT_EQ(server.Balance(kAnna, kDiamonds), 0);
}

// State and History fail the test when refused, whereas TakeTicket and Buy hand back the refusal
// text, because tests expect both outcomes from them.
class RaffleTest : public ServerTest {
protected:
    Json State() { return Granted(anna.Ask("common_raffle_extra_info")); }
    Json History() { return Granted(anna.Ask("common_raffle_history"))["history"]; }
    std::string TakeTicket(bool isForVideo) {
        return Refused(anna.Ask("common_raffle_pool_free_ticket", Json::Object{{"ad", isForVideo}}));
    }
    std::string Buy(int pack) {
        return Refused(anna.Ask("common_raffle_pool_buy_ticket", Json::Object{{"price_type", pack}}));
    }
};

TEST_F(RaffleTest, ALonePlayerSeesADrawThrough) {
    // Fixes the placing, so the prize expected below does not hang on the random draw.
    server.ChangeRules([](Rules& rules) { rules.raffleRank = 1; });
    EXPECT_EQ(State()["is_free"], 1);
    EXPECT_EQ(TakeTicket(false), "");
    EXPECT_NE(TakeTicket(false), "");
    EXPECT_EQ(TakeTicket(true), "");
    EXPECT_NE(TakeTicket(true), "");

    server.AdvanceClock(kRaffleFillSeconds / 2);
    EXPECT_EQ(State()["progress"], 0.5);
    EXPECT_EQ(State()["reveal_time"], 0);
    server.AdvanceClock(kRaffleFillSeconds / 2);
    // The reveal time stays 0 until the pool is full, then lies a fixed span ahead. Until that has
    // passed there is neither a prize nor a history entry.
    EXPECT_EQ(State()["reveal_time"].AsInt64(), State()["now"].AsInt64() + kRaffleRevealSeconds);
    EXPECT_EQ(Refused(anna.Ask("get_common_raffle_reward")), "NOTHING TO CLAIM");
    EXPECT_EQ(History().Size(), 0u);

    server.AdvanceClock(kRaffleRevealSeconds);
    const Json drawn = State();
    EXPECT_EQ(drawn["ticket"], 0);
    EXPECT_EQ(drawn["last_reward"], 1);
    EXPECT_EQ(drawn["USDs"], login["conf"]["reward"].AsArray()[0]["value"]);
    Granted(anna.Ask("get_common_raffle_reward"));
    EXPECT_EQ(Refused(anna.Ask("get_common_raffle_reward")), "NOTHING TO CLAIM");
    EXPECT_EQ(server.Balance(kAnna, kCash), drawn["USDs"].AsDouble());
    // The free ticket and the video ticket both went into this draw, which left State's count at
    // 0.
    EXPECT_EQ(History().AsArray().at(0)["ticket"], 2);

    server.AdvanceClock(kSecondsPerDay);
    EXPECT_EQ(State()["is_free"], 1);
    EXPECT_EQ(History().Size(), 1u) << "no draw runs without a ticket";
}

TEST_F(RaffleTest, APackCostsWhatItShows) {
    EXPECT_EQ(Buy(0), "NOT ENOUGH DIAMONDS");
    EXPECT_EQ(Buy(3), "UNKNOWN PACK");
    // The price falls by 5 with each purchase and stops at 70. Holding exactly the price proves it
    // from both sides: a higher one would be refused, a lower one would leave diamonds over.
    for (const int price : {100, 95, 90, 85, 80, 75, 70, 70}) {
        server.SetBalance(kAnna, kDiamonds, price);
        EXPECT_EQ(Buy(0), "");
        EXPECT_EQ(server.Balance(kAnna, kDiamonds), 0);
    }
    EXPECT_EQ(State()["ticket"], 8);
    EXPECT_EQ(State()["cur_buy_cnt0"], 8);
    EXPECT_EQ(State()["cur_buy_cnt1"], 0);
}

TEST_F(RaffleTest, PlacingsFallWithTheChancesThatTheWindowShows) {
    constexpr int kEntrants = 2000;
    // Logging in with another aid turns the same phone into another player.
    const auto become = [this](int entrant) {
        anna.Login(Json::Object{{"crypt_info", Json::Object{{"aid", std::to_string(entrant)}}}});
    };
    for (int entrant = 0; entrant < kEntrants; ++entrant) {
        become(entrant);
        TakeTicket(false);
    }
    server.AdvanceClock(kRaffleFillSeconds + kRaffleRevealSeconds);

    std::array<double, 5> shareOfRank{};
    for (int entrant = 0; entrant < kEntrants; ++entrant) {
        become(entrant);
        shareOfRank.at(State()["rank"].AsInt()) += 1.0 / kEntrants;
    }
    const Json halves = State()["probability"];
    // The server sends half of the shown chance, so 0.05 arrives as 0.025. Mind the crossed rows:
    // reward1 belongs to rank 2 and reward2 to rank 1.
    for (const auto& [row, rank, shown] :
         {std::tuple("reward1", 2, 0.05), {"reward2", 1, 0.13}, {"reward3", 3, 0.27}}) {
        EXPECT_DOUBLE_EQ(2 * halves[row].AsDouble(), shown);
        // With 2000 entrants the standard deviation of a 0.27 share is about 0.01, so the
        // tolerance leaves some 2.5 of them.
        EXPECT_NEAR(shareOfRank[rank], shown, 0.025);
    }
}

}  // namespace
}  // namespace sandbox
