// Puts a screen written in the test on the stage, and touches it as a player would.
#pragma once

#include <gmock/gmock.h>

#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/ui/packages.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets.h"
#include "tests/support/support.h"

namespace platform::ui {

class UiTest : public testing::Test {
protected:
    using Kind = InputEvent::Kind;

    // `content` is the inside of the screen; `others` are further definitions.
    Panel& Show(const std::string& content, const std::string& others = "") {
        Packages::AddFromText("Test", "<package id='testpack'><component name='screen' item='s0'>" + content +
                                          "</component>" + others + "</package>");
        screen = Stage::Instance().Root().AddChild(Packages::Create("Test", "screen"));
        return *screen;
    }

    template <class T = Widget>
    T& Get(std::string_view path) {
        return Cast<T>(*Handle<Widget>(screen->FindPath(path)));
    }

    void Record(Event<WidgetEvent&>& event, std::string note) {
        event.Add(BindUnowned([this, note] { heard.push_back(note); }));
    }

    static void Touch(Kind kind, Vec2 global) {
        Input::PostTouch(kind, Screen::FlipY(global));
        test::RunFrames(1);
    }
    static void Tap(Vec2 global) {
        Touch(Kind::TouchDown, global);
        Touch(Kind::TouchUp, global);
    }
    void Tap(std::string_view path) { Tap(Get(path).GlobalCenter()); }
    // The finger rests for `holdFrames` before it lifts.
    static void Swipe(Vec2 from, Vec2 by, int holdFrames = 0) {
        constexpr int kSteps = 10;
        Touch(Kind::TouchDown, from);
        for (int step = 1; step <= kSteps; ++step) Touch(Kind::TouchMove, from + by * (float(step) / kSteps));
        test::RunFrames(holdFrames);
        Touch(Kind::TouchUp, from + by);
    }

    Handle<Panel> screen;
    std::vector<std::string> heard;
};

}  // namespace platform::ui
