/*
 * Plays a player's requests against a server and checks what they do to the balances, the pushes
 * and the stored records of diamonds, cash and seasonal coins. Granted() gives the data of an
 * accepted request and Refused() the reason of a turned-down one. Pushes pile up until
 * TakePushes() hands them over, so a test that checks the pushes of one step empties the pile
 * before it.
 */
#include "sandbox/server/cash/redeems.h"
#include "tests/sandbox/server/server_fixture.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using CashTest = ServerTest;

TEST_F(CashTest, AGiftCardCostsItsListedPriceAndIsRecordedNewestFirst) {
    const Json catalogue = Granted(anna.Ask("gift_list", R"({"country": "US"})"_json))["gift_list"];
    const Json& first = catalogue.AsArray().front()["gifts"].AsArray().front();
    const Json& last = catalogue.AsArray().back()["gifts"].AsArray().back();
    // Exactly both prices plus 7: a remainder of 7 shows that each card cost what the catalogue
    // lists.
    server.SetBalance(kAnna, kDiamonds, first["credit"].AsInt() + last["credit"].AsInt() + 7);

    Granted(anna.Ask("redeem", Json::Object{{"id", first["id"]}}));
    // Drops the pushes of the first card, so that the exact list below holds those of the second
    // alone.
    anna.TakePushes();
    Granted(anna.Ask("redeem", Json::Object{{"id", last["id"]}, {"redeem_email", "anna@tarvok.example"}}));

    const std::vector<Json> pushes = anna.TakePushes();
    ASSERT_THAT(TypesOf(pushes), ElementsAre("S2C_update_credit", "S2C_update_usd", "S2C_info"));
    EXPECT_EQ(pushes[0]["data"]["credit"], 7);
    const Json::Array& records = pushes[2]["data"]["gifts"].AsArray();
    ASSERT_EQ(records.size(), 2u);
    // The card redeemed last must come first, so record 0 is matched with the last provider and
    // not with the first.
    EXPECT_EQ(records[0]["provider"], catalogue.AsArray().back()["provider"]);
    EXPECT_EQ(records[0]["amount"], last["amount"]);
}

TEST_F(CashTest, ConvertedDiamondsAreRedeemedInLocalCurrency) {
    server.ChangeRules([](Rules& rules) { rules.usdRate = 1.1; });
    server.SetBalance(kAnna, kDiamonds, 5 * kDiamondsPerDollar);
    // Five dollars' worth of diamonds at a rate of 1.1 gives 5 * 1.1 = 5.5 in local currency,
    // which the next request takes out whole; both balances must then be 0.
    Granted(anna.Ask("credit2USD", Json::Object{{"credit", 5 * kDiamondsPerDollar}}));
    Granted(anna.Ask("redeem_cash", Json::Object{{"amount", 5 * 1.1}}));

    EXPECT_EQ(server.Balance(kAnna, kDiamonds), 0);
    EXPECT_EQ(server.Balance(kAnna, kCash), 0);
    EXPECT_EQ(server.Info(kAnna, "redeem_cashes").AsArray().at(0)["amount"], 5 * 1.1);
}

TEST_F(CashTest, SeasonalCoinsAreEarnedRedeemedAndListed) {
    // 5.25 and 0.25 are exact in binary, so the sums can be compared without a tolerance: 5.25 - 5
    // leaves 0.25.
    EXPECT_EQ(Granted(anna.Ask("update_spec_coin", R"({"type": "PP_XMAS", "change": 5.25})"_json))["spec_coin"], 5.25);
    Granted(anna.Ask("redeem_spec_coin", R"({"type": "PP_XMAS", "amount": 5})"_json));
    EXPECT_EQ(anna.TakePushes().at(0)["data"]["spec_coin"], 0.25);
    EXPECT_EQ(Granted(anna.Ask("redeem_history", R"({"type": "PP_XMAS"})"_json))["records"].Size(), 1u);
    // "PP" is the start of "PP_XMAS" and still finds nothing: the history goes by the whole type.
    EXPECT_EQ(Granted(anna.Ask("redeem_history", R"({"type": "PP"})"_json))["records"].Size(), 0u);
}

TEST_F(CashTest, ARefusedRedeemChangesNothing) {
    for (const Currency* currency : {&kDiamonds, &kCash, &kSeasonalCoins}) server.SetBalance(kAnna, *currency, 10);
    // Setting balances may leave pushes behind; they go now, so that the check for none at the end
    // speaks of the refusals alone.
    anna.TakePushes();
    const Json before = server.Info(kAnna, "basic");

    // Each balance is 10, so 10.01 and 11 are just too much. An amount of 1e-9 is above zero and
    // 1e308 is finite, yet both count as invalid and not as a lack of cash. "NaN" is text, which
    // fails earlier, as a bad request.
    const std::tuple<const char*, Json, const char*> cases[] = {
        {"redeem", R"({"id": 0})"_json, "UNKNOWN CARD"},
        {"redeem", R"({"id": 19})"_json, "UNKNOWN CARD"},
        {"redeem", R"({"id": 1})"_json, "NOT ENOUGH DIAMONDS"},
        {"redeem_cash", R"({"amount": 10.01})"_json, "NOT ENOUGH CASH"},
        {"redeem_cash", R"({"amount": -5})"_json, "INVALID AMOUNT"},
        {"redeem_cash", R"({"amount": 1e-9})"_json, "INVALID AMOUNT"},
        {"redeem_cash", R"({"amount": 1e308})"_json, "INVALID AMOUNT"},
        {"redeem_cash", R"({"amount": "NaN"})"_json, "BAD REQUEST"},
        {"redeem_cash", R"({"amount": 1, "paypal_trial": true})"_json, "THIS TASK IS CLOSED"},
        {"credit2USD", R"({"credit": -2000})"_json, "INVALID AMOUNT"},
        {"credit2USD", R"({"credit": 11})"_json, "NOT ENOUGH DIAMONDS"},
        {"redeem_spec_coin", R"({"type": "PP_XMAS", "amount": 11})"_json, "NOT ENOUGH COINS"},
        {"redeem_spec_coin", R"({"type": "USD", "amount": 1})"_json, "UNKNOWN COIN"},
    };
    for (const auto& [name, payload, reason] : cases)
        EXPECT_EQ(Refused(anna.Ask(name, payload)), reason) << payload.Dump();

    EXPECT_EQ(server.Info(kAnna, "basic"), before);
    EXPECT_EQ(server.Info(kAnna, "personal")["redeem_cnt"], 0);
    EXPECT_THAT(anna.TakePushes(), testing::IsEmpty());

    // The balance of 10 would cover the 5 asked for below, so the switch alone explains that
    // refusal.
    server.ChangeRules([](Rules& rules) { rules.giftsSwitch = false; });
    EXPECT_EQ(anna.TakePushes().at(0)["data"]["basic"]["gifts_switch"], false);
    EXPECT_EQ(Refused(anna.Ask("redeem_cash", R"({"amount": 5})"_json)), "Function not open");
}

TEST_F(CashTest, TheCashTaskNeedsTimeAndAFriendAndIsRedeemedOnce) {
    server.ChangeRules([](Rules& rules) { rules.cashTask = true; });
    const Json redeem = R"({"amount": 1, "paypal_trial": true})"_json;

    server.AdvanceClock(6);
    anna.Ask("heartbeat");
    server.AdvanceClock(kSecondsPerHour);
    anna.Ask("heartbeat");
    // The 6 seconds before the first heartbeat count; the hour without one before the second adds
    // nothing.
    EXPECT_EQ(server.Info(kAnna, "paypal_trial")["valid_online_time"], 6) << "time away is not time online";

    for (int video = 0; video < 4; ++video) {
        Granted(anna.Ask("paypaltrial_reduce_time"));
        // A second video right behind the first is refused, and 60 seconds later the next is
        // granted.
        EXPECT_EQ(Refused(anna.Ask("paypaltrial_reduce_time")), "NO VIDEO NOW");
        server.AdvanceClock(60);
    }
    // Only InviteBen() stands between this refusal and the next one, so here the friend is what is
    // still missing.
    EXPECT_EQ(Refused(anna.Ask("redeem_cash", redeem)), "THIS TASK IS NOT FINISHED");

    InviteBen();
    EXPECT_EQ(Refused(anna.Ask("redeem_cash", redeem)), "NOT ENOUGH CASH");
    EXPECT_EQ(server.Info(kAnna, "paypal_trial")["is_got"], false) << "the refusal rolls back";

    server.SetBalance(kAnna, kCash, 3);
    Granted(anna.Ask("redeem_cash", redeem));
    EXPECT_EQ(Refused(anna.Ask("redeem_cash", redeem)), "THIS TASK IS CLOSED");
    // 3 - 1 = 2: the second attempt took nothing.
    EXPECT_EQ(server.Balance(kAnna, kCash), 2);
}

}  // namespace
}  // namespace sandbox
