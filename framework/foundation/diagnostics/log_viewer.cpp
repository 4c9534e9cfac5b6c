/*
 * Watches a single finger for circles and, once enough are drawn, shows the log in a window as
 * large as the screen. The stroke is followed only while the window is closed. Lines are collected
 * from `OnCreate` on, so the window also shows what was logged before it opened.
 */
#include "framework/foundation/diagnostics/log_viewer.h"

#include <numbers>
#include <ranges>

#include "framework/core/launch/launcher_const.h"
#include "platform/dev_gui/dev_gui.h"
#include "platform/device/screen.h"
#include "platform/input/input.h"

namespace banyox {

namespace gui = platform::dev_gui;

void LogViewer::Open() {
    isOpen_ = true;
    window_ = {0, 0, platform::Screen::Size().x, platform::Screen::Size().y};
    gui::AddPainter(Bind(this, &LogViewer::OnGUI));
}

void LogViewer::Close() {
    isOpen_ = false;
    gui::RemovePainter(Bind(this, &LogViewer::OnGUI));
}

// A circle is a full turn of the stroke's heading.
void LogViewer::OnUpdate() {
    constexpr float kStepPixels = 10;
    if (isOpen_ || platform::Input::TouchCount() != 1) return;
    const platform::Touch& touch = platform::Input::GetTouch(0);
    if (touch.phase == platform::TouchPhase::Began) {
        lastPoint_ = touch.position;
        heading_ = {0, 0};
        turnedRadians_ = 0;
    }
    const Vec2 step = touch.position - lastPoint_;
    // `lastPoint_` stays put for short moves, so a slow stroke adds up to a full step and small
    // jitter does not change the heading.
    if (glm::length(step) < kStepPixels) return;
    // A stroke that doubles back is a scribble.
    const float ahead = glm::dot(heading_, step);
    // `atan2` of cross and dot product is the signed angle between two steps: heading (10, 0) and
    // step (10, 10) give atan2(100, 100), an eighth of a turn. Bends in opposite directions cancel
    // out. A turn of 90 degrees or more restarts the sum, as does the first step, whose heading is
    // still zero.
    turnedRadians_ = ahead > 0 ? turnedRadians_ + std::atan2(heading_.x * step.y - heading_.y * step.x, ahead) : 0;
    heading_ = step;
    lastPoint_ = touch.position;
    // Either direction counts. For a count of 3 the sum must reach 6π, about 18.85.
    if (std::abs(turnedRadians_) >= 2 * std::numbers::pi * LauncherConst::ShowLogViewerCount) Open();
}

void LogViewer::OnGUI() {
    constexpr Vec2 kButton{120, 48};
    // Lines are taken only while drawing; until then they wait in the collector, which holds the
    // same number.
    collector_.Drain([this](LogData& line) { lines_.push_back(std::move(line)); });
    while (lines_.size() > kKeptLines) lines_.pop_front();
    gui::Window("Log, newest first", window_, [&] {
        if (gui::Button("Close", Color::White(), kButton)) Close();
        gui::SameLine();
        if (gui::Button("Clear", Color::White(), kButton)) lines_.clear();
        gui::Box("lines", 0, [this] {
            constexpr size_t kShownBytes = 300;
            for (const LogData& line : lines_ | std::views::reverse) {
                gui::Label(line.Line().substr(0, kShownBytes), line.TextColor());
            }
        });
    });
}

}  // namespace banyox
