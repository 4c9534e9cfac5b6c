// Tells the player when the server could not save because its disk is full, and never as a lost connection: over the
// reconnect window when the login itself was refused, and as a tip above every screen for each thing played that was
// not saved. A refusal while that tip is still on screen is told by it; one while another tip shows, once that has
// gone. A refused heartbeat loses nothing of the player's, and shows nothing.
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
    void TellNotSaved();
    void OnScreenClosed(const Payload& screen);

    std::string folder;  // Empty when the server did not name it.
    bool isLoginRefused = false;
    bool isTipWaiting = false;  // For another tip to go.
};

}  // namespace tarvok
