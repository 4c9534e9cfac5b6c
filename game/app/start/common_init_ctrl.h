// Initialises the feature-wide state holders once the preferences are known, and runs the popups that follow the
// lobby's first opening one after another. A popup ends its step with `CtrlMsg::NextGameStartProcess`.
#pragma once

#include "framework/core/flow/task_sequence.h"
#include "framework/core/messages/msg_id.h"
#include "framework/core/module/base_ctrl.h"

namespace tarvok {

// The switches of the start popups. The game never changes one; tests do.
struct GameStartConst {
    static inline bool openCheckIn = false;
    static inline bool openOffine = false;
    static inline bool OpenSubscribe = false;
    static inline bool OpenReferralCode = true;
    static inline bool OpenRaffle = true;
};

class CommonInitCtrl final : public BaseCtrl {
private:
    void AddListener() override;

    void InitCommonTools();
    void SaveInviteTask(const Payload& count);
    void InitInviteTask();

    void InitGameStartProcess();
    void ProbabilityShowSubscribeOrReferralCode();
    void NextGameStartProcess();
    // Opens the popup and waits for it, or passes on at once.
    void RunStep(TaskProcedure& step, bool showsPopup, MsgId openMsg);
    void ShowCheckInView(TaskProcedure& step);
    void ShowOffineView(TaskProcedure& step);
    void ShowSubscribeView(TaskProcedure& step);
    void ShowInviteReferralCodeView(TaskProcedure& step);
    void ShowRaffleView(TaskProcedure& step);
    void GameStartProcessEnd();

    Owned<TaskSequence> taskSequence;
    Handle<TaskProcedure> procedure;  // The step now showing.
};

}  // namespace tarvok
