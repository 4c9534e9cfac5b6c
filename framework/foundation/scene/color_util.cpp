#include "framework/foundation/scene/color_util.h"

#include "framework/core/log/log_util.h"
#include "framework/foundation/numbers/math_util.h"

namespace banyox {
namespace {

Color ReadDigits(std::string_view text, size_t count) {
    if (text.size() >= count) {
        if (const auto colour = Color::Parse(Format("#{0}", text.substr(0, count)))) return *colour;
    }
    throw Error(Format("\"{0}\" is not a colour of {1} hexadecimal digits", text, count));
}

int ToByte(float channel) { return MathUtil::RoundToInt(channel * 255); }

}  // namespace

void ColorUtil::HtmlParseColor(std::string_view text, Color& colour) {
    if (const auto parsed = Color::Parse(text)) {
        colour = *parsed;
    } else {
        LogUtil::LogErrorFormat("[ColorConst]Parse Html String Fairly: {0}", text);
    }
}

std::string ColorUtil::ColorToHex(Color colour) {
    return Format("{0:X2}{1:X2}{2:X2}{3:X2}", ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a));
}

Color ColorUtil::HexToColor(std::string_view text) { return ReadDigits(text, 8); }
Color TarvokColorUtil::HexToColorNoAlpha(std::string_view text) { return ReadDigits(text, 6); }

}  // namespace banyox
