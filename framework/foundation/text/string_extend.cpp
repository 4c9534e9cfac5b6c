/*
 * Picks a converter by type name, whose return type selects the variant's alternative, so a known
 * name with unreadable text still gives a typed 0 or false while an unknown name gives
 * std::monostate.
 */
#include "framework/foundation/text/string_extend.h"

namespace banyox::StringExtend {

TypedValue ToValueByType(std::string_view text, std::string_view type) {
    if (type == "float") return ToFloat(text);
    if (type == "double") return ToDouble(text);
    if (type == "byte") return ToByte(text);
    if (type == "sbyte") return ToSByte(text);
    if (type == "short") return ToShort(text);
    if (type == "ushort") return ToUShort(text);
    if (type == "int") return ToInt(text);
    if (type == "uint") return ToUInt(text);
    if (type == "long") return ToLong(text);
    if (type == "ulong") return ToULong(text);
    if (type == "bool") return ToBool(text);
    if (type == "string") return std::string(text);
    return {};
}

}  // namespace banyox::StringExtend
