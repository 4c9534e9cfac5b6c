// A server whose disk is full tells the player of each thing played that it could not keep, above whatever is open.
#include <functional>

#include "desktop/phone.h"
#include "framework/core/ui/ui_mgr.h"
#include "game/app/common/common_global.h"
#include "game/services/preferences/preferences_mgr.h"
#include "platform/ui/stage.h"
#include "tests/support/journey.h"
#include "tools/drive/play.h"

namespace tarvok {
namespace {

using platform::ui::Panel;
using platform::ui::Widget;
using testing::IsEmpty;

using FullDisk = test::Journey;

constexpr std::string_view kTipText = "TipsUI/com_tipContent/text_content";

// The open screens that the stage draws after the tip: it draws its tree depth first, children in order. The line
// that says the money is play money may be drawn over anything.
std::vector<std::string> ScreensOverTheTip() {
    std::vector<std::string> drawn;
    const std::function<void(const Widget&)> visit = [&](const Widget& widget) {
        for (const auto& screen : UIMgr::Instance().ExistDynamicUIs()) {
            if (screen && screen->baseUI.Get() == &widget) drawn.push_back(screen->uiName);
        }
        if (const auto* panel = dynamic_cast<const Panel*>(&widget)) {
            for (const auto& child : panel->Children()) visit(*child);
        }
    };
    visit(platform::ui::Stage::Instance().Root());
    const auto tip = std::ranges::find(drawn, "TipsUI");
    if (tip == drawn.end()) return {"no tip at all"};
    std::vector<std::string> over(tip + 1, drawn.end());
    std::erase(over, "WaterMaskUI");
    return over;
}

TEST_F(FullDisk, EachRefusalIsSaidAboveWhateverIsOpenAfterAnyOtherTip) {
    drive::Driver& game = Start();
    game.ExpectError("was not saved");
    const double diamonds = Diamonds();
    game.Server().ChangeRules([](sandbox::Rules& rules) { rules.isDiskFull = true; });
    const std::string notSaved =
        "The disk is full: your progress was not saved. Make room for " + desktop::Phone::ServerFolder().string() + ".";

    // The level's result, over the win screen.
    game.Tap("MainUI/gh_gameStart");
    drive::PlayWin(game);
    game.Wait("WinUI");
    game.Wait("TipsUI");
    EXPECT_EQ(game.Text(kTipText), notSaved);
    EXPECT_THAT(ScreensOverTheTip(), IsEmpty());
    game.WaitClosed("TipsUI");

    // The claim, a moment later, over the diamonds that fly to the balance.
    TapWhenShown("WinUI/btn_nothanks");
    game.Wait("TipsUI");
    EXPECT_TRUE(game.IsOpen("RewardTransitionUI"));
    EXPECT_EQ(game.Text(kTipText), notSaved);
    EXPECT_THAT(ScreensOverTheTip(), IsEmpty());
    game.WaitClosed("TipsUI");

    // Refused while another tip shows: said once that one has gone.
    CommonGlobal::Instance().ShowTips("IN THE WAY");
    PreferencesMgr::Instance().SaveAll();
    game.Run(0.5);
    EXPECT_EQ(game.Text(kTipText), "IN THE WAY");
    game.WaitUntil("the refusal's tip", [&] { return game.IsOpen("TipsUI") && game.Text(kTipText) == notSaved; });
    EXPECT_THAT(ScreensOverTheTip(), IsEmpty());

    // Refused while its own words are on screen: they say it, and no second tip follows.
    const Handle<BaseUI> tip(*UIMgr::Instance().GetDynamicUI("TipsUI"));
    PreferencesMgr::Instance().SaveAll();
    game.WaitUntil("the tip to go", [&] { return !tip || tip->isClose; });
    EXPECT_FALSE(game.IsOpen("TipsUI"));
    EXPECT_EQ(Diamonds(), diamonds);
}

}  // namespace
}  // namespace tarvok
