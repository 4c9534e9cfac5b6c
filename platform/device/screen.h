// The screen as the game sees it. Its size is chosen at launch; resizing the window only scales the picture.
#pragma once

#include <string>

#include "platform/base/math.h"

namespace platform {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;

    // "720 x 1280 @ 60Hz"
    std::string ToString() const;
};

// What the game may ask of a phone's screen. A desktop window remembers these and stays as it is.
struct ScreenSettings {
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleep = -2;

    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
    bool fullScreen = false;
    int sleepTimeout = kSystemSleep;  // Honoured: kNeverSleep holds the screen saver off.
};

class Screen {
public:
    static constexpr int kDesignWidth = 720;
    static constexpr int kDesignHeight = 1280;

    static int Width();
    static int Height();
    static Vec2 Size();

    // Takes effect at once. Throws when a side is not positive.
    static void SetResolution(int width, int height, bool fullScreen = false);

    // Between screen points (y up, as touches and cameras use) and canvas space (y down), either way.
    static Vec2 FlipY(Vec2 point);

    static ScreenSettings& Settings();

    // Of the display that the window is on.
    static Resolution DisplayResolution();
    static float Dpi();
    static void SetDisplay(Resolution resolution, float dpi);
};

}  // namespace platform
