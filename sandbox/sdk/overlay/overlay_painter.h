// The look of the stand-in SDK's overlay, in the game's common art. Laid out in design pixels and scaled to the screen.
#pragma once

#include <memory>
#include <string>

#include "platform/render/canvas.h"
#include "platform/render/text/text_layout.h"
#include "sandbox/sdk/overlay/sdk_overlay.h"

namespace sandbox {

struct CardView {
    AdKind kind;
    float age;
    float seconds;
    bool isClosePressed;
};

class OverlayPainter {
public:
    OverlayPainter();

    // In canvas space.
    static platform::Rect CloseButtonArea();

    void DrawCard(platform::Canvas& canvas, const CardView& card);
    void DrawToast(platform::Canvas& canvas, const std::string& text, float opacity);
    void DrawPlayMoneyLine(platform::Canvas& canvas) const;

private:
    using Art = std::shared_ptr<platform::Sprite>;

    void DrawPicture(platform::Canvas& canvas, const CardView& card, const platform::Affine& space) const;
    void DrawCountdown(platform::Canvas& canvas, const CardView& card, const platform::Affine& space);

    Art panel_, ribbon_, rays_, playButton_, play_, track_, bar_, closeButton_, cross_;
    platform::TextLayout playMoney_, videoTitle_, breakTitle_, placeholder_, explanation_, countdown_, toast_;
    // What `countdown_` and `toast_` are set to.
    std::pair<AdKind, int> countdownShown_{AdKind::Video, -1};
    std::string toastShown_;
};

}  // namespace sandbox
