// The running application's settings, and what it can ask of the system around it.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

struct ApplicationSettings {
    int targetFrameRate = 60;
    bool runInBackground = false;  // Keep running frames without the focus. A minimised window always pauses.
};

// The picture is the same at every level; these are kept for the game and its console to read back.
struct QualitySettings {
    static std::span<const std::string_view> LevelNames();

    void IncreaseLevel();
    void DecreaseLevel();

    int level = 2;  // An index into LevelNames.
    int verticalSyncCount = 0;
    int antiAliasing = 0;
    float levelOfDetailBias = 1;
};

// The system's side of Application. Without a window the clipboard is private and no address is opened.
struct SystemHooks {
    std::function<void(const std::string& url)> openUrl;
    std::function<std::string()> readClipboard;
    std::function<void(const std::string& text)> writeClipboard;
    // Sees each valid address first; true means it has dealt with it.
    std::function<bool(const std::string& url)> interceptUrl;
};

class Application {
public:
    static ApplicationSettings& Settings();
    static QualitySettings& Quality();
    static SystemHooks& Hooks();

    // Opens an http or https address in the browser. Anything else is refused with a warning and false.
    static bool OpenUrl(std::string_view url);

    static std::string Clipboard();
    static void SetClipboard(std::string text);
};

}  // namespace platform
