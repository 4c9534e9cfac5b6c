// Six shared colours, as texts and, once `Init` has run, as values.
#pragma once

#include "framework/foundation/scene/color_util.h"

namespace tarvok {

// Keeps each shared colour as HTML text, usable at compile time, and as a `Color` that `Init`
// parses from that text. Before that call the values are merely default-constructed, so code that
// reads them must run after it; code that takes the texts needs no such order.
struct ColorConst {
    static constexpr const char* AllWhiteStr = "#FFFFFFFF";
    static constexpr const char* HalfWhiteStr = "#FFFFFF80";
    static constexpr const char* AllBlackStr = "#000000FF";
    static constexpr const char* RedStr = "#ff4348";
    static constexpr const char* GreenStr = "#7dfc46";
    static constexpr const char* BlueStr = "#27bbe5FF";

    static inline Color AllWhite, HalfWhite, AllBlack, Red, Green, Blue;

    static void Init() {
        ColorUtil::HtmlParseColor(AllWhiteStr, AllWhite);
        ColorUtil::HtmlParseColor(HalfWhiteStr, HalfWhite);
        ColorUtil::HtmlParseColor(AllBlackStr, AllBlack);
        ColorUtil::HtmlParseColor(RedStr, Red);
        ColorUtil::HtmlParseColor(GreenStr, Green);
        ColorUtil::HtmlParseColor(BlueStr, Blue);
    }
};

}  // namespace tarvok
