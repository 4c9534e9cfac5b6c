/*
 * Holds the process-wide settings and passes address and clipboard requests to whichever system
 * hooks are set. An address is escaped, checked for its scheme, offered to the interceptor and
 * only then given to the opener.
 */
#include "platform/device/application.h"

#include <algorithm>
#include <array>

#include "platform/base/format.h"
#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

namespace platform {
namespace {

constexpr std::array<std::string_view, 3> kLevelNames{"Low", "Medium", "High"};

struct PrivateClipboard {
    std::string text;
};

bool IsWebAddress(std::string_view url) {
    const std::string lower = ToLower(url);
    return std::ranges::any_of(std::array<std::string_view, 2>{"http://", "https://"}, [&](std::string_view scheme) {
        return lower.starts_with(scheme) && lower.size() > scheme.size();
    });
}

// The system's opener may be a script: it gets no blanks, quotes or control characters.
std::string Escaped(std::string_view url) {
    std::string escaped;
    for (const char character : url) {
        const auto byte = static_cast<unsigned char>(character);
        // A blank becomes "%20", and a character beyond ASCII has each of its bytes escaped. The
        // percent sign is left as it is, so existing escapes are not escaped twice.
        const bool isPlain = byte > ' ' && byte < 0x7f && !Contains("\"'<>\\^`{|}", {&character, 1});
        escaped += isPlain ? std::string(1, character) : Format("%{0:X2}", byte);
    }
    return escaped;
}

}  // namespace

std::span<const std::string_view> QualitySettings::LevelNames() { return kLevelNames; }
// Stops at the last name: with three of them, raising level 2 leaves it at 2.
void QualitySettings::IncreaseLevel() { level = std::min(level + 1, static_cast<int>(kLevelNames.size()) - 1); }
void QualitySettings::DecreaseLevel() { level = std::max(level - 1, 0); }

ApplicationSettings& Application::Settings() { return Immortal<ApplicationSettings>(); }
QualitySettings& Application::Quality() { return Immortal<QualitySettings>(); }
SystemHooks& Application::Hooks() { return Immortal<SystemHooks>(); }

bool Application::OpenUrl(std::string_view url) {
    // Escaped before the check, so that the check, the log and the hooks all see the same text.
    const std::string address = Escaped(url);
    if (!IsWebAddress(address)) {
        Log::Warning(Format("[Application]Not a web address: {0}", address));
        return false;
    }
    const bool isDealtWith = Hooks().interceptUrl && Hooks().interceptUrl(address);
    if (!isDealtWith && Hooks().openUrl) Hooks().openUrl(address);
    // True means the address was valid, even if no hook was there to open it.
    return true;
}

std::string Application::Clipboard() {
    return Hooks().readClipboard ? Hooks().readClipboard() : Immortal<PrivateClipboard>().text;
}

void Application::SetClipboard(std::string text) {
    if (Hooks().writeClipboard) Hooks().writeClipboard(text);
    // The private copy is kept even when the system has taken the text. It comes last because the
    // move empties `text`.
    Immortal<PrivateClipboard>().text = std::move(text);
}

}  // namespace platform
