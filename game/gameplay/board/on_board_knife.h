// A knife stuck in the board.
#pragma once

#include "game/gameplay/knife/knife_base.h"

namespace tarvok {

class OnBoardKnife final : public KnifeBase {
public:
    void SetKnifeSprite();
    // Flings it off a bursting board.
    void ExploseOut();

    bool isStartKnife = false;  // Placed by the stage, not thrown.
    float Angle = 0;            // Degrees clockwise from the board's own up.

private:
    void BeforeCreate() override;
    void OnGet() override;
};

}  // namespace tarvok
