// The base of the five gameplay systems, which `GameCtrl` owns.
#pragma once

#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/dispatch/subscriber.h"
#include "game/gameplay/level/level_data_ctrl.h"

namespace tarvok {

// `Create` runs `AddListener`, so a system is listening before its `Init`.
class GameSystemBase : public Object, public Subscriber {
public:
    virtual void Init() = 0;
    virtual void Dispose() {
        RemoveListener();
        OnDispose();
    }

protected:
    virtual void OnDispose() {}
    virtual void AddListener() = 0;
    virtual void RemoveListener() { StopListening(); }

    void ListenGamePlay(MsgId id, GamePlayDispatcher::OnEvent listener) {
        Listen(GamePlayDispatcher::Instance(), id, std::move(listener));
    }
    static LevelDataCtrl& levelData() { return LevelDataCtrl::Instance(); }

private:
    void AfterConstruct() final { AddListener(); }
};

}  // namespace tarvok
