/*
 * Plays the bonus round of nine chests, opened with keys, and checks that the server pays exactly
 * what the opened chests showed. The fixture enters with three keys, adds up the prizes it reads
 * from the screen and counts how often the round hands control back. Other tests skip the screen
 * and deal sets straight from the model, to check where big chests fall and how cash is limited.
 * Changes to today's row have to come before the set is dealt.
 */
#include <set>

#include "framework/core/module/module_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/cash/daily_output/daily_output_ctrl.h"
#include "game/lobby/chest/key_chest_model.h"
#include "game/services/preferences/preferences_mgr.h"
#include "sandbox/server/account/currency.h"
#include "tests/support/journey.h"
#include "tests/support/tables.h"

namespace tarvok {
namespace {

PreferencesMgr& Prefs() { return PreferencesMgr::Instance(); }
KeyChestModel& Chests() { return GetModel<KeyChestModel>(); }
// Puts in today's row of rewards as `change` leaves it.
template <class Change>
void ChangeToday(Change change) {
    test::ChangeRow<DailyRewardsVOModel>(1, change);
}
std::string Chest(int index) { return Format("KeyChestUI/btn_smallchest{0}", index); }

class KeyChest : public test::Journey {
protected:
    // The listener goes in before the screen opens, so no hand-back is missed. It refers to this
    // fixture and counts in handedBack.
    void EnterWithThreeKeys() {
        CtrlDispatcher::Instance().AddListener(CtrlMsg::Play_NextBalanceStage,
                                               platform::BindUnowned([this](const Payload&) { ++handedBack; }));
        Prefs().SetKeyCount(3);
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ChestUI_Open);
        Game().Tap("ChestUI/btn_chestgo");
        Game().Wait("KeyChestUI");
        Game().Run(1);
    }

    void OpenChests(std::initializer_list<int> indices) {
        for (const int index : indices) {
            Game().Tap(Chest(index));
            Game().Tap("KeyChestUI/com_chestAni/btn_skip");
            // The kind of prize is told by its text: "0.51" has a point and is added to the cash,
            // "20" has none and is added to the diamonds.
            const std::string& prize = Game().Text(Chest(index) + "/text_reward");
            (prize.find('.') == std::string::npos ? shownDiamonds : shownCash) += std::stod(prize);
        }
    }

    void ExpectPaidWhatWasOpened() {
        Game().WaitClosed("KeyChestUI");
        // The whole balance is compared, not its growth, so the player has to start with neither
        // currency. Cash is allowed a small difference because it is summed from rounded decimals.
        EXPECT_EQ(Game().Server().Balance(drive::Driver::kPlayer, sandbox::kDiamonds), shownDiamonds);
        EXPECT_NEAR(Game().Server().Balance(drive::Driver::kPlayer, sandbox::kCash), shownCash, 0.001);
        EXPECT_EQ(handedBack, 1);
    }

    // The draw numbers at which big chests came out, over one whole set.
    std::vector<int> BigDraws() {
        // Each drawn chest is marked as claimed, so that the draws go through the whole set.
        // Disposing of it afterwards lets the next call deal a fresh one.
        std::vector<int> big;
        Chests().InitChestBoxRewardInfo();
        for (int draw = 1; draw <= KeyChestModel::kChestCount; ++draw) {
            ChectBoxReward& chest = *Chests().GetChectBoxReward();
            chest.isClaim = true;
            if (chest.IsBig()) big.push_back(draw);
        }
        Chests().DisposeChestBoxRewardsInfo();
        return big;
    }

    int handedBack = 0;
    double shownDiamonds = 0;
    double shownCash = 0;
};

TEST_F(KeyChest, VideosBringKeysUntilAllNineArePaid) {
    Start();
    ChangeToday([](DailyRewardsVO& today) { today.chestTypeProbability[0] = 0; });  // The big chest holds cash.
    EnterWithThreeKeys();
    // The keys leave the preferences on entering, before any chest is opened.
    EXPECT_EQ(Prefs().KeyCount(), 0);
    OpenChests({4, 0, 8});

    Game().Tap("KeyChestUI/btn_getKey");
    Game().WatchAd();
    Game().Run(3);
    // Three seconds give the button time to appear, but it stays hidden while there are keys to
    // use.
    EXPECT_FALSE(Game().IsShown("KeyChestUI/btn_noThanks"));
    OpenChests({1, 2, 3});

    // The keys are used up again, so this tap opens no chest but the tip that offers a video for
    // more.
    Game().Tap(Chest(5));
    Game().Tap("ChestTipsUI/com_content/btn_getKey");
    Game().WatchAd();
    OpenChests({5, 6, 7});
    Game().Tap("KeyChestUI/btn_next");

    ExpectPaidWhatWasOpened();
    EXPECT_GT(shownCash, 0);
    EXPECT_EQ(Prefs().PaypalActivity_OpenTreasureChestTimes(), 9);
}

TEST_F(KeyChest, DecliningShowsTheRestUnpaidAndEndsEvenWithMoreBigChestsThanTheWindowLetsOut) {
    Start();
    ChangeToday([](DailyRewardsVO& today) {
        today.chestTypeNum = {4, 5};
        today.chestTypeProbability[0] = 0.5f;
    });
    // The window is the second draw alone, so it cannot let out all of the big chests that the row
    // above asks for.
    test::ChangeRow<NinthBoxVOModel>(1, [](NinthBoxVO& box) { box.frequency = {2, 2}; });
    EnterWithThreeKeys();
    OpenChests({0, 1, 2});

    Game().Tap(Chest(3));
    Game().Tap("ChestTipsUI/com_content/com_frame/btn_close");
    Game().WaitClosed("ChestTipsUI");
    Game().Run(2);
    Game().Tap("KeyChestUI/btn_noThanks");
    // The second tap comes while the rest are being shown; the event is still counted once.
    Game().Tap("KeyChestUI/btn_noThanks");
    EXPECT_FALSE(Game().CanTap(Chest(8)));

    ExpectPaidWhatWasOpened();
    EXPECT_EQ(std::ranges::count(Game().Sdk().Events(), "chest_nothanks_click"), 1);
}

TEST_F(KeyChest, ClosingInTheMiddleOfAnOpeningIsClean) {
    Start();
    EnterWithThreeKeys();
    Game().Tap(Chest(0));
    Game().Run(0.5);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::KeyChestUI_Close);
    // Long enough for whatever the opening had still planned to come due after the close. Control
    // is handed back once, and the set is gone.
    Game().Run(4);
    EXPECT_EQ(handedBack, 1);
    EXPECT_EQ(Chests().GetChectBoxReward(), nullptr);
}

TEST_F(KeyChest, TheBigChestComesAnywhereInTheWindowForThePlayersAge) {
    Start();
    // Days 59 and 60 lie on either side of a change of window. A hundred sets for each age make it
    // very unlikely that a draw inside the window is never seen; at(0) throws if a set has no big
    // chest.
    const std::pair<int, std::set<int>> cases[] = {{59, {2, 3, 4, 5, 6}}, {60, {4, 5, 6, 7}}, {4000, {7, 8, 9}}};
    for (const auto& [day, window] : cases) {
        CommonGlobal::Instance().LoginData().login_days = day;
        std::set<int> seen;
        for (int set = 0; set < 100; ++set) seen.insert(BigDraws().at(0));
        EXPECT_EQ(seen, window) << "day " << day;
    }
}

TEST_F(KeyChest, CashIsCutToWhatIsLeftOfTheDaysBudget) {
    Start();
    ChangeToday([](DailyRewardsVO& today) {
        today.chestTypeProbability[0] = 0;
        today.bigCashSection = {0.5f, 300};
    });
    // Deals a new set for each budget and gives a copy of its first chest, the big one, so the
    // result outlives the next disposal.
    const auto bigChestWith = [](float cashLeft) {
        ChangeToday([&](DailyRewardsVO& today) { today.chestCashMax = cashLeft; });
        Chests().DisposeChestBoxRewardsInfo();
        Chests().InitChestBoxRewardInfo();
        return *Chests().chectBoxRewards[0];
    };
    // 0.519 is cut down to 0.51, not rounded to 0.52, so the budget is never passed. The 0.4 below
    // is less than the smallest cash prize of 0.5, so the chest holds something else.
    EXPECT_FLOAT_EQ(bigChestWith(0.519f).rewardNumber, 0.51f);
    EXPECT_FALSE(bigChestWith(0.4f).IsCash());
    Game().Server().ChangeRules([](sandbox::Rules& rules) { rules.giftsSwitch = false; });
    // Gives the changed rule time to reach the game. A budget of 2 would be enough for cash, so
    // only the switch can rule it out.
    Game().Run(1);
    EXPECT_FALSE(bigChestWith(2).IsCash());
}

}  // namespace
}  // namespace tarvok
