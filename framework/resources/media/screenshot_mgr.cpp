/*
 * Saves the whole screen or a rectangle of it as a PNG, after the frame ends.
 */
#include "framework/resources/media/screenshot_mgr.h"

#include "framework/foundation/storage/path_util.h"
#include "platform/base/text.h"
#include "platform/render/graphics.h"

namespace banyox {

Routine ScreenshotMgr::CaptureWhole() {
    co_await platform::EndOfFrame{};
    platform::Graphics::Capture().SavePng(PathUtil::RawDataPath() + fileName);
}

Routine ScreenshotMgr::CapturePart() {
    co_await platform::EndOfFrame{};
    const platform::Bitmap screen = platform::Graphics::Capture();
    // Flips the vertical origin: height 1080, captureY 100 and captureHeight 200 give a top of
    // 780.
    screen.Crop({captureX, screen.Height() - captureY - captureHeight, captureWidth, captureHeight})
        .SavePng(platform::ReplaceAll(PathUtil::ProjectPath(), "Assets", "") + fileName);
}

}  // namespace banyox
