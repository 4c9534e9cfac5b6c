/*
 * Plays the seasonal activity, in which coins and finished missions are exchanged for cards. Coins
 * are held by the server, while candies, thrown knives and exchanged cards are kept in the
 * preferences, so the tests check both places. PrepareExchange brings the game to the point where
 * one press sends the request, and the exchange tests differ in what happens around that press.
 * The later tests send messages straight to the game or read its tables, to check the grants, the
 * login days and the caps.
 */
#include "framework/core/module/module_mgr.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "framework/net/socket/ws_net_mgr.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/cash/season/paypal_activity_model.h"
#include "game/config/common_vo_static.h"
#include "game/config/tables/cash_tables.h"
#include "game/config/tables/level_tables.h"
#include "game/gameplay/level/level_data_ctrl.h"
#include "game/services/preferences/preferences_mgr.h"
#include "tests/support/journey.h"

namespace tarvok {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kAddress = "robin@tarvok.example";
constexpr const char* kFirstExchange = "PayPalActivityUI/list_paypalItems/0/btn_exchange";
// Pressed twice on the way to a first card: once to reach the sign-in and once more, after it, to
// send the request.
constexpr const char* kRedeem = "PayPalEmailUI/btn_redeem";

// Progress kept by the game itself. A failed exchange must leave it untouched.
PreferencesMgr& Prefs() { return PreferencesMgr::Instance(); }
PayPalActivityModel& Model() { return GetModel<PayPalActivityModel>(); }

class Season : public test::Journey {
protected:
    // The first card costs 5 and asks for 30 candies and 300 knives.
    void OpenActivity(double coins = 12) {
        // Has to be set before Start(), which creates the player with this balance.
        options.rules.newPlayer.seasonalCoins = coins;
        Start();
        UICtrlDispatcher::Instance().AddListener(
            UICtrlMsg::C_OpenTipsUI, BindUnowned([this](const Payload& tip) { tips.push_back(tip.AsText()); }));
        // Written before the window opens, so that it finds both missions of the first card
        // fulfilled: 45 of 30 candies and 300 of 300 knives.
        Prefs().SetPaypalActivity_CandyNumber(45);
        Prefs().SetPaypalActivity_ThrowKnifeTimes(300);
        Game().Tap("MainUI/btn_xmas");
    }

    // Empties the fields first, since one test calls this repeatedly. An empty argument leaves its
    // field blank.
    void Enter(const std::string& email, const std::string& retyped) {
        for (const auto& [path, text] :
             {std::pair("PayPalEmailUI/textp_email", email), std::pair("PayPalEmailUI/textp_retype", retyped)}) {
            Game().Get(path).SetText("");
            Game().Tap(path);
            Game().Type(text);
        }
    }

    // Up to the press that sends the request.
    void PrepareExchange() {
        OpenActivity();
        Game().Tap(kFirstExchange);
        Enter(kAddress, kAddress);
        Game().Tap(kRedeem);
        Game().Tap("PayPalEmailUI/btn_google");
        // The sign-in leads back to the e-mail page and sends nothing by itself. The wait ends
        // when the button can be pressed again.
        Game().WaitUntil("the e-mail page", [this] { return Game().CanTap(kRedeem); });
    }

    int Requests() { return Game().Server().RequestCount("C2S_redeem_spec_coin"); }
    // What the server holds; Model().PayPalCard() is the game's own view of the same balance.
    double ServerCoins() { return Game().Server().Balance(drive::Driver::kPlayer, sandbox::kSeasonalCoins); }

    std::vector<std::string> tips;
};

TEST_F(Season, ACardGoesFromItsMissionsToTheHistory) {
    PrepareExchange();
    drive::Driver& game = Game();
    // Neither the first press nor the sign-in has sent a request.
    EXPECT_EQ(Requests(), 0);
    EXPECT_EQ(game.Text("PayPalActivityUI/list_paypalItems/0/com_condition2/text_desc"),
              "Throw 300 knives[color=#53ff3b] (300/300)[/color]");

    game.Tap(kRedeem);
    game.Run(1);
    EXPECT_FALSE(game.IsShown(kRedeem));
    // 60001 is the id of the first card, the same one the preferences list after an exchange.
    EXPECT_THAT(game.Sdk().Events(), Contains("id60001_exchange_suc"));
    game.Tap("PayPalEmailUI/btn_close");

    // Payment is taken from both sides: 12 - 5 = 7 coins and 45 - 30 = 15 candies.
    EXPECT_EQ(game.Text("PayPalActivityUI/text_ppCard"), "7.00");
    EXPECT_EQ(game.Text("PayPalActivityUI/com_lollipopNum/text_num"), "15");
    // The exchanged card has left the top of the list, and the next one has taken index 0.
    EXPECT_EQ(game.Text("PayPalActivityUI/list_paypalItems/0/text_price"), "$10.00");
    EXPECT_EQ(Prefs().PaypalActivity_ThrowKnifeTimes(), 0);

    game.Tap("PayPalActivityUI/btn_lollipopWallet");
    game.Run(1);
    EXPECT_EQ(game.Text("PayPalActivityRecordUI/list_lollipopWalletList/0/text_gift"), "PayPal Gift Card $5");
    EXPECT_EQ(game.Text("PayPalActivityRecordUI/list_lollipopWalletList/0/text_status"), "Processing");
    game.Tap("PayPalActivityRecordUI/btn_close");
    game.Tap("PayPalActivityUI/btn_home");
    game.WaitClosed("PayPalActivityUI");
}

TEST_F(Season, ACardStaysLockedWhileACentIsMissing) {
    // The missions are fulfilled, so the missing cent alone keeps the card locked. The comparison
    // must not round 4.99 up to 5.
    OpenActivity(4.99);
    Game().Tap(kFirstExchange);
    EXPECT_FALSE(Game().IsOpen("PayPalEmailUI"));
}

TEST_F(Season, ABadAddressGetsItsTipAndSendsNothing) {
    // With the sign-in done, an address that slipped through would be sent at once, which gives
    // the zero at the end its meaning.
    PrepareExchange();
    const std::string endless(50'000, 'a');
    // The rows go from blank to form to equality. The last pair differs in one capital letter,
    // which counts as a difference.
    const struct {
        std::string email, retyped, tip;
    } cases[] = {{kAddress, "", "EMAIL IS BLANK"},
                 {"robin@", "robin@", "EMAIL NOT RIGHT"},
                 {endless, endless, "EMAIL NOT RIGHT"},
                 {kAddress, "Robin@tarvok.example", "EMAIL NOT EQUAL"}};
    for (const auto& each : cases) {
        tips.clear();
        Enter(each.email, each.retyped);
        Game().Tap(kRedeem);
        EXPECT_THAT(tips, ElementsAre(each.tip));
    }
    // Gives a request sent by mistake the time to reach the server before they are counted.
    Game().Run(1);
    EXPECT_EQ(Requests(), 0);
}

TEST_F(Season, RepeatedPressesDeductOnce) {
    PrepareExchange();
    // Sends the message directly, so that a hidden or disabled button cannot be what stops the
    // repeats.
    const auto confirm = [] { UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::PayPalActivity_RedeemCard, kAddress); };
    confirm();
    confirm();  // Before the answer.
    Game().Run(1);
    confirm();  // After it.
    Game().Run(1);
    EXPECT_EQ(Requests(), 1);
    // 12 - 5 = 7. The coins would have paid for the card again, which would have left 2.
    EXPECT_EQ(ServerCoins(), 7);
    EXPECT_THAT(Prefs().ExchangedPayPalActivityID(), ElementsAre(60001));
}

TEST_F(Season, ARefusalShowsItsReasonAndAllowsAnotherTry) {
    PrepareExchange();
    drive::Driver& game = Game();
    game.ExpectError("NOT ENOUGH COINS");
    // No time is run before the press, so the game still counts on its 12 coins and sends the
    // request. The refusal is the server's.
    game.Server().SetBalance(drive::Driver::kPlayer, sandbox::kSeasonalCoins, 1);
    game.Tap(kRedeem);
    game.Run(1);
    EXPECT_THAT(tips, Contains("NOT ENOUGH COINS"));
    // Candies are taken after a success, not when the request is sent.
    EXPECT_EQ(Prefs().PaypalActivity_CandyNumber(), 45);

    // Exactly the price, which is enough. The page is still open and accepts the second press.
    game.Server().SetBalance(drive::Driver::kPlayer, sandbox::kSeasonalCoins, 5);
    game.Tap(kRedeem);
    game.Run(1);
    EXPECT_THAT(Prefs().ExchangedPayPalActivityID(), ElementsAre(60001));
}

TEST_F(Season, ARequestLostWithTheConnectionIsSentAgainOnlyByThePlayer) {
    PrepareExchange();
    drive::Driver& game = Game();
    // The server has to be silent before the press, so that the request itself is lost.
    game.Server().ChangeRules([](sandbox::Rules& rules) { rules.isSilent = true; });
    game.Tap(kRedeem);
    game.Run(0.5);
    game.Server().DropConnections();
    game.Server().ChangeRules([](sandbox::Rules& rules) { rules.isSilent = false; });
    // Differs from the 12 coins the game knew, so the 9 read below must have come with the new
    // login.
    game.Server().SetBalance(drive::Driver::kPlayer, sandbox::kSeasonalCoins, 9);
    game.Run(1);
    if (game.CanTap("ReconnectUI/com_btnStatus/btn_retry")) game.Tap("ReconnectUI/com_btnStatus/btn_retry");
    game.WaitUntil("the login", [] { return WSNetMgr::Instance().state == WSNetState::LoginSuccess; });
    game.Run(3);
    // The silent server did not count the lost request, and the game has not repeated it.
    EXPECT_EQ(Requests(), 0);
    EXPECT_THAT(Prefs().ExchangedPayPalActivityID(), IsEmpty());
    EXPECT_EQ(Model().PayPalCard(), 9);

    // The player's own press sends it: 9 - 5 = 4.
    game.Tap(kRedeem);
    game.Run(1);
    EXPECT_EQ(ServerCoins(), 4);
}

TEST_F(Season, GrantsNeedALevelThatDropsAndStopAtTheCaps) {
    drive::Driver& game = Start();
    // Takes the first level in the table whose drop flag equals `drops`, makes it the current one
    // and asks for both grants. The table must contain levels of both kinds, because the result of
    // the search is used directly.
    const auto grantInLevel = [&](bool drops) {
        const auto& levels = LevelVOModel::Instance().GetList();
        const auto level = std::ranges::find(levels, drops, &LevelVO::CanDropPayPalAndCandy);
        LevelDataCtrl::Instance().CurrentLevelIDForLevelConfig = (*level)->id;
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::PayPalActivityAddPayPalCard);
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::PayPalActivityAddCandy);
        game.Run(0.5);
    };
    grantInLevel(false);
    EXPECT_EQ(ServerCoins(), 0);
    EXPECT_EQ(Prefs().PaypalActivity_CandyNumber(), 0);

    grantInLevel(true);
    const float coins = Model().PayPalCard();
    const int candies = Prefs().PaypalActivity_CandyNumber();
    // The amounts vary, so the test relies on the first value of the reward table as the least.
    EXPECT_GE(coins, CommonVOStatic::paypalCradRewardOnceKnife[0]);
    // The player began with nothing, so the balance and the lifetime total agree apart from float
    // rounding.
    EXPECT_NEAR(coins, Prefs().PaypalActivity_totalGetPayPal(), 0.001);
    EXPECT_GE(candies, CommonVOStatic::passLevelCandyRewards[0]);

    // The counters are put at their caps instead of being played up to them. Coins stop at a
    // lifetime total, candies here at the day's.
    Prefs().SetPaypalActivity_totalGetPayPal(static_cast<float>(CommonVOStatic::paypalCardMax));
    Prefs().SetPaypalActivity_todayGetCandy(CommonVOStatic::CandyMaxDaily);
    grantInLevel(true);
    EXPECT_EQ(Model().PayPalCard(), coins);
    EXPECT_EQ(Prefs().PaypalActivity_CandyNumber(), candies);
}

TEST_F(Season, LoginDaysRunOnAndStartOverAfterAGap) {
    Start();
    PayPalActivityVO card;
    // Moves the server's clock by whole days and announces the new day. A value of 2 therefore
    // skips one day without a login.
    const auto comeBackAfter = [](int days) {
        DateTimeMgr& clock = DateTimeMgr::Instance();
        clock.SetServerCurrTimestamp(clock.GetServerCurrTimestamp() + days * 24 * 60 * 60);
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::ServerNewDays);
    };
    Prefs().SetPaypalActivity_todayGetCandy(CommonVOStatic::CandyMaxDaily);
    comeBackAfter(1);
    EXPECT_EQ(Prefs().PaypalActivity_todayGetCandy(), 0);
    // Opens the activity on the second day. After the third login the run is 3 days long, of which
    // the card counts 2.
    card.ActivityOpening = DateTimeMgr::Instance().GetServerCurrDateTime().ToString("yyyyMMdd");
    comeBackAfter(1);
    EXPECT_EQ(Prefs().PaypalActivity_ContinuingLoginDays(), 3);
    EXPECT_EQ(Model().GetContinueLoginDays(card), 2) << "The day before the opening does not count";

    comeBackAfter(2);
    // The gap starts the run again at 1, while the accumulated days go on: logins on four days
    // make 4, whatever lies between them.
    EXPECT_EQ(Prefs().PaypalActivity_ContinuingLoginDays(), 1);
    EXPECT_EQ(Model().GetContinueLoginDays(card), 1);
    EXPECT_EQ(Prefs().PaypalActivity_AccumulatedLoginDays(), 4);
}

// Checks the tables without playing. If the prices or the candy missions added up to more than the
// caps, a player could not earn the last card.
TEST_F(Season, EveryCardCanBeEarnedWithinTheLifetimeCaps) {
    Start();
    int coins = 0;
    int candies = 0;
    for (const auto& card : PayPalActivityVOModel::Instance().GetList()) {
        coins += card->PayPalCardPrice;
        for (const int id : card->MissionIDArray) {
            const auto mission = PayPalMissionVOModel::Instance().RequireVO(id);
            // Other missions ask for something other than candies and do not count towards that
            // cap.
            if (mission->MissionType == static_cast<int>(PayPalMissionType::Candy))
                candies += mission->AchieveCondition;
        }
    }
    EXPECT_LE(coins, CommonVOStatic::paypalCardMax);
    EXPECT_LE(candies, CommonVOStatic::CandyMax);
}

}  // namespace
}  // namespace tarvok
