#include <set>

#include "platform/base/format.h"
#include "sandbox/server/account/currency.h"
#include "tests/support/journey.h"
#include "tools/drive/play.h"

namespace tarvok {
namespace {

using platform::Format;
using testing::IsSupersetOf;

constexpr int kLevels = 10;
// Long enough for the result screen to settle and for whatever comes with it to open.
constexpr double kSettleSeconds = 3;

// A new player's first sitting, by touch alone: ten levels in a row through every result screen and whatever
// opens over it, then home to the lobby.
class FirstSession : public test::Journey {
protected:
    void OpenTheChests() {
        met.insert("chest");
        OpenKeyChests();
    }

    // Takes what opens over the result screen as a player would: the cash for free, the card through its video.
    void TakeWhatCameWithTheWin() {
        Game().Run(kSettleSeconds);
        if (Game().IsOpen("CashCongratulationUI")) {
            met.insert("cash");
            Game().Tap("CashCongratulationUI/btn_claim");
            Game().WaitClosed("CashCongratulationUI");
        }
        if (Game().IsOpen("GPCardCongratulationUI")) {
            met.insert("card");
            Game().Tap("GPCardCongratulationUI/btn_googleClaim");
            Game().WatchAd();
            Game().WaitClosed("GPCardCongratulationUI");
        }
    }

    std::set<std::string> met;
};

TEST_F(FirstSession, TenLevelsInARowThroughEveryResultThenHome) {
    drive::Driver& game = Start();
    game.Tap("MainUI/gh_gameStart");
    game.WaitClosed("MainUI");
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE(Format("level {0}", level));
        const double before = Diamonds();
        drive::PlayWin(game);
        game.WaitUntil("the result", [&] { return game.IsOpen("WinUI") || game.IsOpen("ChestUI"); });
        if (game.IsOpen("ChestUI")) OpenTheChests();
        game.Wait("WinUI");
        EXPECT_EQ(game.Text("WinUI/text_level"), Format("LEVEL:{0}", level));
        TakeWhatCameWithTheWin();
        if (level == kLevels) {
            TapWhenShown("WinUI/btn_home");
        } else if (level % 2 == 1) {
            TapWhenShown("WinUI/btn_nothanks");
        } else {
            game.Tap("WinUI/btn_rewardAd");
            game.WatchAd();
        }
        game.WaitClosed("WinUI");
        EXPECT_GT(Diamonds(), before);
    }
    game.Wait("MainUI");
    EXPECT_EQ(game.Text("MainUI/text_level"), Format("LEVEL：{0}", kLevels + 1));
    EXPECT_THAT(met, IsSupersetOf({"chest", "cash", "card"}));
}

}  // namespace
}  // namespace tarvok
