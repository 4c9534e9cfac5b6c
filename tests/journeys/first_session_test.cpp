#include <set>

#include "platform/base/format.h"
#include "tests/support/journey.h"
#include "tools/drive/session.h"

namespace tarvok {
namespace {

using platform::Format;
using testing::IsSupersetOf;

constexpr int kLevels = 10;

// A new player's first sitting, by touch alone: ten levels in a row through every result screen and whatever
// opens over it, then home to the lobby, and every button there opened and backed out of.
using FirstSession = test::Journey;

TEST_F(FirstSession, TenLevelsInARowThroughEveryResultThenHomeAndEveryLobbyButton) {
    drive::Driver& game = Start();
    double before = 0;
    const std::set<std::string> met = drive::PlayLevelsInARow(
        game, kLevels,
        {.before = [&](int) { before = Diamonds(); },
         .atResult = [&](int level) { EXPECT_EQ(game.Text("WinUI/text_level"), Format("LEVEL:{0}", level)); },
         .after = [&](int level) { EXPECT_GT(Diamonds(), before) << "level " << level; }});
    EXPECT_EQ(game.Text("MainUI/text_level"), Format("LEVEL：{0}", kLevels + 1));
    EXPECT_THAT(met, IsSupersetOf({"chest", "cash", "card"}));

    const std::set<std::string> opened = drive::VisitLobbyButtons(game);
    EXPECT_THAT(opened, IsSupersetOf({"SettingUI", "SelectKnifeUI", "PayPalActivityUI", "GPCardExchangeUI"}));
    EXPECT_TRUE(game.CanTap("MainUI/gh_gameStart"));
}

}  // namespace
}  // namespace tarvok
