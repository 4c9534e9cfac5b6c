// A general finite-state machine. Its owner registers states under integer ids, switches between them, and forwards its
// own frame, late and fixed passes to it. An exception from a state reaches the caller.
#pragma once

#include "platform/base/prelude.h"

namespace banyox {

class StateMachine;

class IState : public Object {
public:
    // Fixed for the state's life.
    virtual int GetStateID() const = 0;
    // `prevState` is null when no state was current, and `nextState` when the machine stops.
    virtual void OnEnter(StateMachine& /*machine*/, IState* /*prevState*/, const Payload& /*param1*/,
                         const Payload& /*param2*/) {}
    virtual void OnLeave(IState* /*nextState*/, const Payload& /*param1*/, const Payload& /*param2*/) {}
    virtual void OnUpdate() {}
    virtual void OnFixedStep() {}
    virtual void OnLateFrame() {}
};

class StateMachine {
public:
    using BetweenSwitchState = Callback<IState* /*from*/, IState& /*to*/, const Payload&, const Payload&>;

    static constexpr int NullStateID = -1;

    // Both log an error and return false when they change nothing. The current state cannot be cancelled.
    bool RegistState(Owned<IState> state);
    bool CancelState(int iStateID);

    // Null when it is not registered.
    IState* GetState(int iStateID) const;
    bool IsRegistState(int iStateID) const { return states_.contains(iStateID); }
    IState* GetCurState() const { return curState_.Get(); }
    int GetCurStateID() const { return curState_ ? curState_->GetStateID() : NullStateID; }
    bool IsInCurState(int iStateID) const { return curState_ && curState_->GetStateID() == iStateID; }

    // False for the current state and for an unknown id.
    bool SwitchState(int iNewStateID, const Payload& param1 = {}, const Payload& param2 = {});
    void StopState(const Payload& param1 = {}, const Payload& param2 = {});

    void OnUpdate();
    void OnFixedStep();
    void OnLateFrame();

    // Runs between the old state's leave and the new one's enter, while the old one is still current.
    BetweenSwitchState BetweenSwitchStateCallBack;

private:
    OrderedMap<int, Owned<IState>> states_;
    Handle<IState> curState_;
};

}  // namespace banyox
