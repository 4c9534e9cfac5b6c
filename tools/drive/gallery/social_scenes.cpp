/*
 * Pictures the invite, wake-up, check-in, task, activity and ticker scenes. What they show comes
 * from three places: scripted guests that talk to the driver's server, shared globals written
 * directly, and the CommonUIConfig switches. The switches are set before Start, while the globals
 * and the guests are used after it.
 */
#include "framework/core/dispatch/dispatchers.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/social/invite/invited_wake_up_global.h"
#include "game/social/tasks/task_achievement.h"
#include "sandbox/server/hosts/scripted_player.h"
#include "tools/drive/gallery/gallery.h"

namespace drive {
namespace {

using namespace tarvok;

void Open(MsgId screen) { UICtrlDispatcher::Instance().Dispatch(screen); }

// Each guest logs in, takes a nickname, gives the player's own invitation code and reports its
// diamonds. The amount is lowered before it is sent, so the four guests send 1950, 1500, 1050 and
// 600, and 2400 itself is not sent. The game must be running, for its server and its code are
// used.
void InviteFriends(Driver& game) {
    int diamonds = 2400;
    for (const char* name : {"Mara", "Jonas", "Priya", "Theodora-Alexandra"}) {
        sandbox::ScriptedPlayer guest(game.Server(), Format("{0}'s phone", name));
        guest.Login();
        guest.Ask("set_personal", Json::Object{{"nick", name}});
        guest.Ask("invited", Json::Object{{"code", InvitedWakeUpGlobal::Instance().InvitedCode()}});
        guest.Ask("update_credit", Json::Object{{"change", diamonds -= 450}});
    }
}

void Invite(Studio& studio) {
    Driver& game = studio.Start();
    InviteFriends(game);
    Open(UICtrlMsg::C_OpenInviteUI);
    studio.Shot("cash");
    // The rule changes on the running server while the invite screen stays open, so one screen
    // gives both the cash and the diamonds picture.
    game.Server().ChangeRules([](sandbox::Rules& rules) { rules.giftsSwitch = false; });
    studio.Shot("diamonds");
    game.Tap("InviteUI/btn_beinvited");
    studio.Shot("code");
    game.Tap("ReferralCodeUI/btn_inviteGo");
    studio.Shot("code-refused");
}

void WakeUp(Studio& studio) {
    Driver& game = studio.Start();
    Open(UICtrlMsg::C_OpenWakeUpUI);
    // This has to come before InviteFriends, which fills the list.
    studio.Shot("empty");
    InviteFriends(game);
    studio.Shot("friends");
    game.Tap("WakeUpUI/btn_needHelp");
    studio.Shot("rules");
}

void CheckIn(Studio& studio) {
    CommonUIConfig::CheckInUI = true;
    studio.Start();
    for (const auto& [day, state] : {std::pair{3, "first-week"}, {20, "later"}}) {
        // The day is written into the player's data before the screen opens, and the screen is
        // closed after each shot, so the second day gets an opening of its own.
        CommonGlobal::Instance().InfoData().basic->daily_check_in->day = day;
        Open(UICtrlMsg::C_OpenCheckInUI);
        studio.Shot(state);
        Open(UICtrlMsg::C_CloseCheckInUI);
    }
}

void Tasks(Studio& studio) {
    CommonUIConfig::TaskAchievementUI = true;
    studio.Start();
    // Two tasks get some progress, 2 and 1, before the list opens.
    TaskAchievementGlobal::Instance().SaveTaskOffset("Watch_N_videos", 2);
    TaskAchievementGlobal::Instance().SaveTaskOffset("Have_N_share", 1);
    Open(UICtrlMsg::C_OpenTaskAchievementUI);
    studio.Shot();
}

void Activities(Studio& studio) {
    CommonUIConfig::CheckInUI = true;
    studio.Start();
    Open(UICtrlMsg::ActivityUI_Open);
    studio.Shot();
}

void Ticker(Studio& studio) {
    studio.Start();
    // The broadcast is dispatched inside the game, so no second player is needed.
    CommonGlobal::Instance().DispatchLocalBroadcast("Check In/Mara");
    studio.Shot({}, 3);
}

}  // namespace

GalleryScenes SocialScenes() {
    return {
        {"social-invite", Invite}, {"social-wake-up", WakeUp},        {"social-check-in", CheckIn},
        {"social-tasks", Tasks},   {"social-activities", Activities}, {"social-ticker", Ticker},
    };
}

}  // namespace drive
