/*
 * Owns the registered states and keeps a separate handle to the current one, to which the frame
 * passes are forwarded. A switch runs leave, the between callback and enter in that order, handing
 * the same two payloads to each. Refused registrations and cancellations are logged and leave the
 * machine as it was.
 */
#include "framework/core/flow/state_machine.h"

#include "framework/core/log/log_util.h"

namespace banyox {
namespace {

bool Refuse(std::string_view reason) {
    LogUtil::LogError(reason);
    return false;
}

}  // namespace

bool StateMachine::RegistState(Owned<IState> state) {
    if (!state) return Refuse("State is null");
    const int id = state->GetStateID();
    if (IsRegistState(id)) return Refuse(Format("Already have this state : {0}", id));
    states_[id] = std::move(state);
    return true;
}

bool StateMachine::CancelState(int iStateID) {
    if (!IsRegistState(iStateID)) return Refuse("Dont have this state");
    // The current state is only referred to by `curState_`; erasing it would destroy the object
    // still in use.
    if (IsInCurState(iStateID)) return Refuse("This state is curState");
    return states_.erase(iStateID);
}

IState* StateMachine::GetState(int iStateID) const {
    const auto* state = states_.Find(iStateID);
    return state ? state->get() : nullptr;
}

bool StateMachine::SwitchState(int iNewStateID, const Payload& param1, const Payload& param2) {
    if (IsInCurState(iNewStateID)) {
        LogUtil::LogFormat("State of the same no switch : {0}", iNewStateID);
        return false;
    }
    IState* to = GetState(iNewStateID);
    if (!to) return false;

    IState* from = GetCurState();
    if (from) from->OnLeave(to, param1, param2);
    BetweenSwitchStateCallBack(from, *to, param1, param2);
    // Moved before `OnEnter`, so the entering state already finds itself current. If leave or the
    // between callback throws, the old state remains current.
    curState_ = to;
    to->OnEnter(*this, from, param1, param2);
    return true;
}

void StateMachine::StopState(const Payload& param1, const Payload& param2) {
    if (curState_) curState_->OnLeave(nullptr, param1, param2);
    // Cleared after the leave, during which the state still counts as current.
    curState_ = nullptr;
}

void StateMachine::OnUpdate() {
    if (curState_) curState_->OnUpdate();
}

void StateMachine::OnFixedStep() {
    if (curState_) curState_->OnFixedStep();
}

void StateMachine::OnLateFrame() {
    if (curState_) curState_->OnLateFrame();
}

}  // namespace banyox
