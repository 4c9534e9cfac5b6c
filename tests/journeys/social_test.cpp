/*
 * Plays the features between players and the daily ones: invitations with their commission,
 * check-ins, daily tasks and the ticker of broadcast lines. Where a second player is needed, a
 * scripted client talks to the same sandbox server, and its messages change what the game shows.
 * Days pass by shifting the wall clock between runs, with EarlierRun ending one run before the
 * next begins. The tests of the ticker, the check-in state and the task counters go past the
 * windows and work on the game's objects directly.
 */
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/module/module_mgr.h"
#include "framework/net/socket/ws_net_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/start/common_init_ctrl.h"
#include "game/config/tables/social_tables.h"
#include "game/services/preferences/preferences_mgr.h"
#include "game/social/broadcast/broadcast_ui.h"
#include "game/social/check_in/check_in_global.h"
#include "game/social/invite/invited_wake_up_global.h"
#include "game/social/tasks/task_achievement.h"
#include "platform/base/time.h"
#include "platform/ui/widgets/button.h"
#include "sandbox/server/hosts/scripted_player.h"
#include "tests/support/journey.h"
#include "tools/drive/play.h"

namespace tarvok {
namespace {

using drive::Driver;
using platform::WallClock;

// In seconds, as the clock's Shift takes it.
constexpr int64_t kDay = 24 * 60 * 60;
constexpr const char* kCheckIn = "CheckInUI/com_bottomStatus/btn_get";
// The day's tasks come first, and among them the finished ones.
constexpr const char* kTopTask = "TaskAchievenmentUI/list_taskTreeList/0/list_taskList/0/";

// As the game shows it.
double ShownDiamonds() { return CommonGlobal::Instance().Diamonds(); }

class Social : public test::Journey {
protected:
    // The menu button is tapped only when the wanted one is not in view, so this works with the
    // menu open or folded.
    void OpenFromMenu(std::string_view button) {
        const std::string path = Format("MainUI/com_setting/{0}", button);
        if (!Game().IsShown(path)) Game().Tap("MainUI/com_setting/btn_menu");
        Game().Tap(path);
    }

    // The field is emptied first, because a refused code is still in it when the next one is
    // entered.
    void EnterCode(const std::string& code) {
        Game().Get("ReferralCodeUI/textp_InputCode").SetText("");
        Game().Tap("ReferralCodeUI/textp_InputCode");
        Game().Type(code);
        Game().Tap("ReferralCodeUI/btn_inviteGo");
    }

    // Checks the amount on the congratulation window, takes it and waits until the window is gone.
    // Callers can read the balance right afterwards.
    void TakeReward(int diamonds) {
        Game().Wait("CommonCongratulationUI");
        EXPECT_EQ(Game().Text("CommonCongratulationUI/text_content"), Format("You've got {0} Diamonds", diamonds));
        Game().Tap("CommonCongratulationUI/btn_get");
        Game().WaitClosed("CommonCongratulationUI");
        Game().Run(1);
    }

    bool IsEnabled(const std::string& path) { return Game().Get<platform::ui::Button>(path).IsEnabled(); }
    std::string TopTask(const char* field) { return Game().Text(std::string(kTopTask) + field); }
};

TEST_F(Social, AFriendEntersTheCodeAndEarnsTheInviterACommission) {
    Driver& game = Start();
    sandbox::ScriptedPlayer inviter(game.Server(), "the inviter's phone");
    inviter.Login();
    // Ids are given out in order of login, so the inviter has to be the first to log in after the
    // player under test.
    constexpr sandbox::PlayerId kInviter = Driver::kPlayer + 1;
    OpenFromMenu("btn_invite");
    game.Tap("InviteUI/btn_beinvited");
    // Announced before the refusals, which come as errors from the server.
    game.ExpectError("S2C_invited");
    // An unknown code and the player's own one are refused alike: an error on the page and no
    // diamonds.
    for (const std::string& refused : {std::string("NOBODY"), game.Server().InviteCode(Driver::kPlayer)}) {
        EnterCode(refused);
        game.Run(1);
        EXPECT_TRUE(game.IsShown("ReferralCodeUI/text_err"));
        EXPECT_EQ(ShownDiamonds(), 0);
    }

    EnterCode(game.Server().InviteCode(kInviter));
    // Read from the game's settings, then compared with the window and the balance, so the test
    // holds when the amount is changed.
    const int welcome = static_cast<int>(InvitedWakeUpGlobal::Instance().BeInviteReward());
    TakeReward(welcome);
    EXPECT_EQ(ShownDiamonds(), welcome);
    EXPECT_EQ(game.Server().Balance(kInviter, sandbox::kCash), 0.5);
    EXPECT_FALSE(game.IsOpen("ReferralCodeUI"));
    // A player can be invited once, so the way to the code page closes after a success.
    EXPECT_FALSE(IsEnabled("InviteUI/btn_beinvited"));

    game.Tap("InviteUI/btn_close");
    game.Tap("MainUI/gh_gameStart");
    drive::PlayWin(game);
    game.Wait("WinUI");
    game.Tap("WinUI/btn_rewardAd");
    game.WatchAd();
    game.Run(5);
    // The welcome gift is left out, since the commission is paid on what the friend earns by
    // playing.
    const int won = static_cast<int>(ShownDiamonds()) - welcome;
    // Below 10 the tenth would round down to 0, and the comparison at the end would pass with no
    // commission paid.
    ASSERT_GE(won, 10);
    inviter.Ask("invite_wakeup_collect", Json::Object());
    // A tenth, rounded down: 57 diamonds won would give 5. It reaches the balance when the inviter
    // collects it.
    EXPECT_EQ(game.Server().Balance(kInviter, sandbox::kDiamonds), won / 10);
}

TEST_F(Social, TheInviterSeesTheFriendArriveAndCollectsOnce) {
    Driver& game = Start();
    OpenFromMenu("btn_invite");
    sandbox::ScriptedPlayer guest(game.Server(), "the guest's phone");
    guest.Login();
    guest.Ask("set_personal", Json::Object{{"nick", "Mara"}});
    // The code is read off the screen, which also proves that the one shown is the one that works.
    guest.Ask("invited", Json::Object{{"code", game.Text("InviteUI/btn_invitationCode/text_invitationCode")}});
    // The guest earns 800, of which a tenth, 80, waits for the inviter.
    guest.Ask("update_credit", Json::Object{{"change", 800}});
    game.Run(1);
    EXPECT_EQ(game.Text("InviteUI/text_friendNumber"), "1");
    EXPECT_EQ(CommonGlobal::Instance().Cash(), 0.5);

    game.Tap("InviteUI/btn_wakeUp");
    game.Run(1);
    EXPECT_EQ(game.Text("WakeUpUI/list_friendList/0/text_playerName"), "Mara");
    EXPECT_EQ(game.Text("WakeUpUI/text_pendingReward"), "80");
    game.Tap("WakeUpUI/btn_free");
    // A video that is broken off pays nothing and leaves the reward waiting, so the same button
    // works again.
    game.CloseAdEarly();
    EXPECT_EQ(ShownDiamonds(), 0);
    game.Tap("WakeUpUI/btn_free");
    game.WatchAd();
    TakeReward(80);
    EXPECT_EQ(ShownDiamonds(), 80);
    // The 80 have moved from the pending reward to the friend's total, and with nothing pending
    // the button is disabled.
    EXPECT_EQ(game.Text("WakeUpUI/list_friendList/0/text_total"), "80");
    EXPECT_EQ(game.Text("WakeUpUI/text_pendingReward"), "0");
    EXPECT_FALSE(IsEnabled("WakeUpUI/btn_free"));
}

TEST_F(Social, ACodeThatCannotBeSentShowsTheError) {
    Driver& game = Start();
    OpenFromMenu("btn_invite");
    game.Tap("InviteUI/btn_beinvited");
    // Closed just before the code is entered, so that the request cannot go out.
    WSNetMgr::Instance().Close();
    EnterCode("ABC123");
    // One step is enough: the error has to appear at once, not after a timeout, and no loading
    // window may be left over the page.
    game.Step();
    EXPECT_TRUE(game.IsShown("ReferralCodeUI/text_err"));
    EXPECT_FALSE(game.IsOpen("GameLoadingUI"));
}

TEST_F(Social, AWeekOfCheckInsPaysEachDayOnce) {
    CommonUIConfig::CheckInUI = true;
    // These flags are set before the first run and hold for all the runs below.
    GameStartConst::openCheckIn = true;
    GameStartConst::OpenRaffle = false;
    int total = 0;
    // One run a day. The sums are 100, 250, 450, 700, 1000, 1350 and 2150.
    for (const int reward : {100, 150, 200, 250, 300, 350, 800}) {
        // The total is 0 on the first day alone, so the clock moves between the days and not
        // before them.
        if (total > 0) WallClock::Shift(kDay);
        total += reward;
        EarlierRun([&] {
            // The check-in window comes up by itself at the start as long as the day's reward is
            // waiting.
            Start().Tap(kCheckIn);
            // The seventh reward is paid after a video.
            if (reward == 800) Game().WatchAd();
            TakeReward(reward);
            EXPECT_EQ(ShownDiamonds(), total);
        });
    }

    // Still the seventh day, with its reward taken: the window stays closed at the start, and when
    // opened from the menu it has nothing to give.
    Driver& game = Start();
    game.Run(1);
    EXPECT_FALSE(game.IsOpen("CheckInUI"));
    OpenFromMenu("btn_activity");
    game.Tap("ActivityUI/list_activity/0/btn_letGo");
    EXPECT_FALSE(IsEnabled(kCheckIn));
    EXPECT_EQ(ShownDiamonds(), total);
}

TEST_F(Social, ADailyTaskIsClaimedAndComesBackTheNextDay) {
    CommonUIConfig::TaskAchievementUI = true;
    // One share fulfils a task, which thereby moves to the top and can be claimed for 40.
    const auto shareAndClaim = [this] {
        OpenFromMenu("btn_invite");
        Game().Tap("InviteUI/btn_shareInvited");
        Game().Run(2);
        Game().Tap("InviteUI/btn_close");
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::C_OpenTaskAchievementUI);
        EXPECT_EQ(TopTask("text_taskProgress"), "1/1");
        Game().Tap(std::string(kTopTask) + "btn_claim");
        TakeReward(40);
        EXPECT_FALSE(IsEnabled(std::string(kTopTask) + "btn_claim"));
        // This holds on both days, so the counter of this row has started over as well. Carried
        // over, it would read 2/3.
        EXPECT_EQ(Game().Text("TaskAchievenmentUI/list_taskTreeList/0/list_taskList/1/text_taskProgress"), "1/3");
    };
    EarlierRun([&] {
        Start();
        shareAndClaim();
        Game().Run(30);
    });
    WallClock::Shift(kDay);
    Start();
    shareAndClaim();
    // Two claims of 40. The diamonds of the first day are kept although its tasks are not.
    EXPECT_EQ(ShownDiamonds(), 80);
}

TEST_F(Social, TheTickerShowsTheHighestPriorityFirstAndNamesCheckIns) {
    Start();
    // Builds a line as the server would send it, with the text as its default message.
    const auto line = [](int pri, std::string text) {
        S2C_broadcast_data data{.pri = pri};
        data.msg.emplace().def = std::move(text);
        return Payload::Share(data);
    };
    // All four are queued before a frame passes, so the choice of the first is made among them
    // all. Of the two with priority 3, the one that arrived first goes first.
    for (const auto& [pri, text] : {std::pair(1, "one"), {3, "Check In/Robin"}, {3, "three"}, {2, "two"}})
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::AddBroadcast, line(pri, text));
    Game().Wait("BroadcastUI");
    Game().Run(1);
    // The part before the slash marks a check-in and the part after it is the name. The raw text
    // is not shown.
    EXPECT_EQ(Game().Text("BroadcastUI/com_broad/text_broadcast1"), "Congratulations on Robin get $1 cash gift");

    // Takes the lines still waiting out of the queue until it returns none. The one on screen has
    // already left it.
    auto& waiting = GetModel<BroadcastModel>();
    std::vector<std::string> rest;
    while (const auto next = waiting.GetNewBroadcast()) rest.push_back(*next);
    EXPECT_THAT(rest, testing::ElementsAre("three", "two", "one"));

    // With the gifts switched off, the same line speaks of diamonds instead of cash.
    CommonGlobal::Instance().InfoData().basic->gifts_switch = false;
    waiting.AddBroadcast(*line(0, "Check In/Robin").AsShared<S2C_broadcast_data>());
    EXPECT_EQ(waiting.GetNewBroadcast(), "Congratulations on Robin get 18000 diamonds");

    // A player with no name is still congratulated, and a line with an empty text takes its turn like any other.
    waiting.AddBroadcast(*line(0, "Check In/").AsShared<S2C_broadcast_data>());
    waiting.AddBroadcast(*line(0, "").AsShared<S2C_broadcast_data>());
    // This one has no message at all and is dropped. If it were kept, its priority of 5 would
    // bring it out first.
    waiting.AddBroadcast(S2C_broadcast_data{.pri = 5});
    EXPECT_EQ(waiting.GetNewBroadcast(), "Congratulations on  get 18000 diamonds");
    // An empty text is still a line, which is different from having none to return.
    EXPECT_EQ(waiting.GetNewBroadcast(), "");
    EXPECT_FALSE(waiting.HasBroadcast());
}

TEST_F(Social, TheTickerKeepsItsGapAndPutsALeavingSlotBackAtTheRightEdgeAtOnce) {
    Start();
    for (const char* text : {"the first line", "the second line"}) {
        S2C_broadcast_data data{.pri = 1};
        data.msg.emplace().def = text;
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::AddBroadcast, Payload::Share(data));
    }
    Game().Wait("BroadcastUI");
    // References to the two live labels, so each later read gives the position at that moment.
    const auto& first = Game().Get("BroadcastUI/com_broad/text_broadcast1");
    const auto& second = Game().Get("BroadcastUI/com_broad/text_broadcast2");
    constexpr float kRightEdge = 640, kGap = BroadcastModel::broadcastDistance;
    // Two frames of motion at most, so that the test does not depend on the frame rate.
    const float step = 2 * BroadcastModel::broadcastSpeed * platform::Time::Delta();

    // The second line may start once the end of the first plus the gap has passed the right edge.
    // The two checks below bound that moment from both sides: not too early, and late by no more
    // than `step`.
    Game().WaitUntil("the second line to start", [&] { return second.X() < kRightEdge; });
    EXPECT_LE(first.X() + first.Width() + kGap, kRightEdge);
    EXPECT_GT(first.X() + first.Width() + kGap, kRightEdge - step);

    float last = first.X();
    // Compares the position before with the one now and remembers the new one. A line moves left,
    // so 100 then 95 goes on waiting, while a jump from -300 to 640 ends the wait in the very
    // frame the slot is put back.
    Game().WaitUntil("the first line to leave", [&] { return std::exchange(last, first.X()) < first.X(); });
    EXPECT_EQ(first.Position(), Vec2(kRightEdge, 61));
    // The second line is still on its way, which is why the window has to stay open.
    EXPECT_LT(second.X(), kRightEdge);
    EXPECT_TRUE(Game().IsOpen("BroadcastUI"));

    Game().WaitClosed("BroadcastUI");
}

TEST_F(Social, TheCheckInStateFollowsTheServersDayAndMarker) {
    Start();
    const CheckInGlobal& state = CheckInGlobal::Instance();
    const int last = state.GetCheckInAllDays();
    const auto reward = [](int day) { return CheckInVOModel::Instance().RequireVO(day)->reward; };
    // `day` and `nextTime` are the server's two values; the other fields are what the game should
    // derive from them.
    struct Case {
        int day, nextTime;
        bool isNeedOpenUI, isTaken;
        int doneDays, todayReward, tomorrowReward;
    };
    // With `day` at 3, a `nextTime` of 0 means that day 4 can be taken, and 3600 that it has been,
    // which makes 4 days done. Before the last day, tomorrow's reward stays at the last one. When
    // all days are done, both rewards are 0 and the window is not needed.
    const Case cases[] = {
        {3, 0, true, false, 3, reward(4), reward(5)},
        {3, 3600, true, true, 4, reward(4), reward(5)},
        {last - 1, 0, true, false, last - 1, reward(last), reward(last)},
        {last - 1, 3600, false, true, last, 0, 0},
        {last, 0, false, true, last, 0, 0},
    };
    for (const Case& each : cases) {
        // Replaces the values in the game's own copy, which the state reads afresh on each call.
        CommonGlobal::Instance().InfoData().basic->daily_check_in.emplace(BasicDailyCheckIn{each.day, each.nextTime});
        SCOPED_TRACE(Format("day {0}, next time {1}", each.day, each.nextTime));
        EXPECT_EQ(state.IsNeedOpenUI(), each.isNeedOpenUI);
        EXPECT_EQ(state.TodayReceiveReward(), each.isTaken);
        EXPECT_EQ(state.GetCheckInDays(), each.doneDays);
        EXPECT_EQ(state.GetTodayReward(), each.todayReward);
        EXPECT_EQ(state.GetTomorrowReward(), each.tomorrowReward);
    }
    // Days count from 1 to `last`, and a day on either side of that range has no ads.
    EXPECT_EQ(state.GetAnyAds(0), AdsType::Null);
    EXPECT_EQ(state.GetAnyAds(last + 1), AdsType::Null);
}

TEST_F(Social, TaskCountersGrowByAStepOrRiseToAHighestValue) {
    Start();
    PreferencesMgr& preferences = PreferencesMgr::Instance();
    TaskAchievementGlobal& tasks = TaskAchievementGlobal::Instance();
    // The value for the day and the one for the player's lifetime, which must move together here.
    const auto counters = [&](const std::string& key) {
        return std::pair(preferences.Daily()[key], preferences.Life()[key]);
    };
    // Steps add up: 2 + 3 = 5.
    tasks.SaveTaskOffset("Watch_N_videos", 2);
    tasks.SaveTaskOffset("Watch_N_videos", 3);
    EXPECT_EQ(counters("Watch_N_videos"), std::pair(5, 5));

    tasks.RecordMaxValue("Invite_N_Friends", 5);
    // A lower value, zero or a negative one leaves the 5 standing. Only a higher one, such as the
    // 7 below, replaces it.
    for (const int lower : {3, 0, -1}) tasks.RecordMaxValue("Invite_N_Friends", lower);
    EXPECT_EQ(counters("Invite_N_Friends"), std::pair(5, 5));
    tasks.RecordMaxValue("Invite_N_Friends", 7);
    EXPECT_EQ(counters("Invite_N_Friends"), std::pair(7, 7));
    tasks.RecordMaxValue("Have_N_share", 0);
    // A maximum of 0 is not recorded at all. The key itself is checked, because a count of 0 would
    // look the same as a missing one.
    EXPECT_FALSE(preferences.Daily().contains("Have_N_share"));
}

}  // namespace
}  // namespace tarvok
