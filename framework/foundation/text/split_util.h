// Parsers of the bracketed lists and dictionaries that stand in configuration cells.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace banyox::SplitUtil {

using Texts = std::vector<std::string>;
using Dictionary = std::map<std::string, std::string, std::less<>>;

// "[a, b,c]". Elements are trimmed, and empty ones are kept.
Texts SplitOneArray(std::string_view text);
// "[1,2][3,4]". A comma between groups adds an empty element to the group before it.
std::vector<Texts> SplitTwoArray(std::string_view text);
// "{a,1}{b,2}".
std::vector<Texts> SplitDictionaryTwoArray(std::string_view text);
// The same as keys and values. Throws on a group without a value and on a repeated key.
Dictionary SplitDictionary(std::string_view text);

}  // namespace banyox::SplitUtil
