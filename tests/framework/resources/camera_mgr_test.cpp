/*
 * Checks how the camera manager fits its cameras to a screen, converts between world and UI
 * positions, and shakes the main camera. The screen size is set before Init, and the expected
 * sizes are read afterwards.
 */
#include "framework/resources/camera/camera_mgr.h"

#include <gmock/gmock.h>

#include "framework/resources/camera/screen_const.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "tests/support/support.h"

namespace banyox {
namespace {

// A screen and the sizes expected on it. The design is 1080x1920 with 6.4 and 60. At 2340 high
// both grow by 2340/1920, to 7.8 and 73.125, while the relatively wider 1536x2048 keeps the design
// values.
struct Fit {
    int width, height;
    float orthographicSize, fieldOfView;
};

class CameraFit : public testing::TestWithParam<Fit> {};

TEST_P(CameraFit, KeepsTheDesignInViewAndConvertsPositionsBothWays) {
    const Fit fit = GetParam();
    platform::Screen::SetResolution(fit.width, fit.height);
    CameraMgr& mgr = CameraMgr::Instance();
    mgr.Init();
    EXPECT_NEAR(mgr.mainCamera->orthographicSize, fit.orthographicSize, 1e-4);
    EXPECT_FLOAT_EQ(mgr.CreateOtherCamera({}, {}).fieldOfView, fit.fieldOfView);
    EXPECT_EQ(ScreenConst::CurrResolutionInfo(), Format("{0}x{1}", fit.width, fit.height));

    const Vec3 aboveCentre{101, 103, 0};
    // UI y grows downwards, so the higher world point must get the smaller y.
    EXPECT_LT(mgr.WorldPosToUIPos(aboveCentre).y, mgr.WorldPosToUIPos({100, 100, 0}).y);
    EXPECT_LT(glm::distance(mgr.UIPosToWorldPos(mgr.WorldPosToUIPos(aboveCentre)), aboveCentre), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraFit,
                         testing::Values(Fit{1080, 1920, 6.4f, 60}, Fit{1080, 2340, 7.8f, 73.125f},
                                         Fit{1536, 2048, 6.4f, 60}));

TEST(CameraMgr, ASecondShakeIsIgnoredSoTheCameraEndsWhereItBegan) {
    CameraMgr& mgr = CameraMgr::Instance();
    mgr.Init();
    const Vec3 rest = mgr.mainCameraGo->Position();
    mgr.ShakeGamePlayCamera();
    test::RunFrames(10);
    EXPECT_NE(mgr.mainCameraGo->Position(), rest);
    // Asked for while the camera is displaced. If this shake took the current position as its
    // rest, the camera would not end exactly where it began.
    mgr.ShakeGamePlayCamera();
    test::RunSeconds(1.5);
    EXPECT_EQ(mgr.mainCameraGo->Position(), rest);
}

}  // namespace
}  // namespace banyox
