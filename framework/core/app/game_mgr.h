// The manager through which the game enters its main scene, restarts and quits.
#pragma once

#include "framework/core/singleton/base_mgr.h"

namespace banyox {

class GameMgr final : public BaseMgr<GameMgr> {
public:
    // On the first start.
    void InitialMain();
    // After a restart: through the ordinary scene switch.
    void EnterMain();
    void RestartGame();
    void QuitGame();
};

}  // namespace banyox
