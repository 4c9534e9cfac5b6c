/*
 * Pictures of battles and of the screens that follow them. A scene enters a level through the
 * lobby, plays it with the helpers from play.h and takes its pictures on the way; whatever shapes
 * the outcome, such as a cap on the reward, is put in place before the battle is won or lost. The
 * seasonal knife alone needs no battle.
 */
#include "framework/core/ui/ui_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/config/common_vo_static.h"
#include "game/config/tables/reward_tables.h"
#include "game/gameplay/popups/level_popups.h"
#include "game/services/preferences/preferences_mgr.h"
#include "tools/drive/gallery/gallery.h"
#include "tools/drive/play.h"

namespace drive {
namespace {

using namespace tarvok;

// Enters a level by way of the lobby. The level has to be set before the tap that starts the
// battle. The driver returned belongs to the studio, and another launch would replace it.
Driver& Play(Studio& studio, int level) {
    Driver& game = studio.Start();
    PreferencesMgr::Instance().SetLevel(level);
    game.Tap("MainUI/gh_gameStart");
    return game;
}

void Normal(Studio& studio) {
    Driver& game = Play(studio, 11);
    for (int knife = 0; knife < 3; ++knife) StickKnife(game);
    studio.Shot({}, 0.4);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::SkipLevelUI_Open);
    studio.Shot("skip");
}

// One function for each level, so that each fits the plain function pointer in `GalleryScene`.
template <int kLevel>
void Special(Studio& studio) {
    Driver& game = Play(studio, kLevel);
    studio.Shot("intro");
    for (int knife = 0; knife < 2; ++knife) StickKnife(game);
    studio.Shot({}, 0.25);
    PlayWin(game);
    // `IsOpen` looks once and does not wait, so a level that does not bring up this screen just
    // yields two pictures instead of three.
    if (game.IsOpen("CashCongratulationUI")) studio.Shot("congratulation");
}

void Win(Studio& studio) {
    Driver& game = Play(studio, 2);
    PreferencesMgr::Instance().SetNoClaimWinRewardNumber(3);
    PlayWin(game);
    studio.Shot({}, 3);
    game.Tap("WinUI/btn_rewardAd");
    game.WatchAd();
    studio.Shot("multiplied");
}

void WinAtCap(Studio& studio) {
    Driver& game = Play(studio, 1);
    // A copy of the row is changed and put back. This has to happen before `PlayWin`, as the cap
    // bears on that win's reward.
    DailyRewardsVO today = *DailyRewardsVOModel::Instance().RequireVO(1);
    today.levelDiamondsMax = 1;
    DailyRewardsVOModel::Instance().PutVO(std::move(today));
    PlayWin(game);
    studio.Shot({}, 3);
}

void Defeat(Studio& studio) {
    Driver& game = Play(studio, 11);
    // A static value, which lasts as long as the process; each scene has its own process, so no
    // other scene sees it.
    CommonVOStatic::defeatedAdClick = 1;
    PlayLose(game);
    studio.Shot("continue", 3.5);
    game.Wait("DefeatedUI");
    studio.Shot({}, 3);
    game.Tap("DefeatedUI/btn_ad");
    game.WatchAd();
    game.Wait("MainUI");
    // A second defeat in the same run, so that the last picture shows the screen after its ad has
    // been used.
    game.Tap("MainUI/gh_gameStart");
    PlayLose(game);
    game.Wait("DefeatedUI");
    studio.Shot("cooling", 3);
}

// Its controller never opens it.
void SeasonalKnife(Studio& studio) {
    studio.Start();
    // Held in a local while the shot's frames run, as the screen is built on this controller.
    const auto ctrl = Create<GetChristmasKnifeUICtrl>();
    UIMgr::Instance().Adopt(Create<GetChristmasKnifeUI>(*ctrl)).Open();
    studio.Shot();
}

}  // namespace

GalleryScenes BattleScenes() {
    return {
        {"battle-normal", Normal},   {"battle-diamond", Special<3>},
        {"battle-boss", Special<5>}, {"battle-cash", Special<7>},
        {"battle-win", Win},         {"battle-win-at-cap", WinAtCap},
        {"battle-defeat", Defeat},   {"battle-seasonal-knife", SeasonalKnife},
    };
}

}  // namespace drive
