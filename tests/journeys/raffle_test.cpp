/*
 * Takes the raffle from the free ticket through buying, the draw and the claim, against the
 * sandbox server. Most tests set the rank they will win, call Enter to get past the rules and
 * collect the free ticket, and then buy by tap or by message. Tickets are granted by the server's
 * answer, so WaitForTickets separates one purchase from the next unless overlap is the point. The
 * draw is reached either by letting the game run or by moving the server's clock. The last test
 * opens no raffle window and checks the model's sums on values set by hand.
 */
#include "sandbox/server/social/raffle.h"
#include "framework/core/module/module_mgr.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "framework/net/socket/ws_net_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/social/raffle/raffle_model.h"
#include "tests/support/journey.h"

namespace tarvok {
namespace {

using drive::Driver;
using testing::ElementsAre;

// One whole draw, from filling to reveal. It serves both as a limit for waiting and as a step for
// the server's clock.
constexpr int kDrawSeconds = sandbox::kRaffleFillSeconds + sandbox::kRaffleRevealSeconds;
constexpr const char* kAmount = "RaffleRewardPopUI/com_content/text_cashNumberClaimed";
constexpr const char* kClaim = "RaffleRewardPopUI/btn_claim";

// In these tests pack 0 gives one ticket and can also be paid for with a video, pack 1 gives five
// and pack 2 gives ten.
std::string Pack(int index) { return Format("RaffleUI/list_ticketAndDiamond/{0}/btn_buy", index); }
RaffleModel& Model() { return GetModel<RaffleModel>(); }

class Raffle : public test::Journey {
protected:
    void Open() {
        // The menu may still be unfolded from an earlier visit, so it is tapped only when the
        // raffle button is hidden.
        if (!Game().IsShown("MainUI/com_setting/btn_lottery")) Game().Tap("MainUI/com_setting/btn_menu");
        Game().Tap("MainUI/com_setting/btn_lottery");
    }

    // Past the rules, and holding the free ticket.
    Driver& Enter(int diamonds) {
        // The balance belongs to a newly made player, so it must be set before the launch creates
        // one.
        options.rules.newPlayer.diamonds = diamonds;
        Driver& game = Start();
        UICtrlDispatcher& screens = UICtrlDispatcher::Instance();
        // Both listeners are in place before the raffle opens, which is why the free ticket's 1
        // comes first in banners.
        screens.AddListener(UICtrlMsg::C_OpenTipsUI,
                            BindUnowned([this](const Payload& tip) { tips.push_back(tip.AsText()); }));
        screens.AddListener(UICtrlMsg::TicketBannerUI_Open,
                            BindUnowned([this](const Payload& count) { banners.push_back(count.AsInt()); }));
        Open();
        game.Tap("RaffleRulesUI/btn_close");
        game.Wait("RaffleRewardPopUI");
        EXPECT_THAT(PrizeRows("text_percentage"), ElementsAre("0%", "0%", "0%"));
        game.Tap(kClaim);
        WaitForTickets(1);
        return game;
    }

    // Waits for the total held, not for the number just added, and gives up after 2 seconds.
    void WaitForTickets(int count) {
        Game().WaitUntil(
            "the tickets", [&] { return Game().Text("RaffleUI/text_ticketNumber") == ToText(count); }, 2);
    }

    // Rows come in the order on screen, where the first prize stands in the middle: "$2", "$3",
    // "$1".
    std::vector<std::string> PrizeRows(std::string_view field) {
        std::vector<std::string> texts;
        for (const int row : {0, 1, 2})
            texts.push_back(Game().Text(Format("RaffleUI/list_lotteyAwardsChance/{0}/{1}", row, field)));
        return texts;
    }

    // The name is given without its C2S_ prefix.
    int Requests(const std::string& name) { return Game().Server().RequestCount("C2S_" + name); }

    std::vector<std::string> tips;
    std::vector<int> banners;
};

TEST_F(Raffle, TicketsOfEveryKindLeadToADrawAClaimAndTheWinnersList) {
    options.rules.raffleRank = 1;
    Driver& game = Enter(1000);
    EXPECT_THAT(PrizeRows("text_rewardsNumber"), ElementsAre("$2", "$3", "$1"));
    EXPECT_THAT(PrizeRows("text_percentage"), ElementsAre("5.00%", "13.00%", "27.00%"));

    game.Tap(Pack(0));
    game.CloseAdEarly();
    game.Tap(Pack(0));
    game.WatchAd();
    WaitForTickets(2);
    // The video has been used, so the same button now sells its ticket for diamonds.
    game.Tap(Pack(0));
    WaitForTickets(3);
    game.Tap(Pack(1));
    WaitForTickets(8);
    EXPECT_THAT(banners, ElementsAre(1, 1, 1, 5));
    // Of the 1000 diamonds, 550 went on the single ticket and the pack of five. The free ticket
    // and the one from the video cost nothing.
    EXPECT_EQ(CommonGlobal::Instance().Diamonds(), 450);
    game.WaitClosed("TicketBannerUI");

    game.WaitUntil(
        "the countdown", [&] { return game.IsShown("RaffleUI/com_pend/text_lotteryTime"); }, kDrawSeconds);
    game.Run(1);
    EXPECT_THAT(game.Text("RaffleUI/com_pend/text_lotteryTime"), testing::MatchesRegex("00:00:[45][0-9]"));
    EXPECT_THAT(PrizeRows("text_percentage"), ElementsAre("5.00%", "13.00%", "27.00%"));
    // Touched during the count-down, when no ticket may be sold. The two requests counted below
    // are the earlier purchases for diamonds.
    game.TapAt(game.Get(Pack(1)).GlobalCenter());
    game.WaitUntil(
        "the prize", [&] { return game.IsOpen("RaffleRewardPopUI"); }, kDrawSeconds);
    EXPECT_EQ(Requests("common_raffle_pool_buy_ticket"), 2);
    EXPECT_EQ(game.Text(kAmount), "$3");

    // A state that arrives during the closing still offers the prize.
    game.Tap(kClaim);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::ReqRaffleExtraInfo);
    game.Run(25);
    EXPECT_FALSE(game.IsOpen("RaffleRewardPopUI"));
    EXPECT_EQ(Requests("get_common_raffle_reward"), 1);
    // The error has to be announced before the second claim provokes it. The claim is refused, so
    // the cash stays at 3.
    game.ExpectError("NOTHING TO CLAIM");
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::GetRaffleRewardMsg);
    game.Run(1);
    EXPECT_EQ(CommonGlobal::Instance().Cash(), 3);

    EXPECT_EQ(game.Text("RaffleUI/text_winNumber"), "3");
    game.Tap("RaffleUI/btn_more");
    EXPECT_EQ(game.Text("LotteryRankUI/list_lotteryList/0/text_lottey"), "$3");
    EXPECT_EQ(game.Text("LotteryRankUI/list_lotteryList/0/text_ticket"), "8");
    game.Tap("LotteryRankUI/btn_close");
    game.Tap("RaffleUI/btn_close");
    // Taken after the window has closed. An equal count 25 seconds later shows that the polling
    // stopped with it.
    const int polls = Requests("common_raffle_extra_info");
    game.Run(25);
    EXPECT_EQ(Requests("common_raffle_extra_info"), polls);
}

TEST_F(Raffle, TheWinnersListSaysSoUntilADrawIsWon) {
    options.rules.raffleRank = 2;
    Driver& game = Enter(0);
    game.Tap("RaffleUI/btn_more");
    EXPECT_TRUE(game.IsShown("LotteryRankUI/empty"));
    game.Tap("LotteryRankUI/btn_close");

    // Jumps the server over a whole draw, so the game need not be run through it.
    game.Server().AdvanceClock(kDrawSeconds);
    game.Wait("RaffleRewardPopUI");
    game.Tap(kClaim);
    game.WaitClosed("RaffleRewardPopUI");
    game.Tap("RaffleUI/btn_more");
    EXPECT_EQ(game.Text("LotteryRankUI/list_lotteryList/0/text_lottey"), "$2");
    EXPECT_FALSE(game.IsShown("LotteryRankUI/empty"));
}

TEST_F(Raffle, APackCostsWhatItShows) {
    // Exactly the price of two packs: the first costs 450, and the second is cheaper at 428. Any
    // other charge would leave a balance or make the second purchase fail.
    Driver& game = Enter(450 + 428);
    game.Tap(Pack(1));
    WaitForTickets(6);
    EXPECT_EQ(game.Text(Pack(1) + "/text_number"), "428");
    game.Tap(Pack(1));
    WaitForTickets(11);
    EXPECT_EQ(CommonGlobal::Instance().Diamonds(), 0);

    game.Tap(Pack(1));
    game.Run(1);
    EXPECT_THAT(tips, ElementsAre("NOT ENOUGH DIAMONDS"));
    // The third attempt is turned down before anything is sent, so the count stays at 2.
    EXPECT_EQ(Requests("common_raffle_pool_buy_ticket"), 2);
}

TEST_F(Raffle, EachBannerCountsItsOwnPack) {
    Driver& game = Enter(1400);
    game.ExpectError("S2C_common_raffle_pool_buy_ticket");
    // The second is more than the first leaves, and the last two do not exist.
    for (const int pack : {2, 2, 1, 3, -1}) CtrlDispatcher::Instance().Dispatch(CtrlMsg::BuyTicketMsg, pack);
    WaitForTickets(16);
    EXPECT_THAT(banners, ElementsAre(1, 10, 5));
}

TEST_F(Raffle, TheConsolationIsPaidInDiamondsOnce) {
    options.rules.raffleRank = 4;
    Driver& game = Enter(7);
    game.Server().AdvanceClock(kDrawSeconds);
    game.Wait("RaffleRewardPopUI");
    EXPECT_EQ(game.Text(kAmount), "50");
    game.Tap(kClaim);
    game.Wait("RewardTransitionUI");
    game.WaitClosed("RewardTransitionUI");
    // 7 + 50 makes 57. A second payment would give 107.
    EXPECT_EQ(CommonGlobal::Instance().Diamonds(), 57);
}

TEST_F(Raffle, RequestsThatWereLostOrRefusedAreMadeAgain) {
    Driver& game = Enter(1250);
    // Closes and reopens the raffle, and tells whether that sent exactly one new history request.
    const auto asksForHistory = [&] {
        const int before = Requests("common_raffle_history");
        game.Tap("RaffleUI/btn_close");
        Open();
        game.Run(1);
        return Requests("common_raffle_history") == before + 1;
    };
    // Leaves a history request unanswered by silencing the server for half a second.
    const auto loseRequests = [&] {
        game.Server().ChangeRules([](sandbox::Rules& rules) { rules.isSilent = true; });
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::ReqRaffleHistoryInfo);
        game.Run(0.5);
        game.Server().ChangeRules([](sandbox::Rules& rules) { rules.isSilent = false; });
    };
    loseRequests();
    // The lost request still counts as under way, so reopening does not ask again. The error
    // answer below ends it, and so does the dropped connection further down.
    EXPECT_FALSE(asksForHistory());
    game.ExpectError("BUSY");
    WSNetMgr::Instance().OnReceiveText(R"({"type":"S2C_common_raffle_history","err":"BUSY"})");
    EXPECT_TRUE(asksForHistory());

    loseRequests();
    game.Server().DropConnections();
    // Sent while the connection is down. No banner of 10 appears at the end, so this purchase is
    // lost and not made up for later.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::BuyTicketMsg, 2);
    game.Run(15);
    EXPECT_TRUE(asksForHistory());
    game.Tap(Pack(1));
    WaitForTickets(6);
    EXPECT_THAT(banners, ElementsAre(1, 5));
}

TEST_F(Raffle, ItOpensOnTheSecondStartWithoutTheRulesOrASecondFreeTicket) {
    // The whole first visit, with its rules and free ticket, belongs to the earlier run. The
    // single ticket seen below is the one kept from it.
    EarlierRun([this] { Enter(0).Run(30); });
    Driver& game = Start();
    game.Wait("RaffleUI");
    WaitForTickets(1);
    EXPECT_FALSE(game.IsOpen("RaffleRulesUI"));
    EXPECT_FALSE(game.IsOpen("RaffleRewardPopUI"));
}

TEST_F(Raffle, PricesChancesAndTheVideoTicketFollowTheDrawState) {
    Start();
    Conf& conf = CommonGlobal::Instance().ConfData();
    conf.shop = {{.price = 10, .tickets = 1}, {.price = 100, .tickets = 5}};
    conf.sale_rate = 0.1f;
    conf.sale_max = 0.75f;
    conf.ad_wait_time = 30;
    // The model holds no draw state yet, and must answer with no video ticket and no chance.
    EXPECT_FALSE(Model().CanADBuyTickets(0));
    EXPECT_EQ(Model().GetWinPrizeRate(1), 0);

    auto& state = Model().extraInfo.emplace();
    state.cur_buy_cnt0 = 7;
    // Nine purchases at 0.1 each would take off 0.9, but the reduction stops at 0.75, so 100
    // becomes 25.
    state.cur_buy_cnt1 = 9;
    EXPECT_EQ(Model().GetTicketPrice(0), 4);  // 0.7 in single precision is a little less.
    EXPECT_EQ(Model().GetTicketPrice(1), 25);

    state.reveal_time = 1;
    // In this state the chance is twice the stored value: 0.1 gives 0.2, while 0.6 would give 1.2
    // and is held at 1.
    state.probability.emplace({.reward1 = 0.1f, .reward2 = 0.6f});
    EXPECT_NEAR(Model().GetWinPrizeRate(0), 0.2, 1e-6);
    EXPECT_EQ(Model().GetWinPrizeRate(1), 1);

    state.ad_lefts = 2;
    // The wait of 30 is in minutes, which makes 1800 seconds. At 1799 the video is still refused,
    // and one second more allows it.
    state.last_ad_buy_time = static_cast<int>(DateTimeMgr::Instance().GetServerCurrTimestamp()) - 1799;
    EXPECT_FALSE(Model().CanADBuyTickets(0));
    --state.last_ad_buy_time;
    EXPECT_TRUE(Model().CanADBuyTickets(0));
    EXPECT_FALSE(Model().CanADBuyTickets(1));
    // The wait is over by now, so it is the lack of remaining videos alone that refuses this one.
    state.ad_lefts = 0;
    EXPECT_FALSE(Model().CanADBuyTickets(0));
}

}  // namespace
}  // namespace tarvok
