// Tells the player when the server could not save because its disk is full, and never as a lost connection: over the
// reconnect window when the login itself was refused, and as a tip when something played was not saved. A tip is not
// shown again within a short while, however many saves are refused meanwhile. A refused heartbeat loses nothing of
// the player's, and shows nothing.
#pragma once

#include <string>

#include "framework/core/module/base_ctrl.h"

namespace tarvok {

struct S2C_reg_login;

class StoreFullCtrl final : public BaseCtrl {
public:
    static StoreFullCtrl& Instance();

    // Whether the last answer to a login was a refusal for a full disk.
    bool IsLoginRefused() const { return isLoginRefused; }
    // For the reconnect window: what happened, and where to make room when the server named its folder.
    std::string LoginRefusal() const;
    // For a refusal in play.
    std::string NotSaved() const;

private:
    void AddListener() override;
    void AddServerListener() override;

    void OnStoreFull(const Payload& refusal);
    void OnLoginResp(const S2C_reg_login& message);

    std::string folder;  // Empty when the server did not name it.
    bool isLoginRefused = false;
    double lastTipTime = 0;
    bool hasShownTip = false;
};

}  // namespace tarvok
