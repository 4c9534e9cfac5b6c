// Starts a purchase, polls the SDK's purchase history for a while after it, and hands bought items back to the server
// to be consumed.
#pragma once

#include <string>

#include "framework/core/module/base_ctrl.h"
#include "platform/tween/tween.h"

namespace tarvok {

struct Basic;
struct S2C_info;

class InAppCtrl final : public BaseCtrl {
public:
    // Throws unless the controller is initialised and not yet disposed.
    static InAppCtrl& Instance() { return *instance_; }

    void InAppBuy(const std::string& productId);
    // Stops the poll.
    void ResetTween();

private:
    void OnInit() override { instance_ = this; }
    void OnDispose() override;
    void AddListener() override;
    void AddServerListener() override;

    void Poll();
    void OnGameStart();
    void OnInfoResp(const S2C_info& message);
    static void Consume(const Basic* basic);

    static inline constinit Handle<InAppCtrl> instance_;
    bool isProcessFinish_ = false;  // The game has started.
    platform::Tween loopTween_;
    int queryCount_ = 0;
};

}  // namespace tarvok
