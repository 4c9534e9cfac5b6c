// The player's knife, from the hand to the board. Each owns its motion, so any number can be in the air.
#pragma once

#include "game/gameplay/knife/knife_base.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"

namespace tarvok {

class Knife final : public KnifeBase {
public:
    void SlideIntoHand();
    // From its place in the hand, even if it is still sliding there.
    void Shoot();
    // Thrown, and neither stuck, struck nor dropped.
    bool IsInFlight() const { return isInFlight_; }
    // Ends its flight with no effect on the game.
    void Drop();

    void SetKnifeSprite() { ShowSkin(levelData().CurrentSelectedKnifeID()); }
    void ShowKnifeSprite() { sprite->SetEnabled(true); }
    void HideKnifeSprite() { sprite->SetEnabled(false); }

private:
    void BeforeCreate() override;
    void AfterCreate() override;
    void OnGet() override;
    void OnRecycle() override { EndMotion(); }

    void HandleTriggerEnter(platform::Collider2D& other);
    void OnHitSpinBoard();
    void OnHitOnBoardKnife();
    void ExploseOut();
    void EndMotion();

    Handle<platform::Collider2D> blade_;  // Enabled only in flight.
    platform::Tween motion_;
    bool isInFlight_ = false;
};

}  // namespace tarvok
