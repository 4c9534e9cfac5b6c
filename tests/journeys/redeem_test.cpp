/*
 * Plays the exchange of diamonds and cash for gift cards and payouts by tapping through the
 * windows while a sandbox server answers. A test puts its rules and starting balances into
 * `options` before the start, and changes the rules later through the server. The usual path is
 * OpenWindow, a tap on a card, then ConfirmAndSignIn; after that a press of the redeem button
 * needs no further sign-in. Results are compared on three sides: the text on screen, the balance
 * the server holds and the number of requests it counted.
 */
#include "framework/core/dispatch/dispatchers.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "framework/net/messages/ws_net_dispatcher.h"
#include "framework/net/socket/ws_net_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/protocol/cash_messages.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/list.h"
#include "sandbox/server/hosts/scripted_player.h"
#include "tests/support/journey.h"

namespace tarvok {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kAddress = "robin@tarvok.example";
constexpr const char* kCashCounter = "BasicInfoUI/com_Info/btn_cash";
constexpr const char* kFirstCard = "RedeemUI/com_giftRedeem/list_giftRedeem/0/btn_card";  // $5 for 10000 diamonds.
// The list item itself takes the tap. Tests also append a child name to this path to read the
// label.
constexpr const char* kFirstAmount = "RedeemUI/com_payPalRedeem/list_payPalRedeem/0";
constexpr const char* kConvert = "RedeemUI/com_cashRedeem/btn_redeem";
constexpr const char* kRedeem = "RedeemLoginUI/btn_redeem";
constexpr const char* kResult = "RedeemLoginUI/text_errCode";
constexpr const char* kRecords = "GiftWalletUI/list_giftWalletList";

class Redeem : public test::Journey {
protected:
    // The balances have to be in the options before Start(), which creates the player from them.
    // The listener is added after it, so `tips` holds nothing from the start itself.
    drive::Driver& StartWith(int diamonds, double cash) {
        options.rules.newPlayer.diamonds = diamonds;
        options.rules.newPlayer.cash = cash;
        Start();
        UICtrlDispatcher::Instance().AddListener(
            UICtrlMsg::C_OpenTipsUI, BindUnowned([this](const Payload& tip) { tips.push_back(tip.AsText()); }));
        return Game();
    }

    // Goes through the consent window, which a new player meets on the first tap, then runs a
    // second so that the catalogue can arrive.
    drive::Driver& OpenWindow(int diamonds, double cash = 0) {
        StartWith(diamonds, cash).Tap(kCashCounter);
        Game().Tap("RedeemTipUI/btn_agree");
        Game().Run(1);
        return Game();
    }

    // Each field is emptied first, because tests call this repeatedly on the same page. An empty
    // argument types nothing and so leaves the field blank.
    void Enter(const std::string& email = kAddress, const std::string& retyped = kAddress) {
        for (const auto& [path, text] :
             {std::pair("RedeemLoginUI/textp_email", email), std::pair("RedeemLoginUI/textp_retype", retyped)}) {
            Game().Get(path).SetText("");
            Game().Tap(path);
            Game().Type(text);
        }
    }

    // The first press leads to the sign-in page, and the finished sign-in sends the request
    // without another press. The two seconds cover both the sign-in and the answer, so callers can
    // read the result at once.
    void ConfirmAndSignIn() {
        Enter();
        Game().Tap(kRedeem);
        Game().Tap("RedeemLoginUI/btn_google");
        Game().Run(2);
    }

    // A second client enters the player's invitation code. The guest ends with this call; what
    // stays is the friendship recorded by the server.
    void InviteMara() {
        sandbox::ScriptedPlayer guest(Game().Server(), "Mara's phone");
        guest.Login();
        guest.Ask("set_personal", Json::Object{{"nick", "Mara"}});
        guest.Ask("invited", Json::Object{{"code", Game().Server().InviteCode(drive::Driver::kPlayer)}});
        Game().Run(1);
    }

    int Count(std::string_view list) { return Game().Get<platform::ui::List>(list).ItemCount(); }
    // Counts since the server started, so a test that wants a part of them takes a difference. A
    // request sent while the server is silent is not counted.
    int Requests(const std::string& type) { return Game().Server().RequestCount(type); }
    // The balance the server holds, which can differ from the number on screen until the game is
    // told of a change.
    double OnServer(const sandbox::Currency& currency) {
        return Game().Server().Balance(drive::Driver::kPlayer, currency);
    }

    // In the order shown. ElementsAre on it also proves that no other tip came up.
    std::vector<std::string> tips;
};

TEST_F(Redeem, TheWindowNeedsConsentAndTheGiftSwitchAndAsksForItsCatalogueOnce) {
    drive::Driver& game = StartWith(0, 0);
    game.Tap(kCashCounter);
    game.Tap("RedeemTipUI/btn_notNow");
    game.WaitClosed("RedeemTipUI");
    EXPECT_FALSE(game.IsOpen("RedeemUI"));

    game.Tap(kCashCounter);
    game.Tap("RedeemTipUI/btn_agree");
    // Consent is remembered: after this close the counter leads straight to the window, with no
    // second btn_agree. The catalogue is kept too, hence one request for two openings.
    game.Tap("RedeemUI/btn_close");
    game.Tap(kCashCounter);
    game.Run(1);
    EXPECT_EQ(Count("RedeemUI/com_giftRedeem/list_giftRedeem"), 18);
    EXPECT_EQ(game.Get<platform::ui::Panel>("RedeemUI/btn_giftWallet").Title(), "GIFT WALLET");
    EXPECT_EQ(Requests("C2S_gift_list"), 1);
    game.Tap("RedeemUI/btn_close");

    game.Server().ChangeRules([](sandbox::Rules& rules) { rules.giftsSwitch = false; });
    // The game has to learn of the changed switch before the window is asked for.
    game.Run(1);
    // Sent as a message rather than a tap, so that the check made on opening is what refuses.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::C_OpenRedeemUI);
    EXPECT_FALSE(game.IsOpen("RedeemUI"));
    EXPECT_THAT(tips, ElementsAre("Function not open"));
}

TEST_F(Redeem, AnEmptyCatalogueFallsBackToTheUsOneOnce) {
    options.rules.country = "BR";
    drive::Driver& game = OpenWindow(0);
    EXPECT_EQ(game.Text("RedeemUI/com_giftRedeem/text_country"), "BR");
    // The first empty answer, for BR, makes the game ask for the US catalogue: request 2, 18
    // cards. The second finds the country already US, so the count stays at 2 and the list is left
    // with 0 cards. Without that stop, empty answers would cause requests without end.
    for (const int cards : {18, 0}) {
        const auto empty = std::make_shared<S2C_gift_list>();
        empty->data = std::make_shared<S2C_gift_list_data>();
        // Handed to the game's own dispatcher as if the server had sent it.
        WSNetDispatcher::Instance().Dispatch(empty);
        game.Run(1);
        EXPECT_EQ(Requests("C2S_gift_list"), 2);
        EXPECT_EQ(game.Text("RedeemUI/com_giftRedeem/text_country"), "US");
        EXPECT_EQ(Count("RedeemUI/com_giftRedeem/list_giftRedeem"), cards);
    }
}

TEST_F(Redeem, AGiftCardGoesFromTheListToTheWallet) {
    // Exactly the price of the first card, so the balance must end at 0.
    drive::Driver& game = OpenWindow(10000);
    game.Tap(kFirstCard);
    ConfirmAndSignIn();
    EXPECT_THAT(game.Text(kResult), HasSubstr("The gift card will reach"));
    game.Tap("RedeemLoginUI/btn_close");
    EXPECT_EQ(OnServer(sandbox::kDiamonds), 0);
    EXPECT_EQ(game.Text("RedeemUI/com_giftRedeem/text_diamond"), "0");
    EXPECT_EQ(game.Get<platform::ui::Panel>("RedeemUI/btn_giftWallet").Title(), "Amazon Gift Card $5");

    // Taken first, because the counter already holds requests made before the wallet was opened.
    const int before = Requests("C2S_info");
    game.Tap("RedeemUI/btn_giftWallet");
    game.Run(15);
    EXPECT_EQ(Requests("C2S_info") - before, 5) << "the wallet's own, and the four left of the refresh";
    ASSERT_EQ(Count(kRecords), 1);
    EXPECT_EQ(game.Text("GiftWalletUI/list_giftWalletList/0/text_time"), DateTime::Now().ToString("yyyyMMdd"));
    // Codes -2 and 5 share the text \"Failed\".
    for (const auto& [status, text] : {std::pair(0, "Processing"),
                                       {1, "Succeeded"},
                                       {2, "Pending"},
                                       {-1, "Refused"},
                                       {-2, "Failed"},
                                       {5, "Failed"}}) {
        // The status is changed in the game's own copy of the data and the message makes the open
        // wallet redraw. No server is involved, so a single step is enough.
        CommonGlobal::Instance().InfoData().gifts->front().status = status;
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::Info_Updated);
        game.Step();
        EXPECT_EQ(game.Text("GiftWalletUI/list_giftWalletList/0/text_status"), text) << status;
    }
}

TEST_F(Redeem, CashGoesOutInTheLocalCurrency) {
    options.rules.currencySymbol = "R$";
    // Balances stay in dollars and only the display is converted: the $5 amount reads 5 * 1.5 =
    // R$7.50, and the $1 left of 6 reads 1.50.
    options.rules.usdRate = 1.5;
    drive::Driver& game = OpenWindow(0, 6);
    game.Tap("RedeemUI/btn_cashToggle");
    EXPECT_THAT(game.Text(std::string(kFirstAmount) + "/text_Paypal"), HasSubstr("]R$7.50["));
    game.Tap(kFirstAmount);
    ConfirmAndSignIn();
    EXPECT_THAT(game.Text(kResult), HasSubstr("The paypal card will reach"));
    game.Tap("RedeemLoginUI/btn_close");
    EXPECT_EQ(OnServer(sandbox::kCash), 1);
    EXPECT_EQ(game.Text("RedeemUI/com_payPalRedeem/text_cash"), "1.50");

    // One dollar is left for a $5 amount. The player is signed in by now, so the press goes
    // directly to the balance check.
    game.Tap(kFirstAmount);
    Enter();
    game.Tap(kRedeem);
    EXPECT_THAT(tips, Contains("NOT ENOUGH CASH"));
    game.Tap("RedeemLoginUI/btn_close");
    game.Tap("RedeemUI/btn_giftWallet");
    game.Run(1);
    ASSERT_EQ(Count(kRecords), 1);
    // The record drops the trailing zero that the list shows: 7.5 here, 7.50 there.
    EXPECT_EQ(game.Text("GiftWalletUI/list_giftWalletList/0/text_gift"), "cash redeemR$7.5");
}

TEST_F(Redeem, DiamondsBecomeCash) {
    // One conversion takes 2000 diamonds and gives $1. The 500 left cannot pay for a second, which
    // ends in a tip without a request.
    drive::Driver& game = OpenWindow(2500);
    game.Tap("RedeemUI/btn_redeemToggle");
    game.Tap(kConvert);
    game.Run(1);
    EXPECT_EQ(game.Text("RedeemUI/com_cashRedeem/text_diamond"), "500");
    EXPECT_EQ(game.Text("RedeemUI/com_cashRedeem/text_cash"), "1.00");
    game.Tap(kConvert);
    EXPECT_THAT(tips, ElementsAre("NOT ENOUGH DIAMONDS"));
    EXPECT_EQ(Requests("C2S_credit2USD"), 1);
}

TEST_F(Redeem, ABadAddressOrBalanceGetsItsTipAndSendsNothing) {
    // One diamond short of the first card, so that the last case passes the address checks and
    // fails on the balance.
    drive::Driver& game = OpenWindow(9999);
    game.Tap(kFirstCard);
    // Very long and without an @. The form check has to refuse it like any short bad address.
    const std::string endless(20000, 'a');
    // The rows follow the order of the checks: blank, form, equality, balance. A blank second
    // field is reported as blank, not as unequal, and a capital letter alone makes two addresses
    // differ.
    const struct {
        std::string email, retyped, tip;
    } cases[] = {
        {kAddress, "", "EMAIL IS BLANK"},
        {"robin", "robin", "EMAIL NOT RIGHT"},
        {endless, endless, "EMAIL NOT RIGHT"},
        {kAddress, "robin", "EMAIL NOT EQUAL"},
        {kAddress, "Robin@tarvok.example", "EMAIL NOT EQUAL"},
        {kAddress, kAddress, "NOT ENOUGH DIAMONDS"},
    };
    for (const auto& each : cases) {
        // Leaves the tip of this row alone in the list.
        tips.clear();
        Enter(each.email, each.retyped);
        game.Tap(kRedeem);
        EXPECT_THAT(tips, ElementsAre(each.tip));
    }
    EXPECT_EQ(Requests("C2S_redeem"), 0);
}

TEST_F(Redeem, ASignInRedeemsOnlyFromItsPageAndOnlyIfTheChecksStillPass) {
    drive::Driver& game = OpenWindow(30000);
    // Reports a finished sign-in without going through one, and returns the total of redeem
    // requests so far.
    const auto signInAndCount = [&](MsgId message) {
        CtrlDispatcher::Instance().Dispatch(message);
        game.Run(1);
        return Requests("C2S_redeem");
    };
    game.Tap(kFirstCard);
    Enter();
    // The fields are filled in, but the redeem button has not been pressed, so there is no sign-in
    // page for the message to belong to.
    EXPECT_EQ(signInAndCount(CtrlMsg::BindLoginTokenFinish), 0);

    game.Tap(kRedeem);
    // Changed after the press had passed the checks, which shows that they run again when the
    // sign-in ends.
    game.Get("RedeemLoginUI/textp_email").SetText("mara@tarvok.example");
    EXPECT_EQ(signInAndCount(CtrlMsg::BindLoginTokenFinish), 0);
    EXPECT_THAT(tips, ElementsAre("EMAIL NOT EQUAL"));

    game.Get("RedeemLoginUI/textp_email").SetText(kAddress);
    // The refused attempt left the page waiting, so another sign-in goes through without a new
    // press. The message after it finds the page gone and the count stays at 1.
    EXPECT_EQ(signInAndCount(CtrlMsg::BindMobileFinish), 1);
    EXPECT_EQ(signInAndCount(CtrlMsg::BindLoginTokenFinish), 1);
}

TEST_F(Redeem, ADoubleTapDeductsOnce) {
    drive::Driver& game = OpenWindow(40000);
    game.Tap(kFirstCard);
    // The first purchase gets the sign-in done, so that each of the two later taps could send a
    // request by itself.
    ConfirmAndSignIn();
    game.Tap("RedeemLoginUI/btn_close");

    game.Tap(kFirstCard);
    Enter();
    game.Run(1);
    const Vec2 centre{360, 990};  // Of the redeem button.
    // TapAt presses a point whatever is there, and no time is run between the two taps, so the
    // second comes before the answer to the first.
    game.TapAt(centre);
    game.TapAt(centre);
    game.Run(1);
    // The balance would have paid for a third card, so 20000 rather than 10000 proves that one tap
    // was ignored.
    EXPECT_EQ(OnServer(sandbox::kDiamonds), 40000 - 2 * 10000);
}

TEST_F(Redeem, EachKindOfRequestWaitsForItsAnswer) {
    drive::Driver& game = OpenWindow(40000, 20);
    // The first press goes to a silent server and stays unanswered. The second comes 0.2 seconds
    // later, when the server answers again, and would deduct if the game let it through. The rules
    // end up back at not silent.
    const auto pressTwiceUnanswered = [&](const char* button) {
        for (const bool isSilent : {true, false}) {
            game.Server().ChangeRules([isSilent](sandbox::Rules& rules) { rules.isSilent = isSilent; });
            game.Tap(button);
            game.Run(0.2);
        }
    };
    game.Tap(kFirstCard);
    ConfirmAndSignIn();
    game.Tap("RedeemLoginUI/btn_close");

    for (const char* card : {kFirstCard, kFirstAmount}) {
        game.Tap(card);
        Enter();
        pressTwiceUnanswered(kRedeem);
        game.Tap("RedeemLoginUI/btn_close");
        game.Tap("RedeemUI/btn_cashToggle");
    }
    game.Tap("RedeemUI/btn_redeemToggle");
    pressTwiceUnanswered(kConvert);
    // Only the signed-in purchase at the top was paid. A second press let through would show as
    // 20000 diamonds for the card, 15 in cash for the payout, or 28000 diamonds and 21 in cash for
    // the conversion.
    EXPECT_EQ(OnServer(sandbox::kDiamonds), 30000);
    EXPECT_EQ(OnServer(sandbox::kCash), 20);
}

TEST_F(Redeem, ARequestLostWithTheConnectionIsSentAgainOnlyByThePlayer) {
    drive::Driver& game = OpenWindow(30000);
    game.Tap(kFirstCard);
    ConfirmAndSignIn();
    game.Tap("RedeemLoginUI/btn_close");
    game.Tap(kFirstCard);
    Enter();

    // Silence comes before the press, so the request is lost for certain and not merely its
    // answer.
    game.Server().ChangeRules([](sandbox::Rules& rules) { rules.isSilent = true; });
    game.Tap(kRedeem);
    game.Run(0.5);
    game.Server().DropConnections();
    game.Server().ChangeRules([](sandbox::Rules& rules) { rules.isSilent = false; });
    // A balance the game could not work out by itself: seeing 15000 below proves that it was
    // fetched after the login.
    game.Server().SetBalance(drive::Driver::kPlayer, sandbox::kDiamonds, 15000);
    game.Run(1);
    // The retry button is pressed only if it is offered, since the game may have reconnected by
    // then.
    if (game.CanTap("ReconnectUI/com_btnStatus/btn_retry")) game.Tap("ReconnectUI/com_btnStatus/btn_retry");
    game.WaitUntil("the login", [] { return WSNetMgr::Instance().state == WSNetState::LoginSuccess; });
    // Long enough for an automatic repeat to show up. The one request counted is the purchase
    // before the loss.
    game.Run(12);
    EXPECT_EQ(Requests("C2S_redeem"), 1);
    EXPECT_EQ(game.Text("RedeemUI/com_giftRedeem/text_diamond"), "15000");

    // The page kept its fields, so one press is enough: 15000 - 10000 = 5000, and a second record.
    game.Tap(kRedeem);
    game.Tap("RedeemLoginUI/btn_close");
    game.Tap("RedeemUI/btn_giftWallet");
    game.Run(1);
    EXPECT_EQ(OnServer(sandbox::kDiamonds), 5000);
    EXPECT_EQ(Count(kRecords), 2);
}

TEST_F(Redeem, ARefusalIsShownAsTheResult) {
    drive::Driver& game = OpenWindow(10000);
    game.Tap(kFirstCard);
    game.ExpectError("Function not open");
    // Switched off after the card was opened, because the window itself would not open without the
    // switch. The refusal therefore comes from the server.
    game.Server().ChangeRules([](sandbox::Rules& rules) { rules.giftsSwitch = false; });
    ConfirmAndSignIn();
    EXPECT_EQ(game.Text(kResult), "Function not open");
    EXPECT_EQ(OnServer(sandbox::kDiamonds), 10000);
}

TEST_F(Redeem, TheCashTaskPaysOnceAfterItsTimeAndAFriend) {
    constexpr const char* kVideo = "PayPalTrialUI/btn_watchAdCooling";
    // Both this flag and the rule are set before the start.
    CommonUIConfig::PayPalTrialUI = true;
    options.rules.cashTask = true;
    // Coarse frames keep the long waits between the videos cheap.
    options.frameSeconds = 0.1;
    drive::Driver& game = OpenWindow(0, 1);
    game.Tap("RedeemUI/btn_close");
    const auto openTask = [] { UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::PayPalTrialUI_Open); };
    const auto isVideoOffered = [&] { return game.Get<platform::ui::Button>(kVideo).IsEnabled(); };
    openTask();
    game.Tap("PayPalTrialUI/btn_friendList");
    EXPECT_THAT(tips, ElementsAre("You haven't invited friends yet."));
    EXPECT_EQ(game.Text("PayPalTrialUI/btn_watchAdCooling/text_buttonReduce"), "-0.5H Time");

    // A video takes off half an hour and the clock runs on meanwhile, so the hour reads 01 after
    // the first, 00 after the next two and 000 once the time is used up.
    for (const char* hoursLeft : {"01", "00", "00", "000"}) {
        game.WaitUntil("the next video", isVideoOffered, 65);
        game.Tap(kVideo);
        game.WatchAd();
        game.Run(2);
        // After a video the button is either out of reach or disabled; the last one may remove it
        // altogether. CanTap is asked first for that reason.
        EXPECT_FALSE(game.CanTap(kVideo) && isVideoOffered());
        EXPECT_EQ(game.Text("PayPalTrialUI/text_hour"), hoursLeft);
    }
    // The waiting time is fulfilled, yet the payout stays hidden until a friend has joined.
    EXPECT_EQ(game.Text("PayPalTrialUI/text_requireCoolingTime"), "( 1/1 )");
    EXPECT_FALSE(game.IsShown("PayPalTrialUI/btn_get"));

    InviteMara();
    openTask();
    game.Run(1);
    game.Tap("PayPalTrialUI/btn_friendList");
    game.Tap("PayPalTrialFriendsUI/list_friends/0/btn_Inviting");
    EXPECT_EQ(game.Text("PayPalTrialFriendsUI/list_friends/0/text_userName"), "Mara");
    EXPECT_THAT(tips, Contains("Wake Up Success"));
    game.Tap("PayPalTrialFriendsUI/btn_close");

    game.Tap("PayPalTrialUI/btn_get");
    // The task adds its own payout at the top of the list, at index 0. Once redeemed it is gone,
    // and 5 entries remain.
    EXPECT_EQ(Count("RedeemUI/com_payPalRedeem/list_payPalRedeem"), 6);
    game.Tap(kFirstAmount);
    ConfirmAndSignIn();
    EXPECT_THAT(game.Text(kResult), HasSubstr("Congratulations!"));
    EXPECT_EQ(Count("RedeemUI/com_payPalRedeem/list_payPalRedeem"), 5);
}

TEST_F(Redeem, TheCashTaskCountsTheFriendsOfAnEarlierRun) {
    CommonUIConfig::PayPalTrialUI = true;
    options.rules.cashTask = true;
    // The friend joins in a run that has ended before the next Start(), so the count of 1 must
    // come from what outlived that run.
    EarlierRun([this] {
        Start();
        InviteMara();
    });
    drive::Driver& game = Start();
    game.Run(1);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::PayPalTrialUI_Open);
    game.Run(1);
    EXPECT_EQ(game.Text("PayPalTrialUI/text_requireFriendsCount"), "( 1/1 )");
}

}  // namespace
}  // namespace tarvok
