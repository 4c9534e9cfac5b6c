// The screens that end a level come up while the player may still be tapping at a throwing pace.
#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "sandbox/sdk/overlay/sdk_overlay.h"
#include "tests/support/journey.h"
#include "tools/drive/play.h"

namespace tarvok {
namespace {

using platform::Input;
using platform::Screen;
using platform::Vec2;
using TouchKind = platform::InputEvent::Kind;

constexpr double kTapSeconds = 0.25;  // Four a second.
// The taps go on until the screen has been open this long, which its entrance outlasts.
constexpr double kTappedOpenSeconds = 0.5;
constexpr double kPastEntranceSeconds = 1;

struct Ending {
    std::string_view name;
    std::string_view screen;
    std::string_view button;  // The one that starts a video.
    void (*reach)(drive::Driver& game);
};

const Ending kEndings[] = {
    {"Win", "WinUI", "WinUI/btn_rewardAd", [](drive::Driver& game) { drive::PlayWin(game); }},
    {"Continue", "ExtraLifeUI", "ExtraLifeUI/btn_ad", [](drive::Driver& game) { drive::PlayLose(game); }},
    {"Defeat", "DefeatedUI", "DefeatedUI/btn_ad",
     [](drive::Driver& game) {
         drive::PlayLose(game);
         drive::TapWhenShown(game, "ExtraLifeUI/btn_nothanks");
     }},
};

class ResultScreens : public test::Journey {
protected:
    drive::Driver& Reach(const Ending& ending) {
        Start().Tap("MainUI/gh_gameStart");
        ending.reach(Game());
        return Game();
    }

    bool IsVideoShowing() { return Game().Sdk().Overlay().IsCardShowing(); }

    // A plain tap, once the screen takes touches, does start the video.
    void ExpectTheButtonToWork(const Ending& ending) {
        Game().Tap(ending.button);
        EXPECT_TRUE(Game().RunUntil([&] { return IsVideoShowing(); }, 1));
    }
};

class EveryEnding : public ResultScreens, public testing::WithParamInterface<Ending> {};

TEST_P(EveryEnding, TapsAtAThrowingPaceDoNotPressAButtonOnItsWayIn) {
    drive::Driver& game = Reach(GetParam());
    for (double openSeconds = 0; openSeconds < kTappedOpenSeconds && !IsVideoShowing();) {
        // At the button wherever it is at that moment, the worst aim there is.
        const bool isOpen = game.IsOpen(GetParam().screen);
        game.TapAt(isOpen ? game.Get(GetParam().button).GlobalCenter() : Screen::Size() / 2.f);
        game.Run(kTapSeconds);
        if (isOpen) openSeconds += kTapSeconds;
    }
    EXPECT_FALSE(IsVideoShowing());
    ExpectTheButtonToWork(GetParam());
}

INSTANTIATE_TEST_SUITE_P(, EveryEnding, testing::ValuesIn(kEndings),
                         [](const auto& ending) { return std::string(ending.param.name); });

// Whether the finger came down once the screen was open, on its way in.
class EveryMoment : public ResultScreens, public testing::WithParamInterface<bool> {};

TEST_P(EveryMoment, ATouchThatCameDownBeforeTheScreenHadOpenedPressesNothingWhereItComesUp) {
    const Ending& win = kEndings[0];
    drive::Driver& game = Reach(win);
    if (GetParam()) game.Wait(win.screen);
    const Vec2 down = GetParam() ? game.Get(win.button).GlobalCenter() : Screen::Size() / 2.f;
    Input::PostTouch(TouchKind::TouchDown, Screen::FlipY(down));
    game.Wait(win.screen);
    game.Run(kPastEntranceSeconds);
    Input::PostTouch(TouchKind::TouchUp, Screen::FlipY(game.Get(win.button).GlobalCenter()));
    game.Run(kTapSeconds);
    EXPECT_FALSE(IsVideoShowing());
    ExpectTheButtonToWork(win);
}

INSTANTIATE_TEST_SUITE_P(, EveryMoment, testing::Bool(),
                         [](const auto& moment) { return moment.param ? "DuringItsEntrance" : "BeforeItOpened"; });

}  // namespace
}  // namespace tarvok
