// The developer console: a small window with the frame rate that opens into six pages. And the one-line profiler.
#pragma once

#include <array>

#include "framework/foundation/diagnostics/log_collector.h"
#include "platform/scene/component.h"

namespace banyox {

enum class DebugType { Log, Memory, System, Screen, Quality, Environment };

class AssistAppConsole final : public Component {
public:
    static std::string GetFPSInfo();

    const std::vector<LogData>& Entries() const { return _logInformations; }

    bool allowDebugging = true;
    bool _expansion = false;
    DebugType _debugType = DebugType::Log;

private:
    struct Filter {
        const char* type;
        bool isShown = true;
        int count = 0;
    };

    void OnStart() override;
    void OnUpdate() override;

    Filter& FilterOf(std::string_view type);
    Color FpsColor();
    void OnGUI();
    void ExpansionGUIWindow();
    void LogPage();

    LogCollector collector_;
    std::vector<LogData> _logInformations;
    std::optional<size_t> _currentLogIndex;
    std::array<Filter, 3> filters_{{{"Warning"}, {"Error"}, {"Fatal"}}};
    platform::Rect _windowRect{};
};

// Green until the first error.
class AssistAppProfiler final : public Component {
public:
    // In whole mebibytes: "12M".
    static std::string GetSize(int64_t bytes);

    bool allowDebugging = true;
    float updateTime = 1;
    float offsetX = 0;
    float offsetY = 0;
    std::string viewText;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnGUI();

    LogCollector collector_;
    bool hasSeenError_ = false;
    float deltaTime = 0;
};

}  // namespace banyox
