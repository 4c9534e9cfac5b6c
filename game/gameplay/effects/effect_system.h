// Plays the effects of a hit and of a strike.
#pragma once

#include "game/gameplay/base/game_system_base.h"
#include "game/gameplay/effects/effects.h"

namespace tarvok {

class EffectSystem final : public GameSystemBase {
public:
    void Init() override;

private:
    void AddListener() override;
    void OnKnifeOnSpinBoard();
    void OnKnifeOnKnife(const Payload& position);

    Owned<KnifeOnKnifeEffect> knifeOnKnifeEffect_;
};

}  // namespace tarvok
