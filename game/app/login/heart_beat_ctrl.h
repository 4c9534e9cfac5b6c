// Keeps the logged-in connection alive and the server's clock known. One unanswered beat ends the connection.
#pragma once

#include "framework/core/module/base_ctrl.h"
#include "framework/core/timer/timer.h"

namespace tarvok {

struct S2C_heartbeat;

class HeartBeatCtrl final : public BaseCtrl {
public:
    // Takes effect at the next login.
    void SetHeartBeatTime(int seconds) { heartBeatTime = seconds; }

private:
    void AddListener() override;
    void AddServerListener() override;
    void OnDispose() override { StopBeating(); }

    void OnLoginSucceed();
    void OnS2C_heartbeat(const S2C_heartbeat& message);
    void Beat();
    void StopBeating();

    int heartBeatTime = 6;
    bool hasServerHeartBeat = true;
    Timer::Entry heartBeatTimer;
};

}  // namespace tarvok
