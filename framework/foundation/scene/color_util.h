// Colours to and from hexadecimal text.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/prelude.h"

namespace banyox {

namespace ColorUtil {

// "#rrggbb" or "#rrggbbaa". Any other text is logged as an error and leaves the colour as it was.
void HtmlParseColor(std::string_view text, Color& colour);
// "RRGGBBAA". Channels outside 0 to 1 are not clamped.
std::string ColorToHex(Color colour);
// Of a text that begins with eight hexadecimal digits; throws on any other.
Color HexToColor(std::string_view text);

}  // namespace ColorUtil

namespace TarvokColorUtil {

// Of a text that begins with six hexadecimal digits; throws on any other.
Color HexToColorNoAlpha(std::string_view text);

}  // namespace TarvokColorUtil

}  // namespace banyox
