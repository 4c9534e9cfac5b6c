/*
 * Wins or loses levels by timing touches on the shoot button. A throw first clears what covers the
 * battle, then lets Eye follow the board's speed until the predicted angles suit the aim, then
 * taps and waits for the landing. StickKnife wants a gap and PlayLose a knife; both go through
 * ThrowAt. The state of the level and the board is read from the game's singletons, so a game must
 * be running.
 */
#include "tools/drive/play.h"

#include <cmath>
#include <ranges>

#include "game/gameplay/board/on_board_knife.h"
#include "game/gameplay/board/spin_board_system.h"
#include "game/gameplay/game_ctrl.h"
#include "game/gameplay/knife/knife_system.h"
#include "platform/base/text.h"
#include "platform/base/time.h"

namespace drive {
namespace {

using platform::Error;
using platform::Format;
using tarvok::GameCtrl;
using tarvok::LevelDataCtrl;
using tarvok::SpinBoard;

constexpr std::string_view kShootArea = "GamePlayUI/btn_shoot";
constexpr std::string_view kDismissButtons[] = {"/btn_close", "/btn_noThanks", "/btn_no"};
constexpr double kIntroSeconds = 3;  // What covers the battle for longer will not go by itself.

// Seconds after the touch: the blade comes among the handles, and reaches the rim at the soonest and the latest.
constexpr float kReachesHandles = 0.025f;
constexpr float kLandsSoonest = 0.06f;
constexpr float kLandsLatest = 0.09f;
// Degrees.
constexpr float kHandleClearance = 7;
// The game's own smallest gap between knives, plus 2.5 degrees for errors in the forecast.
constexpr float kRimClearance = SpinBoard::kMinKnifeGapDegrees + 2.5f;
constexpr float kDeadOn = 5;

enum class Aim { Gap, Knife };

LevelDataCtrl& Level() { return LevelDataCtrl::Instance(); }
SpinBoard& Board() { return GameCtrl::Instance().spinBoardSystem->Board(); }
// Play also stops when a stage is won, so only a stop without a win means a strike.
bool HasStruck() { return !Level().IsPlaying() && !Level().IsCurrentStageWin; }

// Follows the board's speed from frame to frame, to tell where a knife thrown now would meet it.
class Eye {
public:
    // Meant to be called once a frame, as it divides by the time of a single frame. The first call
    // knows only a speed and leaves the acceleration empty. From 100 to 103 in 0.02 seconds gives
    // 150.
    void Watch() {
        const float speed = Level().CurrentSpinBoardSpeed;
        acceleration_ = speed_ ? (speed - *speed_) / platform::Time::Delta() : std::optional<float>();
        speed_ = speed;
    }

    bool Sees(Aim aim) const {
        // Needs two watched frames before it can judge.
        if (!acceleration_) return false;
        if (aim == Aim::Knife) return NearestKnife(kLandsSoonest, kLandsSoonest) < kDeadOn;
        return NearestKnife(kReachesHandles, kLandsSoonest) > kHandleClearance &&
               NearestKnife(kLandsSoonest, kLandsLatest) > kRimClearance;
    }

private:
    float AngleIn(float seconds) const {
        // Distance under constant acceleration. At speed 100 and acceleration 50, the board turns
        // (100 + 1.5) * 0.06 = 6.09 degrees in 0.06 seconds.
        return Board().IncomingAngle() + (*speed_ + *acceleration_ * seconds / 2) * seconds;
    }

    // How near a stuck knife comes to the line of flight between two moments.
    float NearestKnife(float from, float to) const {
        const float middle = (AngleIn(from) + AngleIn(to)) / 2;
        float nearest = 180;
        for (const auto& stuck : Board().OnBoardKnifes())
            nearest = std::min(nearest, std::abs(std::remainder(stuck->Angle - middle, 360.f)));
        // Takes off half of the sweep. From 10 to 14 degrees the middle is 12; a knife at 20 is 8
        // away, and 6 from the sweep. Below zero means that the knife lies within it. The
        // remainder above keeps differences within 180, so 350 and 10 are 20 apart.
        return nearest - std::abs(AngleIn(to) - middle);
    }

    std::optional<float> speed_;
    std::optional<float> acceleration_;
};

void DismissPopUp(Driver& driver) {
    const std::vector<std::string> paths = platform::Split(driver.Tree(), '\n');
    // Goes from the end of the tree and taps at most one button, leaving the caller to look again.
    for (const std::string& path : paths | std::views::reverse) {
        const auto endsPath = [&](std::string_view name) { return path.ends_with(name); };
        if (std::ranges::any_of(kDismissButtons, endsPath) && driver.CanTap(path)) return driver.Tap(path);
    }
}

void UncoverBattle(Driver& driver) {
    for (double waited = 0; waited < Driver::kPatienceSeconds; waited += kIntroSeconds) {
        if (driver.RunUntil([&] { return driver.CanTap(kShootArea); }, kIntroSeconds)) return;
        DismissPopUp(driver);
    }
    throw Error(Format("{0} stays out of reach (open: {1})", kShootArea, platform::Join(driver.OpenScreens(), ", ")));
}

bool IsBoardReady() {
    // A board still growing or shrinking is not ready: its scale must be 1.
    return Level().IsPlaying() && GameCtrl::Instance().knifeSystem->HasKnifeInHand() &&
           std::abs(Board().sceneObject->Scale().x - 1) < 1e-4f;
}

void ThrowAt(Driver& driver, Aim aim) {
    do {
        UncoverBattle(driver);
        // A new Eye for each try, because time may have passed while the battle was uncovered and
        // an old speed would give a false acceleration. The loop starts over if something covers
        // the button just as the aim comes good.
        Eye eye;
        driver.WaitUntil(aim == Aim::Gap ? "a gap between the knives" : "a knife to aim at", [&] {
            eye.Watch();
            return IsBoardReady() && eye.Sees(aim);
        });
    } while (!driver.CanTap(kShootArea));
    driver.TapAt(driver.Get(kShootArea).GlobalCenter());
    driver.WaitUntil("the knife to land", [] { return !GameCtrl::Instance().knifeSystem->HasKnifeInFlight(); });
}

void WaitForStage(Driver& driver) {
    driver.WaitUntil("a level in play", [] { return Level().IsPlaying(); });
}

}  // namespace

void StickKnife(Driver& driver) {
    WaitForStage(driver);
    ThrowAt(driver, Aim::Gap);
    if (HasStruck())
        throw Error(Format("Struck a knife in level {0}, stage {1}", Level().CurrentLevelID(), Level().CurrentStage));
}

int PlayWin(Driver& driver) {
    WaitForStage(driver);
    const int level = Level().CurrentLevelID();
    // The win shows as a change of the current level, so the number has to be read before the
    // first throw.
    const auto isWon = [level] { return Level().CurrentLevelID() != level; };
    while (!isWon()) {
        StickKnife(driver);
        driver.WaitUntil("the next stage", [&] { return Level().IsPlaying() || isWon(); });
    }
    return level;
}

int PlayLose(Driver& driver) {
    do {
        WaitForStage(driver);
        // An empty board has nothing to strike, so the first knife goes into a gap and becomes a
        // target for the next.
        ThrowAt(driver, Board().OnBoardKnifes().empty() ? Aim::Gap : Aim::Knife);
    } while (!HasStruck());
    return Level().CurrentStage;
}

}  // namespace drive
