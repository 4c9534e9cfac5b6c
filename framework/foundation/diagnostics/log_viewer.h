// Shows the latest log lines on the device. Drawing `LauncherConst::ShowLogViewerCount` circles in one stroke opens it.
#pragma once

#include "framework/foundation/diagnostics/log_collector.h"
#include "platform/scene/component.h"

namespace banyox {

class LogViewer final : public Component {
public:
    bool IsOpen() const { return isOpen_; }
    void Open();
    void Close();

private:
    static constexpr size_t kKeptLines = 300;

    void OnCreate() override { collector_.Start(); }
    void OnUpdate() override;
    void OnGUI();

    LogCollector collector_{kKeptLines};
    std::deque<LogData> lines_;
    bool isOpen_ = false;
    platform::Rect window_{};

    // Of the stroke under way.
    Vec2 lastPoint_{0};
    Vec2 heading_{0};
    float turnedRadians_ = 0;
};

}  // namespace banyox
