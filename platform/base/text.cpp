/*
 * Trims, splits, joins and compares text, and converts between UTF-8 and code points. The
 * searching functions shorten a view of the input as they go and copy out just the pieces they
 * keep. Decoding and encoding share EncodedLength, so both agree on how many bytes a character
 * takes.
 */
#include "platform/base/text.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace platform {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
constexpr char32_t kReplacementCharacter = 0xfffd;
constexpr char32_t kLastCodePoint = 0x10ffff;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Mapped(std::string_view text, char (*map)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

size_t EncodedLength(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }

}  // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    // Text that is all white space ends here; substr would throw on npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) { return Mapped(text, Lower); }
std::string ToUpper(std::string_view text) { return Mapped(text, Upper); }
bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would be found at the front forever, so it skips the loop and the text
    // comes back unchanged. What was put in is not searched again: replacing "a" by "aa" ends.
    for (size_t found; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t found; (found = text.find(separator)) != std::string_view::npos; text.remove_prefix(found + 1)) {
        pieces.emplace_back(text.substr(0, found));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    while (!(text = Trim(text)).empty()) {
        // Trim has left a word at the front. For the last word the search gives npos, and substr
        // takes the rest.
        words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    // The first piece is told by its address, not its content, so a later piece with the same text
    // still gets its separator.
    for (const std::string& piece : pieces) result.append(&piece == &pieces.front() ? "" : separator).append(piece);
    return result;
}

char32_t PopCodePoint(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, one for a stray
    // continuation byte, two to four for a lead byte.
    const size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    // Here and below, a failure has taken off just the first byte, so decoding resumes at the very
    // next one.
    if (length == 1 || length > 4 || text.size() < length - 1) return kReplacementCharacter;

    // Keeps the lead byte's payload bits: for a length of 3 the mask is 0x0f.
    char32_t code = lead & (0x7f >> length);
    for (const char next : text.substr(0, length - 1)) {
        if ((next & 0xc0) != 0x80) return kReplacementCharacter;
        code = code << 6 | (next & 0x3f);
    }
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    // A code written in more bytes than it needs is refused: C0 80 decodes to 0, which takes one
    // byte, not two.
    if (EncodedLength(code) != length || code > kLastCodePoint || isSurrogate) return kReplacementCharacter;
    text.remove_prefix(length - 1);
    return code;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) result += PopCodePoint(text);
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text) {
        const size_t following = EncodedLength(code) - 1;
        // The cast to char below keeps the low byte of this. With two bytes following, 0xff80 >> 2
        // is 0x3fe0, which leaves the marker E0; U+20AC then becomes E2 82 AC.
        const unsigned leadBits = following == 0 ? 0 : 0xff80u >> following;
        result += static_cast<char>(leadBits | code >> 6 * following);
        for (size_t i = following; i-- > 0;) result += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
    }
    return result;
}

}  // namespace platform
