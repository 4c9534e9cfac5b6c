/*
 * Prepares shared state when the preferences arrive, keeps the invite task's count up to date, and
 * queues the start popups. GameStartProcess builds a fresh task sequence, in which a step either
 * opens its popup or completes at once. The step in progress is kept in `procedure`, and
 * NextGameStartProcess completes it so that the sequence can move on. The popup conditions read
 * the state set up by InitCommonTools, so the preferences have to come first.
 */
#include "game/app/start/common_init_ctrl.h"

#include "framework/core/log/log_util.h"
#include "framework/net/channel/channel.h"
#include "game/app/common/common_global.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/services/preferences/preferences_mgr.h"
#include "game/social/check_in/check_in_global.h"
#include "game/social/invite/invited_wake_up_global.h"
#include "game/social/tasks/task_achievement.h"
#include "platform/base/random.h"

namespace tarvok {
namespace {

// The chance that the subscription offer takes the referral code's place, by the count of starts.
constexpr float kOddStartChance = 1;
constexpr float kEvenStartChance = 0;
// Compared for equality, so the third login of a day is no longer due.
constexpr int kRaffleLoginOfTheDay = 2;

// Chooses which of two popups gets the single place in the sequence. With both switches on, a VIP
// gets the referral code, even one already invited; an invited player without VIP gets the
// subscription; the rest go by the start count. With the switches as declared, referral on and
// subscription off, the first test already returns false.
bool PrefersSubscription() {
    const bool hasSubscription = GameStartConst::OpenSubscribe;
    const bool hasReferral = GameStartConst::OpenReferralCode;
    if (hasReferral && (!hasSubscription || CommonGlobal::Instance().IsVip())) return false;
    if (hasSubscription && (!hasReferral || InvitedWakeUpGlobal::Instance().Invited())) return true;
    // A start count of 5 is odd and compares the random value with 1; a count of 6 compares it
    // with 0. With both switches off the code also gets here, but either answer then adds a step
    // whose switch is false.
    return platform::Random::Value() <=
           (PreferencesMgr::Instance().GameStartCount() % 2 != 0 ? kOddStartChance : kEvenStartChance);
}

}  // namespace

void CommonInitCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::GameStartProcess, Bind(this, &CommonInitCtrl::InitGameStartProcess));
    Listen(ctrlDispatcher, CtrlMsg::NextGameStartProcess, Bind(this, &CommonInitCtrl::NextGameStartProcess));
    Listen(ctrlDispatcher, CtrlMsg::Preferences_Inited, Bind(this, &CommonInitCtrl::InitCommonTools));
    Listen(ctrlDispatcher, CtrlMsg::Module_InviteCountChange, Bind(this, &CommonInitCtrl::SaveInviteTask));
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, Bind(this, &CommonInitCtrl::InitInviteTask));
}

void CommonInitCtrl::InitCommonTools() {
    CommonGlobal::Instance().Init();
    CheckInGlobal::Instance().Init();
    InvitedWakeUpGlobal::Instance().Init();
    TaskAchievementGlobal::Instance().Init();
}

void CommonInitCtrl::SaveInviteTask(const Payload& count) {
    // A push can overtake the login's last steps; the start of the game records the count again.
    if (PreferencesMgr::Instance().preferences)
        TaskAchievementGlobal::Instance().RecordMaxValue("Invite_N_Friends", count.AsInt());
}

void CommonInitCtrl::InitInviteTask() {
    // Without invite data nothing is recorded.
    if (const auto& invite = CommonGlobal::Instance().InfoData().invite) SaveInviteTask(invite->count);
}

void CommonInitCtrl::InitGameStartProcess() {
    PreferencesMgr& preferences = PreferencesMgr::Instance();
    // Raised before the sequence is built, because PrefersSubscription reads it: a stored 4
    // becomes 5, and this start counts as odd.
    preferences.SetGameStartCount(preferences.GameStartCount() + 1);
    taskSequence = Create<TaskSequence>();
    taskSequence->Add(GameStartConst::openCheckIn, Bind(this, &CommonInitCtrl::ShowCheckInView));
    taskSequence->Add(GameStartConst::openOffine, Bind(this, &CommonInitCtrl::ShowOffineView));
    ProbabilityShowSubscribeOrReferralCode();
    taskSequence->Add(GameStartConst::OpenRaffle, Bind(this, &CommonInitCtrl::ShowRaffleView));
    // The closing step has no switch, and Run comes after all steps are added.
    taskSequence->Add(Bind(this, &CommonInitCtrl::GameStartProcessEnd)).Run();
}

void CommonInitCtrl::ProbabilityShowSubscribeOrReferralCode() {
    if (PrefersSubscription()) {
        taskSequence->Add(GameStartConst::OpenSubscribe, Bind(this, &CommonInitCtrl::ShowSubscribeView));
    } else {
        taskSequence->Add(GameStartConst::OpenReferralCode, Bind(this, &CommonInitCtrl::ShowInviteReferralCodeView));
    }
}

void CommonInitCtrl::NextGameStartProcess() {
    // The handle is empty before the first step and after the last, so a message that comes then
    // is ignored.
    if (procedure) procedure->InvokeComplete();
}

void CommonInitCtrl::RunStep(TaskProcedure& step, bool showsPopup, MsgId openMsg) {
    // Stored before the dispatch, so that a popup which answers at once completes this step and
    // not the previous one. Storing it later could also overwrite a step that InvokeComplete had
    // already started.
    procedure = step;
    showsPopup ? ctrlDispatcher->Dispatch(openMsg) : step.InvokeComplete();
}

void CommonInitCtrl::ShowCheckInView(TaskProcedure& step) {
    RunStep(step, !CheckInGlobal::Instance().TodayReceiveReward(), CtrlMsg::OpenCheckIn);
}
void CommonInitCtrl::ShowOffineView(TaskProcedure& step) {
    RunStep(step, CommonGlobal::Instance().CanShowOffline(), CtrlMsg::OpenOffline);
}

void CommonInitCtrl::ShowSubscribeView(TaskProcedure& step) {
    // The purchase history is queried even for a VIP, who is not shown the offer.
    Channel::Current().queryPurchaseHistory();
    RunStep(step, !CommonGlobal::Instance().IsVip(), CtrlMsg::OpenSubscribe);
}

void CommonInitCtrl::ShowInviteReferralCodeView(TaskProcedure& step) {
    // The gift switch must be off here and on for the raffle, so with an unchanged switch one
    // start does not show both popups.
    RunStep(step, !InvitedWakeUpGlobal::Instance().Invited() && !CommonGlobal::Instance().GiftSwitch(),
            CtrlMsg::OpenReferralCode);
}

void CommonInitCtrl::ShowRaffleView(TaskProcedure& step) {
    const bool isDue = PreferencesMgr::Instance().LoginGameTodayTimes() == kRaffleLoginOfTheDay;
    RunStep(step, CommonGlobal::Instance().GiftSwitch() && isDue, CtrlMsg::OpenRaffle);
}

void CommonInitCtrl::GameStartProcessEnd() {
    // Lets go of the last step, so a late NextGameStartProcess has nothing to complete.
    procedure = nullptr;
    LogUtil::Log("游戏启动弹窗流程结束");
}

}  // namespace tarvok
