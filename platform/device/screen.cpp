/*
 * Keeps the size of the screen, the mode of its display and the settings in one state object that
 * the static functions read and write. The size starts at the design size and changes only through
 * SetResolution, which rejects a side of zero or less before it stores anything, so a caller may
 * divide by Size().
 */
#include "platform/device/screen.h"

#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/base/immortal.h"

namespace platform {
namespace {

struct ScreenState {
    int width = Screen::kDesignWidth;
    int height = Screen::kDesignHeight;
    Resolution display{Screen::kDesignWidth, Screen::kDesignHeight};
    float dpi = 96;
    ScreenSettings settings;
};

ScreenState& State() { return Immortal<ScreenState>(); }

}  // namespace

std::string Resolution::ToString() const { return Format("{0} x {1} @ {2}Hz", width, height, refreshRate); }

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
Vec2 Screen::Size() { return {Width(), Height()}; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) throw Error(Format("{0} x {1} is not a screen size", width, height));
    State().width = width;
    State().height = height;
    State().settings.fullScreen = fullScreen;
}

// One subtraction serves both ways: on a screen 1280 high, y 100 becomes 1180, and 1180 becomes
// 100.
Vec2 Screen::FlipY(Vec2 point) { return {point.x, Size().y - point.y}; }

ScreenSettings& Screen::Settings() { return State().settings; }
Resolution Screen::DisplayResolution() { return State().display; }
float Screen::Dpi() { return State().dpi; }

void Screen::SetDisplay(Resolution resolution, float dpi) {
    State().display = resolution;
    State().dpi = dpi;
}

}  // namespace platform
