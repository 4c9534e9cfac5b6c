/*
 * Buys, equips and throws knives in the shop, and earns diamonds there by video. A purchase takes
 * the price at once and spins a roulette, and tests compare pictures on the screen with the saved
 * choice once it has stopped. Each test sets its starting diamonds and preferences in options
 * before Start. Closing the shop by message stands in for the home button where that cannot be
 * tapped.
 */
#include "framework/core/module/module_mgr.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/config/common_vo_static.h"
#include "game/gameplay/board/on_board_knife.h"
#include "game/gameplay/board/spin_board_system.h"
#include "game/gameplay/game_ctrl.h"
#include "game/lobby/knife_shop/select_knife_model.h"
#include "game/services/preferences/preferences_mgr.h"
#include "platform/ui/widgets.h"
#include "sandbox/server/account/currency.h"
#include "tests/support/journey.h"
#include "tools/drive/play.h"

namespace tarvok {
namespace {

using testing::ElementsAre;

constexpr int kFirstKnife = 20001;
// Run after a purchase to let the roulette come to rest before its result is read.
constexpr double kRouletteSeconds = 6;

PreferencesMgr& Prefs() { return PreferencesMgr::Instance(); }
std::string Shop(std::string_view path) { return Format("SelectKnifeUI/com_content/{0}", path); }
// Pages hold nine knives each, numbered on from the first: 20014 is 13 after it, so it is cell 4
// of page 1, both counted from 0.
std::string Cell(int id) {
    return Shop(Format("list_skin/{0}/list_knife/{1}", (id - kFirstKnife) / 9, (id - kFirstKnife) % 9));
}

class KnifeShop : public test::Journey {
protected:
    void Enter() {
        Game().Tap("MainUI/btn_play");
        Game().Wait("SelectKnifeUI");
    }
    void CloseByMessage() { UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::SelectKnifeUI_Close); }
    auto LargeKnife() { return Game().Get<platform::ui::Loader>(Shop("com_knife/icon")).GetSprite(); }
    auto KnifeIn(int id) { return Game().Get<platform::ui::Loader>(Cell(id) + "/gld_knife").GetSprite(); }

    // Starts the level from the lobby and sticks one knife; gives the picture of that knife in the board.
    auto ThrowKnife() {
        Game().Tap("MainUI/gh_gameStart");
        Game().WaitClosed("MainUI");
        drive::StickKnife(Game());
        // A knife that sticks is added at the end of the board's list, so the last one is the one
        // just thrown.
        const auto& stuck = GameCtrl::Instance().spinBoardSystem->Board().OnBoardKnifes().back();
        return stuck->sceneObject->Child("KnifeSprite").GetComponent<platform::SpriteRenderer>().sprite;
    }

    std::vector<int> LitKnives() {
        std::vector<int> lit;
        // Goes through every knife in the table, not just the expected one, so that a second lit
        // cell would be caught.
        for (const auto& row : GetModel<SelectKnifeModel>().vOList) {
            auto& cell = Game().Get<platform::ui::Panel>(Cell(row->id));
            if (cell.GetController("cont_select").SelectedIndex() == 1) lit.push_back(row->id);
        }
        return lit;
    }
};

TEST_F(KnifeShop, AnUnlockedKnifeIsPaidForEquippedThrownAndKept) {
    // Enough for one knife at 250, with 50 left to be found after the restart.
    options.rules.newPlayer.diamonds = 300;
    // The purchase happens in a first run of the game; the run after it has to find the same knife
    // and balance from what was kept.
    EarlierRun([this] {
        Start();
        Enter();
        EXPECT_EQ(Game().Text(Shop("btn_unlock/text_number")), "250");
        Game().Tap(Shop("btn_unlock"));
        Game().Run(1);
        EXPECT_FALSE(Game().CanTap(Shop("btn_home")));
        EXPECT_EQ(LargeKnife(), KnifeIn(kFirstKnife)) << "the prize is a secret until the roulette stops";

        Game().Run(kRouletteSeconds);
        const int won = Prefs().SelectKnifeID();
        EXPECT_THAT(LitKnives(), ElementsAre(won));
        EXPECT_EQ(LargeKnife(), KnifeIn(won));
        // The won knife comes last, so it is the one equipped when the level starts.
        for (const int id : {kFirstKnife, won}) {
            Game().Tap(Cell(id));
            EXPECT_THAT(LitKnives(), ElementsAre(id));
            EXPECT_EQ(LargeKnife(), KnifeIn(id));
        }
        // Kept now, because the shop's cells are gone once it closes.
        const auto wonPicture = KnifeIn(won);
        EXPECT_NE(wonPicture, KnifeIn(kFirstKnife));
        Game().Tap(Shop("btn_home"));
        Game().WaitClosed("SelectKnifeUI");
        EXPECT_EQ(ThrowKnife(), wonPicture);
    });

    StartPastRaffle();
    Enter();
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_THAT(Prefs().UnlockKnifeRecord(), ElementsAre(kFirstKnife, Prefs().SelectKnifeID()));
    EXPECT_EQ(*Prefs().UnLockKnifeDic().Find(1), 2);
    EXPECT_EQ(Game().Text(Shop("text_knifnumber")), "2/18");
    // The price rises with the first purchase, from 250 to 400.
    EXPECT_EQ(Game().Text(Shop("btn_unlock/text_number")), "400");
}

TEST_F(KnifeShop, TooFewDiamondsOrALockedKnifeChangeNothing) {
    // One diamond short of the first price.
    options.rules.newPlayer.diamonds = 249;
    Start();
    Enter();
    Game().Tap(Cell(20005));
    Game().Tap(Shop("btn_unlock"));
    EXPECT_THAT(Game().Tree(), testing::HasSubstr("NOT ENOUGH DIAMONDS"));
    Game().Run(1);
    EXPECT_EQ(Diamonds(), 249);
    EXPECT_EQ(Prefs().UnLockKnifeTimes(), 1);
    EXPECT_THAT(LitKnives(), ElementsAre(kFirstKnife));
}

TEST_F(KnifeShop, TheLastKnifeOfAPageSellsOutThatPageAlone) {
    options.rules.newPlayer.diamonds = 3000;
    // The second page runs from 20010 to 20018 and lacks only 20014, so the roulette has one
    // possible result. The first page has just its first knife.
    options.rules.newPlayer.preferences = Json::Parse(R"({"selectKnifeID": 20010, "unLockKnifeTimes": 14,
        "unlockKnifeRecord": [20001, 20010, 20011, 20012, 20013, 20015, 20016, 20017, 20018]})");
    Start();
    Enter();
    Game().Tap(Shop("btn_unlock"));
    Game().Run(kRouletteSeconds);
    EXPECT_THAT(LitKnives(), ElementsAre(20014));
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Game().Text(Shop("btn_unlock/text_number")), "Fully unlock");
    EXPECT_FALSE(Game().Get(Shop("btn_unlock")).IsEnabled());

    // Dragging to the right goes back to the first page, which still has knives to sell.
    const Vec2 middle = Game().Get(Shop("list_skin")).GlobalCenter();
    Game().Drag(middle - Vec2(200, 0), middle + Vec2(200, 0));
    Game().Run(1);
    EXPECT_TRUE(Game().IsShown(Shop("com_skinTitle/title")));
    EXPECT_EQ(Game().Text(Shop("btn_unlock/text_number")), "3000");
    EXPECT_TRUE(Game().Get(Shop("btn_unlock")).IsEnabled());
}

TEST_F(KnifeShop, ClosingDuringTheRouletteKeepsTheKnifeAndLeavesTheShopWorking) {
    // Exactly the price, so the knife found after reopening can only come from the purchase that
    // was cut short.
    options.rules.newPlayer.diamonds = 250;
    Start();
    Enter();
    Game().Tap(Shop("btn_unlock"));
    Game().Run(1);
    CloseByMessage();
    Game().Run(kRouletteSeconds);
    Enter();
    EXPECT_NE(LargeKnife(), KnifeIn(kFirstKnife));
    Game().Tap(Cell(kFirstKnife));
    EXPECT_EQ(LargeKnife(), KnifeIn(kFirstKnife));
}

TEST_F(KnifeShop, VideosPayTheOfferThenCoolDownAndTheLastWaitsForMidnight) {
    Start();
    // Two videos use up the day: the first is followed by the short wait, the second by the long
    // one.
    CommonVOStatic::ChooseKnifeAdMax = 2;
    Enter();
    // Read before the first video; both videos are expected to pay this same amount.
    const int offer = std::stoi(Game().Text(Shop("btn_ad/text_number")));
    Game().Tap(Shop("btn_ad"));
    Game().CloseAdEarly();
    EXPECT_EQ(Prefs().SelectKnifeUITodayWatchAdCount(), 0);

    Game().Run(3);
    Game().Tap(Shop("btn_ad"));
    Game().WatchAd();
    EXPECT_FALSE(Game().Get(Shop("btn_ad")).IsEnabled());
    Game().Run(CommonVOStatic::adTime + 2);
    EXPECT_EQ(Diamonds(), offer);

    // The shop closes behind this one.
    Game().Tap(Shop("btn_ad"));
    // The shop goes while the video is still playing, and the reward has to arrive without it.
    CloseByMessage();
    Game().WatchAd();
    Game().Run(3);
    EXPECT_EQ(Diamonds(), 2 * offer);
    EXPECT_EQ(Prefs().PaypalActivity_SelectKnifeUIGetDiamond(), 2 * offer);
    const DateTime next = DateTimeMgr::Instance().GetDateTime(Prefs().SelectKnifeUIWatchAdTimeStamp());
    // The day's last video moves the next one to the coming midnight, not by the short wait.
    EXPECT_EQ(next, DateTime::Now().Date().AddDays(1));
    Enter();
    EXPECT_TRUE(Game().IsShown(Shop("btn_ad/text_downTime")));
}

}  // namespace
}  // namespace tarvok
