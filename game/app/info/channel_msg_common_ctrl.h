// Turns the SDK's events into game state: a sign-in and a verified phone number go into the player's personal record,
// and watched videos and shares count for the tasks.
#pragma once

#include "framework/core/module/base_ctrl.h"

namespace tarvok {

class ChannelMsg_CommonCtrl final : public BaseCtrl {
private:
    void AddListener() override;

    void LoginBindToken(const Payload& userInfo);
    void BindMobile(const Payload& number);
    void PlayVedio();
    void OnShareSuccess();
};

}  // namespace tarvok
