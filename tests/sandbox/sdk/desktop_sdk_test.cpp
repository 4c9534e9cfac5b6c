#include "sandbox/sdk/desktop_sdk.h"

#include <gmock/gmock.h>

#include "platform/device/application.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/scene/engine.h"
#include "sandbox/sdk/overlay/sdk_overlay.h"
#include "tests/support/support.h"

namespace sandbox {
namespace {

using namespace platform;
using testing::ElementsAre;

class Sdk : public testing::Test {
protected:
    Sdk() {
        JavaBridge::Instance().SetReceiver("[Channel]",
                                           BindUnowned([this](const std::string& name, const std::string&) {
                                               // Ad events are left out so that the expected lists
                                               // hold just the answers that matter here.
                                               if (name != "onAdEvent") answers.push_back(name);
                                           }));
    }

    static JavaValue Call(const std::string& name, std::vector<JavaValue> args = {}) {
        return Service<DesktopSdk>().Call("tromek_" + name, args);
    }
    static void ShowVideo() { Call("showVideoAd", {"placement"}); }

    // As a member initialiser this runs before the constructor's body, so the SDK is installed
    // before the receiver is set.
    DesktopSdk& sdk = DesktopSdk::Install();
    std::vector<std::string> answers;
};

// Both ads are asked for at once. At 2.9 seconds the video hasn't been rewarded yet; by 5.2 it is
// rewarded and closed, and the interstitial, which had to wait, has closed too.
TEST_F(Sdk, AVideoRewardsAfterThreeSecondsAndAnInterstitialWaitsItsTurn) {
    ShowVideo();
    Call("showInterstitialAd", {"placement"});
    EXPECT_THAT(answers, ElementsAre());
    test::RunSeconds(2.9);
    EXPECT_THAT(answers, ElementsAre("onVideoAdOpen"));
    test::RunSeconds(2.3);
    EXPECT_THAT(answers, ElementsAre("onVideoAdOpen", "onVideoAdRewarded", "onVideoAdClosed", "onInterstitialAdClose"));
    EXPECT_FALSE(sdk.Overlay().IsCardShowing());
}

// The receiver stands for the game and counts every touch or key that the card lets through.
TEST_F(Sdk, ACardTakesEveryTouchAndClosesEarlyWithoutReward) {
    int reachedTheGame = 0;
    Input::AddReceiver(BindUnowned([&](const InputEvent& event, bool&) {
                           reachedTheGame += event.IsTouch() || event.kind == InputEvent::Kind::KeyDown;
                       }),
                       InputPriority::Ui);

    ShowVideo();
    Input::PostTap({360, 640});
    test::RunFrames(2);
    EXPECT_TRUE(sdk.Overlay().IsCardShowing());
    Input::PostTap(SdkOverlay::CloseButtonPosition());
    test::RunFrames(2);
    ShowVideo();
    Input::PostKey(Key::Escape);
    // Longer than the three seconds a reward takes, so a reward still pending from a closed video
    // would show up.
    test::RunSeconds(4);
    EXPECT_THAT(answers, ElementsAre("onVideoAdOpen", "onVideoAdClosed", "onVideoAdOpen", "onVideoAdClosed"));
    EXPECT_EQ(reachedTheGame, 0);

    // The same spot as before, but with no card up the tap must reach the game.
    Input::PostTap(SdkOverlay::CloseButtonPosition());
    test::RunFrames(1);
    EXPECT_GT(reachedTheGame, 0);
}

TEST_F(Sdk, IdsAndTheSignInAreRemembered) {
    EXPECT_EQ(Call("firebaseIsLogin"), JavaValue(false));
    const JavaValue installId = Call("aid");
    EXPECT_NE(installId, Call("umid"));
    Call("googleLogin");
    // What is asked after the shutdown has to come from saved data. Call looks the service up anew
    // each time, so it doesn't depend on the sdk reference.
    Engine::Shutdown();
    EXPECT_EQ(Call("firebaseIsLogin"), JavaValue(true));
    EXPECT_EQ(Call("aid"), installId);
}

TEST_F(Sdk, OnlyLinksToThePlaceholderDomainBecomeToasts) {
    std::vector<std::string> opened;
    Application::Hooks().openUrl = [&](const std::string& url) { opened.push_back(url); };
    // The first host merely ends in the same letters, and the second has the name in its path. The
    // third is a real subdomain, written with a capital, so the comparison must ignore case.
    for (const char* url :
         {"https://nottarvok.example/", "https://a.test/tarvok.example", "https://www.Tarvok.example/terms"}) {
        Application::OpenUrl(url);
    }
    EXPECT_THAT(opened, ElementsAre("https://nottarvok.example/", "https://a.test/tarvok.example"));
    EXPECT_THAT(sdk.Overlay().Toast(), testing::HasSubstr("/terms"));
    test::RunSeconds(3);
    EXPECT_EQ(sdk.Overlay().Toast(), "");
}

TEST_F(Sdk, TheOverlayDrawsItsLineAlwaysAndItsCardWhileItShows) {
    // Takes the top left pixel as the background and counts those that differ from it.
    const auto drawnPixels = [](const Bitmap& picture) {
        return std::ranges::count_if(picture.Pixels(), [&](Pixel pixel) { return pixel != picture.At(0, 0); });
    };
    const Bitmap idle = Graphics::Capture();
    EXPECT_GT(drawnPixels(idle.Crop({0, 1240, 720, 40})), 1000);
    EXPECT_EQ(drawnPixels(idle.Crop({0, 0, 720, 1240})), 0);

    ShowVideo();
    Call("toast", {"Watch video loading, Please try again."});
    test::RunSeconds(1.2);
    // The area has 720 * 1240 = 892800 pixels, so the card must cover close to half of it.
    EXPECT_GT(drawnPixels(Graphics::Capture().Crop({0, 0, 720, 1240})), 400000);
}

}  // namespace
}  // namespace sandbox
