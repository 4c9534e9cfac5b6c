/*
 * Covers the on-screen console, the gesture that opens the log viewer, and the web search for an
 * error. The first two run in a launched game with simulated touches; the last replaces the hook
 * that opens urls and needs no game.
 */
#include <numbers>

#include "framework/core/app/app_const.h"
#include "framework/core/launch/engine_launcher.h"
#include "framework/core/launch/launcher_const.h"
#include "framework/foundation/diagnostics/assist_app_console.h"
#include "framework/foundation/diagnostics/assist_debug_mgr.h"
#include "framework/foundation/diagnostics/debug_utils.h"
#include "framework/foundation/diagnostics/log_viewer.h"
#include "platform/device/application.h"
#include "platform/input/input.h"
#include "tests/support/journey.h"

namespace banyox {
namespace {

using DeveloperTools = test::Journey;
using platform::Input;
using Kind = platform::InputEvent::Kind;

TEST_F(DeveloperTools, TheConsoleTakesItsOwnTouchesAndKeepsNoPlainLines) {
    // Set before the launch, so that the console already exists when it is looked up below.
    AppConst::IsEnableAssistAppConsole = true;
    Start().Run(0.2);
    auto& console = *AssistDebugMgr::Instance().Owner().FindComponentInChildren<AssistAppConsole>();
    const size_t before = console.Entries().size();
    platform::Log::Info("plain");
    platform::Log::Warning("odd");
    // The tap must expand the console and must not reach the game beneath it, where it could open
    // the redeem windows.
    Game().TapAt({30, 34});
    Game().Run(0.2);
    EXPECT_TRUE(console._expansion);
    EXPECT_FALSE(Game().IsOpen("RedeemUI") || Game().IsOpen("RedeemTipUI"));
    // Just one entry is added for two log lines: the warning is kept and the plain line is not.
    ASSERT_EQ(console.Entries().size(), before + 1);
    EXPECT_EQ(console.Entries().back().message, "odd");
}

TEST_F(DeveloperTools, EnoughCirclesInOneStrokeOpenTheLogViewer) {
    Start();
    LauncherConst::ShowLogViewerCount = 3;
    const auto draw = [this](float circles) {
        constexpr float kTurn = 2 * std::numbers::pi_v<float>;
        const auto at = [](float angle) { return Vec2{360, 640} + 120.f * Vec2{std::cos(angle), std::sin(angle)}; };
        Input::PostTouch(Kind::TouchDown, at(0));
        // Sixteen moves make a circle of radius 120, with a frame between moves so that each is
        // handled separately. Two and a half circles are about 40 moves.
        for (float angle = 0; angle < circles * kTurn; angle += kTurn / 16) {
            Game().Step();
            Input::PostTouch(Kind::TouchMove, at(angle));
        }
        // Ends the stroke. Two strokes of 2.5 circles make 5 together and still open nothing, so
        // the count must start anew with each stroke.
        Input::CancelTouches();
        Game().Run(0.1);
        return EngineLauncher::LogViewer->IsOpen();
    };
    EXPECT_FALSE(draw(2.5f));
    EXPECT_FALSE(draw(2.5f));
    EXPECT_TRUE(draw(3.5f));
}

TEST(ExceptionSearch, EncodesTheMessage) {
    std::vector<std::string> opened;
    platform::Application::Hooks().openUrl = [&](const std::string& url) { opened.push_back(url); };
    SearchUtil::ExceptionSearch(std::runtime_error("a&b#c"));
    // Left unencoded, & would begin a new parameter and # would cut off the rest of the query.
    EXPECT_THAT(opened, testing::AllOf(testing::SizeIs(4), testing::Each(testing::EndsWith("=a%26b%23c"))));
}

}  // namespace
}  // namespace banyox
