// Keeps a knife in the player's hand, throws it on `GamePlayMsg::ShootKnife`, and returns used knives to their pool.
#pragma once

#include <vector>

#include "game/gameplay/base/game_system_base.h"

namespace tarvok {

class Knife;

class KnifeSystem final : public GameSystemBase {
public:
    void Init() override;

    bool HasKnifeInHand() const { return knife.IsAlive(); }
    const Knife& KnifeInHand() const { return *knife; }
    bool HasKnifeInFlight() const;

private:
    void AddListener() override;

    void OnShootKnife();
    void OnKnifeOnSpinBoard();
    void OnKnifeOnKnife();
    void OnStageExtraLife();
    void ResetHand();
    void ReLoadKnife();
    void DirectRecycleKnife();

    Handle<Knife> knife;                       // In the hand.
    std::vector<Handle<Knife>> shootedKnifes;  // Thrown, and not yet back in the pool.
    int droppedKnifeCount_ = 0;                // Those that were still flying at the last strike.
};

}  // namespace tarvok
