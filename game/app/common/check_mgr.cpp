/*
 * Tests typed text for the shape of a phone entry or a mail address, by its characters alone and
 * without state.
 */
#include "game/app/common/check_mgr.h"

#include <clocale>
#include <cwctype>

#include "platform/base/text.h"

namespace tarvok {
namespace {

// A letter or digit of any script, or an underscore.
bool IsWordCharacter(char32_t character) {
    // Made once and kept for the run; if the system lacks this locale, the handle is null and the
    // process's current one decides.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return character == '_' || (unicode ? iswalnum_l(character, unicode) : std::iswalnum(character));
}

bool IsJoinedWords(std::string_view text, std::u32string_view joiners) {
    bool isInWord = false;
    while (!text.empty()) {
        const char32_t character = platform::PopCodePoint(text);
        const bool isWord = IsWordCharacter(character);
        // A joiner passes only right after a word character, so ".a" and "a..b" fail here, while
        // "a." and empty text fail at the final return.
        if (!isWord && (!isInWord || joiners.find(character) == std::u32string_view::npos)) return false;
        isInWord = isWord;
    }
    return isInWord;
}

}  // namespace

bool CheckMgr::CheckPhone(std::string_view phone) const {
    return !platform::Contains(phone, "@") && !platform::Trim(phone).empty();
}

bool CheckMgr::IsEmail(std::string_view email) const {
    const size_t at = email.find('@');
    if (at == std::string_view::npos) return false;
    const std::string_view host = email.substr(at + 1);
    // A second "@" fails as well, since neither list of joiners has it.
    return IsJoinedWords(email.substr(0, at), U"-+.") && IsJoinedWords(host, U"-.") && platform::Contains(host, ".");
}

}  // namespace tarvok
