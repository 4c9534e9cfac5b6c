// Two filters of banned words for what players type. Both match exactly, case included, and mask
// with one '*' a character. Mind that their Search operations answer opposite questions.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace banyox {

// Groups the words by their first character. Of the words that fit at a place, the one given first
// is masked.
class MaskWorder {
public:
    // The words are trimmed.
    explicit MaskWorder(const std::vector<std::string>& words);

    // True when the text is clean.
    bool Search(std::string_view rawStr) const;
    std::string Replace(std::string_view rawStr) const;

private:
    std::size_t MatchLength(std::u16string_view text) const;

    std::map<char16_t, std::vector<std::u16string>> maskWordLib_;
};

struct DFANode {
    explicit DFANode(char16_t nodeCharacter, int nodeFlag = 0) : character(nodeCharacter), flag(nodeFlag) {}

    char16_t character;
    int flag;  // 1 when a banned word ends here
    std::vector<DFANode> nodes;
};

// Keeps the words in a character tree. Of the words that fit at a place, the shortest is masked.
class DFAMaskWorder {
public:
    // The words are taken as they are.
    explicit DFAMaskWorder(const std::vector<std::string>& words);

    // True when the text holds a banned word.
    bool Search(std::string_view content) const;
    std::string Replace(std::string_view content) const;

    // Adds the characters from `index` on below `root`.
    static void Insert(DFANode& root, std::u16string_view characters, std::size_t index);
    static const DFANode* Find(const DFANode& root, char16_t character);

private:
    std::size_t MatchLength(std::u16string_view text) const;

    DFANode rootNode_{u'R'};
};

}  // namespace banyox
