/*
 * Splits bracketed lists by cutting groups at each opening bracket and elements at commas, with
 * SplitDictionary taking the first two elements of each group as key and value.
 */
#include "framework/foundation/text/split_util.h"

#include "platform/base/prelude.h"
#include "platform/base/text.h"

namespace banyox::SplitUtil {
namespace {

std::vector<Texts> SplitGroups(std::string_view text, char open, char close) {
    // Drops the first opening bracket, which would otherwise yield an empty group before it:
    // "[1,2][3]" is cut into "1,2]" and "3]".
    if (!text.empty()) text.remove_prefix(1);
    std::vector<Texts> groups;
    for (const std::string& piece : platform::Split(text, open)) {
        std::string group(piece);
        std::erase(group, close);
        groups.push_back(SplitOneArray(group));
    }
    return groups;
}

}  // namespace

Texts SplitOneArray(std::string_view text) {
    std::string bare(text);
    std::erase_if(bare, [](char c) { return c == '[' || c == ']'; });
    Texts elements;
    for (const std::string& piece : platform::Split(bare, ',')) elements.emplace_back(platform::Trim(piece));
    return elements;
}

std::vector<Texts> SplitTwoArray(std::string_view text) { return SplitGroups(text, '[', ']'); }

std::vector<Texts> SplitDictionaryTwoArray(std::string_view text) { return SplitGroups(text, '{', '}'); }

Dictionary SplitDictionary(std::string_view text) {
    Dictionary dictionary;
    for (const Texts& group : SplitDictionaryTwoArray(text)) {
        if (group.size() < 2) throw Error(Format("The key \"{0}\" has no value in {1}", group[0], text));
        // emplace leaves an existing key's value alone and reports false. Elements after the
        // second are ignored: "{a,1,2}" maps a to 1.
        if (!dictionary.emplace(group[0], group[1]).second) {
            throw Error(Format("The key \"{0}\" is repeated in {1}", group[0], text));
        }
    }
    return dictionary;
}

}  // namespace banyox::SplitUtil
