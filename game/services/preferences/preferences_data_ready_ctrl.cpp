/*
 * Compares the date and day count stored in the preferences with those of the login answer, and
 * stores the new ones. Day messages found on Preferences_Inited wait in msgList_ until Game_Start
 * sends them. The login answer must therefore be in LoginModel, and the record in PreferencesMgr,
 * before the first of these events.
 */
#include "game/services/preferences/preferences_data_ready_ctrl.h"

#include "framework/core/module/module_mgr.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "game/app/common/common_const.h"
#include "game/app/login/login_model.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/services/preferences/preferences_mgr.h"

namespace tarvok {

void PreferencesDataReadyCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Preferences_Inited, Bind(this, &PreferencesDataReadyCtrl::PreferenceDataReady));
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, Bind(this, &PreferencesDataReadyCtrl::SendCtrlMsg));
}

void PreferencesDataReadyCtrl::PreferenceDataReady() {
    InspectionNewDay();
    PreferencesMgr& preferences = PreferencesMgr::Instance();
    preferences.SetGameStartCount(preferences.GameStartCount() + 1);
}

void PreferencesDataReadyCtrl::InspectionNewDay() {
    PreferencesMgr& preferences = PreferencesMgr::Instance();
    const S2C_reg_login_data& login = *GetModel<LoginModel>().loginData;
    const DateTimeMgr& clock = DateTimeMgr::Instance();

    // The moment comes from the login answer rather than from the device's own clock.
    const std::string today = clock.DateTimeToYYYYMMDD(clock.GetDateTime(login.now));
    if (preferences.Date() == today) {
        preferences.SetLoginGameTodayTimes(preferences.LoginGameTodayTimes() + 1);
    } else {
        preferences.SetDate(today);
        msgList_.push_back(CtrlMsg::NewDays);
        // The first login of a date counts as 1, so the third on that date reads 3.
        preferences.SetLoginGameTodayTimes(1);
        CommonConst::RaffleRedPiont = true;
    }

    // Tested apart from the date above, so a login can bring either message, both or neither. A
    // difference in either direction counts as new.
    if (preferences.LastLoginDays() == login.login_days) return;
    preferences.SetLastLoginDays(login.login_days);
    msgList_.push_back(CtrlMsg::ServerNewDays);
    // Goes out at once, ahead of the messages held back for the game start.
    ctrlDispatcher->Dispatch(CtrlMsg::DisposeDailyPerferences);
}

// The list is emptied before the first dispatch, so a second Game_Start does not repeat these
// messages.
void PreferencesDataReadyCtrl::SendCtrlMsg() {
    // Each guarded: the day has already been recorded, so a message that is skipped would never come again.
    for (const MsgId id : std::exchange(msgList_, {})) {
        Guarded("a new day's message", [&] { ctrlDispatcher->Dispatch(id); });
    }
}

}  // namespace tarvok
