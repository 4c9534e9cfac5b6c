/*
 * Runs the whole game from launch to the lobby against a sandbox server and checks how the start
 * copes with lost connections, refused logins, updates and a full disk. A test gets a driver from
 * Launch, when it watches the start itself, or from Start, when it needs a game that is already
 * up. Server rules for the first login go into options before that call; later changes go through
 * the driver's server. Outcomes are read from open windows and their texts, request counts, SDK
 * events, the log and the game's own global state.
 */
#include "desktop/phone.h"
#include "framework/core/app/app.h"
#include "framework/core/app/app_global.h"
#include "framework/core/app/f_application.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/dispatch/main_thread_dispatchers.h"
#include "framework/core/messages/channel_raw_msg.h"
#include "framework/foundation/storage/path_util.h"
#include "framework/foundation/storage/prefs_util.h"
#include "framework/net/socket/ws_net_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/launch/project_application.h"
#include "game/services/preferences/preferences_mgr.h"
#include "tests/support/fake_sockets.h"
#include "tests/support/journey.h"
#include "tools/drive/play.h"

namespace tarvok {
namespace {

using sandbox::Rules;
using sandbox::UpdatePolicy;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

using StartUp = test::Journey;

// Changes one rule of the running server and leaves the others as they are. It needs the driver,
// which exists only once the game is launched, so a test that wants silence from the very first
// request sets options.rules.isSilent instead.
void SetSilent(drive::Driver& game, bool isSilent) {
    game.Server().ChangeRules([=](Rules& rules) { rules.isSilent = isSilent; });
}

// The log capture has to exist before Launch, or lines written early in the start would escape the
// search. The uid is read last because it is known only after the login.
TEST_F(StartUp, FirstStartReachesTheLobbyAndLogsNoSecret) {
    const test::LogCapture log;
    drive::Driver& game = Launch();
    game.Wait("LoadingUI");
    game.WaitForStart();
    EXPECT_TRUE(game.IsOpen("MainUI"));
    EXPECT_THAT(game.Sdk().Events(), Contains("new_user_init_main_page"));
    EXPECT_FALSE(log.Contains(CommonGlobal::Instance().LoginData().uid));
}

// Each run logs in once, so a count of 2 means that the second run found the first one's account
// instead of creating another. The key count is set as the last act of the earlier run, with no
// frame run by the test afterwards, so it survives only if quitting doesn't lose a fresh change.
// The missing settings request shows that the cached settings were used.
TEST_F(StartUp, SecondStartKeepsTheAccountAndWhatChangedJustBeforeQuitting) {
    EarlierRun([&] {
        Start();
        PreferencesMgr::Instance().SetKeyCount(2);
    });
    drive::Driver& game = Start();
    EXPECT_EQ(CommonGlobal::Instance().LoginData().login_cnt, 2);
    EXPECT_EQ(PreferencesMgr::Instance().KeyCount(), 2);
    EXPECT_THAT(game.Sdk().Events(), Not(Contains("game_settings_url_request")));
    EXPECT_THAT(game.Sdk().Events(), Not(Contains("new_user_init_main_page")));
}

// The damage is done after the earlier start has written its data, so the next start meets files
// that exist but can't be read. The account must still be the same one, with login count 2, while
// the settings are requested afresh.
TEST_F(StartUp, DamagedCachesAreReplaced) {
    EarlierRun([&] {
        Start();
        // A space and an exclamation mark lie outside the base64 alphabet, so this value can't
        // decode to some other id by accident.
        PrefsUtil::WriteString("LoginCtrl_localUid", "not base64!");
        for (const auto& entry : std::filesystem::directory_iterator(PathConst::ConfigDir()))
            platform::WriteFile(entry, "damaged");
    });
    drive::Driver& game = Start();
    EXPECT_EQ(CommonGlobal::Instance().LoginData().login_cnt, 2);
    EXPECT_THAT(game.Sdk().Events(), Contains("game_settings_url_request"));
    EXPECT_NE(PrefsUtil::ReadString("LoginCtrl_localUid"), "not base64!");
}

TEST_F(StartUp, ASilentServerIsNoticedAndTheGameComesBackWithIt) {
    drive::Driver& game = Start();
    SetSilent(game, true);
    game.Wait("ReconnectUI");
    // The help button isn't taken for granted once the window is open; it gets a wait of its own.
    game.WaitUntil("the help button", [&] { return game.IsShown("ReconnectUI/com_btnStatus/btn_help"); });
    SetSilent(game, false);
    game.Tap("ReconnectUI/com_btnStatus/btn_retry");
    // Both conditions are needed: the login must have succeeded and the window must have closed
    // after it.
    game.WaitUntil(
        "a new login", [&] { return AppGlobal::IsLoginSucceed && !game.IsOpen("ReconnectUI"); }, 1);
}

// Nothing is tapped here. Once the server answers again, the game's own reconnection has to bring
// the start to its end and close the window.
TEST_F(StartUp, AnUnansweredLoginEndsInTheReconnectWindowAndRecoversByItself) {
    options.rules.isSilent = true;
    drive::Driver& game = Launch();
    game.Wait("ReconnectUI");
    SetSilent(game, false);
    game.WaitForStart();
    EXPECT_FALSE(game.IsOpen("ReconnectUI"));
}

// While a connection attempt hangs, each scheduled attempt finds it still under way: the waits double, up to a minute.
TEST_F(StartUp, ReconnectionWaitsDoubleWhileAnAttemptIsStillUnderWay) {
    drive::Driver& game = Start();
    // Created after Start, so that the first login uses a working connection and only the later
    // attempts get sockets that hang.
    const test::FakeSockets sockets;  // Their connections never open.
    SetSilent(game, true);
    game.WaitUntil("a connection that hangs", [&] { return !sockets.peers.empty(); });

    // Captured only now, so the attempt that already hangs isn't counted and the count begins at
    // 0.
    const test::LogCapture log;
    const auto attempts = [&] {
        return std::ranges::count_if(log.Lines(), [](const std::string& line) {
            return line.find("[LoginCtrl]ConnectLogin") != std::string::npos;
        });
    };
    // The notice is sent twice on purpose: if each one began its own series of waits, two attempts
    // would be logged at a due time and the counts below would be off.
    for (int i = 0; i < 2; ++i) ChannelDispatcher::Instance().Dispatch(ChannelRawMsg::NetworkStatusChanged_True, true);
    constexpr double kMargin = 0.1;
    double now = 0;
    double due = 0;
    long expected = 0;
    // The count is checked just before and just after each due time. For the first wait the game
    // runs 0.9 s and expects 0 attempts, then 0.2 s more and expects 1. The clock now stands at
    // 1.1 and the next attempt is due at 3, so the next run is 3 - 0.1 - 1.1 = 1.8 s. Carrying the
    // margin over in now keeps errors from adding up over the 183 s. After 32 the next doubling
    // would give 64, which the limit cuts to 60.
    for (const double wait : {1, 2, 4, 8, 16, 32, 60, 60}) {
        due += wait;
        game.Run(due - kMargin - now);
        EXPECT_EQ(attempts(), expected) << "before the wait of " << wait << " s";
        game.Run(2 * kMargin);
        EXPECT_EQ(attempts(), ++expected) << "after the wait of " << wait << " s";
        now = due + kMargin;
    }
    // Eight attempts were logged, yet none opened a second socket beside the one still hanging.
    EXPECT_EQ(sockets.peers.size(), 1);
}

// The server stays silent so that no answer of its own can mix with the two fed in by hand. One
// carries an error; the other has no error but holds nothing except a uid.
TEST_F(StartUp, ARefusedOrIncompleteAnswerIsNoLogin) {
    options.rules.isSilent = true;
    drive::Driver& game = Launch();
    game.ExpectError("BANNED");
    game.Run(1);
    for (const char* answer :
         {R"({"type":"S2C_reg_login","err":"BANNED"})", R"({"type":"S2C_reg_login","data":{"uid":"u"}})"}) {
        // The state is put back before each answer. The first answer leaves it at SendLoginError,
        // so without this the check on the second would pass even if that answer were ignored.
        WSNetMgr::Instance().state = WSNetState::Logining;
        WSNetMgr::Instance().OnReceiveText(answer);
        game.Run(0.1);
        EXPECT_EQ(WSNetMgr::Instance().state, WSNetState::SendLoginError) << answer;
        EXPECT_TRUE(game.IsOpen("ReconnectUI"));
    }
    SetSilent(game, false);
    game.Tap("ReconnectUI/com_btnStatus/btn_retry");
    game.WaitForStart();
}

// After 0.1 s about 2.2 s of the delay are left, shown as 3 because the countdown rounds up.
// Tapping retry during the countdown must not send a second request, hence the count of 1 a second
// later. The login then goes on without another tap.
TEST_F(StartUp, ADelayedLoginCountsDownAndGoesOn) {
    options.rules.loginDelay = 2.3;
    drive::Driver& game = Launch();
    game.ExpectError("RELOGIN MUST DELAY");
    game.Wait("ReconnectUI");
    game.Run(0.1);
    EXPECT_EQ(game.Text("ReconnectUI/text_time"), "Please wait 3s...");
    game.Tap("ReconnectUI/com_btnStatus/btn_retry");
    game.Run(1);
    EXPECT_EQ(game.Server().RequestCount("C2S_reg_login"), 1);
    game.WaitForStart();
}

TEST_F(StartUp, AnOfferedUpdateCanBeDeclined) {
    options.rules.update = UpdatePolicy::Offer;
    drive::Driver& game = Launch();
    game.Wait("UpdataUI");
    // The offer is left unanswered for a while first, so the window has to stay open and still
    // accept the tap.
    game.Run(15);
    game.Tap("UpdataUI/com_buttomStatus/btn_cancel");
    game.WaitForStart();
}

// Without a cancel button the store is the only way on. The last check makes sure that the game
// didn't start behind the window while quitting was requested.
TEST_F(StartUp, ADemandedUpdateGoesToTheStoreAndQuits) {
    options.rules.update = UpdatePolicy::Demand;
    drive::Driver& game = Launch();
    game.ExpectError("MUST UPDATE");
    game.Wait("UpdataUI");
    EXPECT_FALSE(game.IsShown("UpdataUI/com_buttomStatus/btn_cancel"));
    game.Tap("UpdataUI/com_buttomStatus/btn_update");
    EXPECT_EQ(game.Sdk().CountCalls("updateApp"), 1);
    EXPECT_TRUE(platform::Engine::IsQuitRequested());
    EXPECT_FALSE(AppGlobal::IsGameStart);
}

TEST_F(StartUp, ARestartRunsTheWholeRoadAgain) {
    drive::Driver& game = Start();
    App::Restart();
    // Gives the restart time to take effect, so that the waits below look at the new start and not
    // at the lobby of the old one. The two login requests, one per start, confirm it.
    game.Run(0.1);
    game.Wait("LoadingUI");
    game.WaitForStart();
    EXPECT_EQ(game.Server().RequestCount("C2S_reg_login"), 2);
    EXPECT_TRUE(game.IsOpen("MainUI"));
}

TEST_F(StartUp, TheConfirmDialogRunsExactlyOneAction) {
    drive::Driver& game = Start();
    // Both actions append to one string, so the exact match with "no" rules out the other action,
    // both together and the same one twice.
    std::string chosen;
    App::ShowAffirmUI("Download 3 MB?", "Yes", "No", BindUnowned([&] { chosen += "yes"; }),
                      BindUnowned([&] { chosen += "no"; }));
    EXPECT_THAT(game.Tree(), HasSubstr("Download 3 MB?"));
    game.Tap("AffirmUI/cancel");
    EXPECT_EQ(chosen, "no");
    EXPECT_FALSE(game.IsOpen("AffirmUI"));
}

TEST_F(StartUp, AFullDiskIsSaidAsSuchNeverAsTheNetworkAndTheGameGoesOnOnceThereIsRoom) {
    options.rules.isDiskFull = true;
    drive::Driver& game = Launch();
    game.ExpectError("was not saved");
    game.Wait("ReconnectUI");
    game.Run(1);
    // The messages must name the very folder the server saves to, so the expected texts are built
    // from it.
    const std::string folder = desktop::Phone::ServerFolder().string();
    EXPECT_EQ(game.Text("ReconnectUI/career"), "DISK FULL");
    EXPECT_EQ(game.Text("ReconnectUI/text_reconnectStatus"),
              "The disk is full, so the game can't be saved. Make room for " + folder + ", then retry.");

    game.Server().ChangeRules([](Rules& rules) { rules.isDiskFull = false; });
    game.Tap("ReconnectUI/com_btnStatus/btn_retry");
    game.WaitForStart();
    // Read after the recovery and before the win, as the balance that the unsaved result must
    // leave untouched.
    const double diamonds = Diamonds();

    // A refused heartbeat loses nothing of the player's; a result that can't be saved is told. The connection, which
    // still answers, is kept.
    game.Run(6);
    game.Server().ChangeRules([](Rules& rules) { rules.isDiskFull = true; });
    // RunUntil returns false when the condition never came true in the given time, so this expects
    // that no tip appears, even though the disk is full again.
    EXPECT_FALSE(game.RunUntil([&] { return game.IsOpen("TipsUI"); }, 8));
    game.Tap("MainUI/gh_gameStart");
    drive::PlayWin(game);
    game.Wait("TipsUI");
    EXPECT_EQ(game.Text("TipsUI/com_tipContent/text_content"),
              "The disk is full: your progress was not saved. Make room for " + folder + ".");
    // A failed save must not be treated as a lost connection, so the reconnect window has to stay
    // away well after the tip.
    EXPECT_FALSE(game.RunUntil([&] { return game.IsOpen("ReconnectUI"); }, 20));
    EXPECT_EQ(Diamonds(), diamonds);
}

}  // namespace
}  // namespace tarvok
