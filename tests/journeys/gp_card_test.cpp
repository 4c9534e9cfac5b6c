/*
 * Drives the gift-card popup, the exchange screen and the four-step card task through the running
 * game, and compares what the screens show with what the two card models hold. A card is offered
 * either by a dispatched message or by a step of the task whose level has been reached; both ways
 * end in the same popup, where a whole video has to be watched. Tests call Start before they touch
 * a model or a screen, and change options before Start.
 */
#include "framework/core/module/module_mgr.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/cash/gp_card/gp_card_exchange_model.h"
#include "game/cash/gp_card/gp_card_task_model.h"
#include "game/config/common_vo_static.h"
#include "game/config/tables/cash_tables.h"
#include "game/services/preferences/preferences_mgr.h"
#include "platform/ui/widgets.h"
#include "tests/support/journey.h"

namespace tarvok {
namespace {

constexpr const char* kPopup = "GPCardCongratulationUI";

GPCardExchangeModel& Cards() { return GetModel<GPCardExchangeModel>(); }
GPCardTaskModel& Task() { return GetModel<GPCardTaskModel>(); }
std::string TaskCard(int step) { return Format("GPCardTaskUI/list_gpCardReward/{0}", step); }

class GPCard : public test::Journey {
protected:
    // The popup is looked for straight after the dispatch, with no frames run between, so true
    // means that the message itself opened it. A popup left open from before would also give true,
    // so each offer has to be claimed or declined before the next.
    bool OfferLevelCard() {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::GPCardCongratulationUI_Open,
                                              Payload::Share(GPCardCongratulationInfo()));
        return Game().IsOpen(kPopup);
    }

    void Claim() {
        Game().Tap("GPCardCongratulationUI/btn_googleClaim");
        Game().WatchAd();
        Game().WaitClosed(kPopup);
    }

    // Gives the value that the card showed.
    float FinishStep(int step) {
        // Puts the player at exactly the level that the current step asks for, so steps have to be
        // finished in order.
        PreferencesMgr::Instance().SetLevel(Task().needLevel());
        // Read before the tap, because the claim moves the task on. std::stof throws on text that
        // does not begin with a number, so this label has to show a bare figure, unlike the
        // popup's "$ 2.00".
        const float value = std::stof(Game().Text(TaskCard(step) + "/com_gpCard/text_cashNumber"));
        Game().Tap(TaskCard(step));
        Claim();
        return value;
    }

    int Banners() { return Game().Sdk().CountCalls("showBannerAdView"); }
};

TEST_F(GPCard, OnlyAWholeVideoClaimsACard) {
    drive::Driver& game = Start();
    ASSERT_TRUE(OfferLevelCard());
    game.Tap("GPCardCongratulationUI/btn_googleClaim");
    game.CloseAdEarly();
    EXPECT_EQ(Cards().TotalGooglePlayCard(), 0);
    game.Tap("GPCardCongratulationUI/btn_noThanks");

    ASSERT_TRUE(OfferLevelCard());
    EXPECT_EQ(game.Text("GPCardCongratulationUI/text_value"), "$ 2.00");
    Claim();
    EXPECT_EQ(Cards().GooglePlayCardID(), 2);

    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::GPCardExchangeUI_Open);
    game.Tap("GPCardExchangeUI/btn_exchange");
    EXPECT_EQ(game.Text("GPCardExchangeUI/com_googleNumber/text_value"), "$ 2.00");
    game.Tap("GPCardExchangeUI/com_googleNumber/btn_close");
    game.WaitClosed("GPCardExchangeUI");
}

TEST_F(GPCard, LevelCardsStopForTheDayAndBeforeTheLastRow) {
    Start();
    Cards().SetTodayAddGPCardCount(AppCommonVOStatic::gpCardRewardDailyMaxCount);
    EXPECT_FALSE(OfferLevelCard());

    CtrlDispatcher::Instance().Dispatch(CtrlMsg::ServerNewDays);
    // With N rows the ID starts at N - 1: one card is still offered, and after its claim the next
    // offer is refused.
    Cards().SetGooglePlayCardID(GPCardVOModel::Instance().GetCount() - 1);
    ASSERT_TRUE(OfferLevelCard());
    Claim();
    EXPECT_FALSE(OfferLevelCard());
}

TEST_F(GPCard, ARoundOfTheTaskPaysItsFourCardsAndThenCoolsDown) {
    drive::Driver& game = Start();
    Cards().SetTodayAddGPCardCount(AppCommonVOStatic::gpCardRewardDailyMaxCount);  // No limit for task cards.
    PreferencesMgr::Instance().SetLevel(2);
    EXPECT_EQ(game.Text("GPCardTaskUI/text_gpcLevel1"), "Level 3");
    EXPECT_EQ(game.Get<platform::ui::ProgressBar>("GPCardTaskUI/pb_bar1").Value(), 50);
    EXPECT_FALSE(game.CanTap(TaskCard(0)));

    float shown = 0;
    for (int step = 0; step < GPCardTaskModel::kStepCount; ++step) shown += FinishStep(step);
    EXPECT_FLOAT_EQ(Cards().TotalGooglePlayCard(), shown);
    // Four task cards were claimed and the ID is still 1, whereas one level card takes it to 2:
    // the task has its own progress.
    EXPECT_EQ(Cards().GooglePlayCardID(), 1);
    EXPECT_EQ(Task().GPTaskID(), 2);
    game.Run(2);
    // Two seconds into a wait of four hours. Only hours and minutes are compared, so the exact
    // second does not matter.
    EXPECT_THAT(game.Text("GPCardTaskUI/text_countDown"), testing::StartsWith("03:59:"));
    EXPECT_FALSE(game.IsShown("GPCardTaskUI/text_gpcLevel1"));

    // Moves the end of the wait to one second from now, so that the three seconds run next go past
    // it.
    Task().SetCDTimeStamp(static_cast<int>(DateTimeMgr::Instance().GetServerCurrTimestamp()) + 1);
    game.Run(3);
    EXPECT_FALSE(game.IsShown("GPCardTaskUI/text_countDown"));
    EXPECT_TRUE(game.IsShown("GPCardTaskUI/text_gpcLevel1"));
}

TEST_F(GPCard, TheLastClaimEndsTheTaskAndItsCountdown) {
    drive::Driver& game = Start();
    Task().SetGPTaskID(GPCardTaskVOModel::Instance().GetCount());
    Task().SetCurrentProgressIndex(3);
    // The wait is still running, ten minutes from its end, when the last step of the last row is
    // claimed.
    Task().SetCDTimeStamp(static_cast<int>(DateTimeMgr::Instance().GetServerCurrTimestamp()) + 600);
    FinishStep(3);
    Task().SetCDTimeStamp(0);  // A countdown that still ran would now look for a row that is not there.
    game.Run(3);
    EXPECT_FALSE(game.IsOpen("GPCardTaskUI"));
    EXPECT_EQ(Task().CurrentProgressIndex(), 0);
    EXPECT_EQ(Banners(), 1);
}

TEST_F(GPCard, WithoutGiftsABannerTakesTheTasksPlace) {
    options.rules.giftsSwitch = false;
    Start().Run(2);
    EXPECT_FALSE(Game().IsOpen("GPCardTaskUI"));
    EXPECT_FALSE(OfferLevelCard());
    EXPECT_EQ(Banners(), 1);
}

}  // namespace
}  // namespace tarvok
