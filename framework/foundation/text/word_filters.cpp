/*
 * Looks for banned words at every position of a text and either reports them or masks them. The
 * text is first turned into UTF-16, so that one step along it is one char16_t. Each filter
 * supplies only a MatchLength for the word at the start of a text; the shared templates slide that
 * function along. The word stores are filled by the constructors, and Search and Replace only read
 * them.
 */
#include "framework/foundation/text/word_filters.h"

#include <algorithm>

#include "framework/foundation/text/text_encoding.h"
#include "platform/base/text.h"

namespace banyox {
namespace {

constexpr char16_t kMask = u'*';

// `matchLength` gives the length of the banned word that a text begins with, or 0.
template <typename MatchLength>
bool HoldsWord(std::string_view text, MatchLength matchLength) {
    const std::u16string characters = ToUtf16(text);
    // The loop stops before `rest` is empty, so the matcher may read its first character without a
    // check.
    for (std::u16string_view rest = characters; !rest.empty(); rest.remove_prefix(1)) {
        if (matchLength(rest) > 0) return true;
    }
    return false;
}

// `skipMasked` goes on after a masked word; otherwise the scan goes on at the word's second character, which now
// reads as '*'.
template <typename MatchLength>
std::string MaskWords(std::string_view text, MatchLength matchLength, bool skipMasked) {
    std::u16string characters = ToUtf16(text);
    for (std::size_t at = 0; at < characters.size();) {
        const std::size_t length = matchLength(std::u16string_view(characters).substr(at));
        // As many characters go in as come out, so later positions stay valid. A length of 0
        // replaces nothing.
        characters.replace(at, length, length, kMask);
        // The minimum of 1 keeps the loop moving where no word fits. With "ab" banned, "xabc"
        // gives lengths 0 and 2 and becomes "x**c"; the scan then goes on at 'c' when skipping,
        // else at the second '*'.
        at += skipMasked ? std::max<std::size_t>(length, 1) : 1;
    }
    return FromUtf16(characters);
}

}  // namespace

MaskWorder::MaskWorder(const std::vector<std::string>& words) {
    for (const std::string& given : words) {
        const std::u16string word = ToUtf16(platform::Trim(given));
        // An empty word has no first character to group by.
        if (word.empty()) continue;
        auto& group = maskWordLib_[word.front()];
        // Drops duplicates but keeps the given order, which decides the winner in MatchLength.
        if (std::ranges::find(group, word) == group.end()) group.push_back(word);
    }
}

// `text` must not be empty, since its first character picks the group.
std::size_t MaskWorder::MatchLength(std::u16string_view text) const {
    const auto group = maskWordLib_.find(text.front());
    if (group == maskWordLib_.end()) return 0;
    for (const std::u16string& word : group->second) {
        if (text.starts_with(word)) return word.size();
    }
    return 0;
}

bool MaskWorder::Search(std::string_view rawStr) const {
    return !HoldsWord(rawStr, [this](auto text) { return MatchLength(text); });
}

std::string MaskWorder::Replace(std::string_view rawStr) const {
    return MaskWords(
        rawStr, [this](auto text) { return MatchLength(text); }, true);
}

DFAMaskWorder::DFAMaskWorder(const std::vector<std::string>& words) {
    for (const std::string& word : words) Insert(rootNode_, ToUtf16(word), 0);
}

void DFAMaskWorder::Insert(DFANode& root, std::u16string_view characters, std::size_t index) {
    // Also keeps an empty word from setting the flag on the root.
    if (index >= characters.size()) return;
    DFANode* node = &root;
    for (const char16_t character : characters.substr(index)) {
        const auto child = std::ranges::find(node->nodes, character, &DFANode::character);
        // Existing children are reused, so "ab" and "ac" share the node of 'a'. Adding a child may
        // move its siblings, but no pointer to them is held.
        node = child != node->nodes.end() ? &*child : &node->nodes.emplace_back(character);
    }
    node->flag = 1;
}

const DFANode* DFAMaskWorder::Find(const DFANode& root, char16_t character) {
    const auto child = std::ranges::find(root.nodes, character, &DFANode::character);
    return child != root.nodes.end() ? &*child : nullptr;
}

std::size_t DFAMaskWorder::MatchLength(std::u16string_view text) const {
    const DFANode* node = &rootNode_;
    for (std::size_t i = 0; i < text.size(); ++i) {
        node = Find(*node, text[i]);
        if (!node) return 0;
        // Stopping at the first flagged node makes the shortest word win: with "ab" and "abc"
        // stored, "abcd" gives 2.
        if (node->flag == 1) return i + 1;
    }
    return 0;
}

bool DFAMaskWorder::Search(std::string_view content) const {
    return HoldsWord(content, [this](auto text) { return MatchLength(text); });
}

std::string DFAMaskWorder::Replace(std::string_view content) const {
    return MaskWords(
        content, [this](auto text) { return MatchLength(text); }, false);
}

}  // namespace banyox
