// Saves the screen as a PNG file, at the end of the frame. An older file of that name is replaced.
#pragma once

#include "framework/core/singleton/base_mgr.h"
#include "framework/resources/camera/screen_const.h"

namespace banyox {

class ScreenshotMgr final : public BaseComponentMgr<ScreenshotMgr> {
public:
    // The whole screen, into the folder of saved data.
    void CaptureScreenshot() { StartRoutine(CaptureWhole()); }
    // The rectangle below, beside the application.
    void CustomCaptureScreenshot() { StartRoutine(CapturePart()); }

    std::string fileName = "Screenshot.png";
    int captureX = 0;  // From the bottom left.
    int captureY = 0;
    int captureWidth = ScreenConst::StandardWidth;
    int captureHeight = ScreenConst::StandardHeight;

private:
    Routine CaptureWhole();
    Routine CapturePart();
};

}  // namespace banyox
