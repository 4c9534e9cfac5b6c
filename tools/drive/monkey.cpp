/*
 * Stresses the game with random touches and counts which screens they reach. RunMonkey calls Act
 * once per touch. Act may cause trouble, touches, lets time pass and then checks two things:
 * whether an exception was logged, and whether the game has been away from lobby and play for too
 * long. The random choices in Monkey draw on one stream, so adding or reordering a draw changes
 * the whole run for a given seed.
 */
#include "tools/drive/monkey.h"

#include "game/gameplay/level/level_data_ctrl.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "platform/base/time.h"
#include "platform/ui/stage.h"

namespace drive {
namespace {

using platform::Error;
using platform::Format;
using platform::Vec2;

constexpr int kTouchesPerTrouble = 60;
// Away from the lobby and from play: when it starts to look for the way back, and when it gives up.
constexpr int kHomesickTouches = 150;
// Between 150 and 600 touches away it looks for buttons only, which leaves 450 touches to find the
// way back.
constexpr int kMostTouchesAway = 600;
constexpr int kSecondsPerDay = 24 * 3600;
// Includes an empty text, a format placeholder with an unclosed tag, and characters beyond ASCII.
constexpr const char* kTexts[] = {"", "7", "ABC123", "player@example.com", "{0} [color=", "名字"};

class Monkey final : public platform::Object {
public:
    // The driver is kept by reference and must outlive the monkey. The log keeps a binding to this
    // object, so the destructor has to remove it with the same object and method.
    Monkey(Driver& driver, uint64_t seed) : game_(driver), random_(seed) {
        platform::Log::AddListener(Bind(this, &Monkey::OnLogLine));
    }
    ~Monkey() override { platform::Log::RemoveListener(Bind(this, &Monkey::OnLogLine)); }

    void Act() {
        if (OneIn(kTouchesPerTrouble)) MakeTrouble();
        Touch();
        game_.Run(OneIn(20) ? 1.5 : random_.Range(0.f, 0.2f));
        // The listener only stores the text; the failure is thrown here, outside the logging call.
        if (!exception_.empty()) Fail("An exception was logged: " + exception_);
        touchesAway_ = IsHome() ? 0 : touchesAway_ + 1;
        if (touchesAway_ > kMostTouchesAway) Fail("There is no way out");
    }

private:
    // The upper end of Range is excluded for whole numbers: OneIn(4) draws 0 to 3 and is true for
    // 0. The picks from arrays below rely on the same rule.
    bool OneIn(int chances) { return random_.Range(0, chances) == 0; }
    Vec2 AnyPoint() { return Vec2{random_.Value(), random_.Value()} * platform::Screen::Size(); }

    // The shoot button alone is not enough; the level must be in play as well.
    bool IsHome() const {
        return game_.CanTap("MainUI/gh_gameStart") ||
               (game_.CanTap("GamePlayUI/btn_shoot") && tarvok::LevelDataCtrl::Instance().IsPlaying());
    }

    // The order sets the odds. When homesick, nothing but buttons is tried, or a random point if
    // none is in reach. Otherwise typing comes first, if an input has the focus, then back, a
    // drag, and last a tap, which goes for a button three times in four.
    void Touch() {
        if (touchesAway_ > kHomesickTouches) return game_.TapAt(AnyButton().value_or(AnyPoint()));
        if (platform::ui::Stage::Instance().Focus() && OneIn(2)) {
            return game_.Type(kTexts[random_.Range(0, static_cast<int>(std::size(kTexts)))]);
        }
        if (OneIn(50)) return game_.PressBack();
        const Vec2 point = AnyPoint();
        if (OneIn(20)) return game_.Drag(point, AnyPoint());
        game_.TapAt(OneIn(4) ? point : AnyButton().value_or(point));
    }

    std::vector<std::string> ButtonsInReach() const {
        std::vector<std::string> paths = platform::Split(game_.Tree(), '\n');
        std::erase_if(paths, [this](const std::string& path) {
            return !platform::Contains(path, "/btn_") || path.ends_with('"') || !game_.CanTap(path);
        });
        return paths;
    }

    // Buttons are small, and blind touches would seldom get deep into the game.
    std::optional<Vec2> AnyButton() {
        std::vector<std::string> paths = ButtonsInReach();
        // The top bar only ever leads further away.
        if (touchesAway_ > kHomesickTouches) {
            std::erase_if(paths, [](const std::string& path) { return path.starts_with("BasicInfoUI/"); });
        }
        // Must come before the pick, since there is nothing to draw from an empty list.
        if (paths.empty()) return std::nullopt;
        return game_.Get(paths[random_.Range(0, static_cast<int>(paths.size()))]).GlobalCenter();
    }

    void MakeTrouble() {
        using sandbox::VideoOutcome;
        // Plays is listed twice, so a video plays in half of the draws and each kind of failure
        // gets a quarter.
        constexpr VideoOutcome kVideos[] = {VideoOutcome::Plays, VideoOutcome::Plays, VideoOutcome::Fails,
                                            VideoOutcome::NotLoaded};
        game_.Sdk().settings.video = kVideos[random_.Range(0, static_cast<int>(std::size(kVideos)))];
        if (OneIn(4)) {
            platform::Engine::SetPaused(true);
            platform::Engine::SetPaused(false);
        }
        // With a server of someone else's, the trouble ends here: neither are connections dropped
        // nor does the day change.
        if (!game_.HasServer()) return;
        if (OneIn(5)) game_.Server().DropConnections();
        if (OneIn(12)) platform::WallClock::Shift(kSecondsPerDay);
    }

    void OnLogLine(const platform::LogLine& line) {
        // Only the first exception is kept, as later ones may just follow from it.
        if (line.kind == platform::LogKind::Exception && exception_.empty()) exception_ = line.text;
    }

    [[noreturn]] void Fail(const std::string& reason) const {
        throw Error(Format("{0} (open: {1}; in reach: {2})", reason, platform::Join(game_.OpenScreens(), ", "),
                           platform::Join(ButtonsInReach(), ", ")));
    }

    Driver& game_;
    platform::RandomStream random_;
    std::string exception_;
    int touchesAway_ = 0;
};

}  // namespace

std::map<std::string, int> RunMonkey(Driver& driver, int touches, uint64_t seed) {
    // Comes before the monkey exists, so what is logged during the start does not count as a
    // fault.
    driver.WaitForStart();
    Monkey monkey(driver, seed);
    std::map<std::string, int> visits;
    for (int touch = 0; touch < touches; ++touch) {
        try {
            monkey.Act();
        } catch (const std::exception& error) {
            throw Error(Format("Touch {0} of {1}: {2}", touch + 1, touches, error.what()));
        }
        // A touch counts once for every open screen. With three screens open throughout, 10
        // touches add 30 in total.
        for (const std::string& screen : driver.OpenScreens()) ++visits[screen];
    }
    return visits;
}

std::string DescribeMonkeyRun(const std::map<std::string, int>& visits, int touches) {
    std::string lines = "Screens, and the touches made while each was open:\n";
    for (const auto& [screen, count] : visits) lines += Format("  {0,-26} {1,6}\n", screen, count);
    return lines + Format("{0} random touches, no fault\n", touches);
}

}  // namespace drive
