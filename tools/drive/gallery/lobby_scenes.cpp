/*
 * Pictures of the lobby and of what opens over it: the menu, a toast, a reward and the settings.
 * Some screens are reached by taps, others by calling `CommonGlobal` directly.
 */
#include "game/app/common/common_global.h"
#include "game/services/preferences/preferences_mgr.h"
#include "tools/drive/gallery/gallery.h"

namespace drive {
namespace {

using namespace tarvok;

void Lobby(Studio& studio) {
    Driver& game = studio.Start();
    PreferencesMgr::Instance().SetLevel(12);
    PreferencesMgr::Instance().SetMax_score(148);
    studio.Shot();
    // Changed while the lobby is open; the second that the next shot runs is the time the game has
    // to take it in.
    game.Server().ChangeRules([](sandbox::Rules& rules) { rules.giftsSwitch = false; });
    studio.Shot("no-gifts");
}

void Menu(Studio& studio) {
    // Replaces the 1280 from the studio's constructor, so it must come before `Start`.
    studio.options.rules.newPlayer.diamonds = 128000;
    studio.Start().Tap("MainUI/com_setting/btn_menu");
    studio.Shot({}, 2.5);
}

void Toast(Studio& studio) {
    studio.Start();
    CommonGlobal::Instance().ShowTips("NOT ENOUGH DIAMONDS");
    studio.Shot();
}

void Reward(Studio& studio) {
    Driver& game = studio.Start();
    const CommonGlobal& common = CommonGlobal::Instance();
    common.ShowCongratulateView(CommonGlobal::kDiamondsPicture, 25, CommonGlobal::kDiamondsText);
    studio.Shot();
    game.Tap("CommonCongratulationUI/btn_get");
    // From the studio's 1280 diamonds, this would count up to 1305.
    common.ShowRewardAni(RewardType::diamond, common.Diamonds(), common.Diamonds() + 25);
    studio.Shot("flight", 0.8);
}

void Settings(Studio& studio) {
    Driver& game = studio.Start();
    game.Tap("MainUI/btn_head");
    studio.Shot();
    game.Tap("SettingUI/btn_rateUs");
    studio.Shot("stars");
    // Cells count from 0, so this is the fifth star, which leads on to `FullRateUI`. The second
    // star, tapped further down, leads to the feedback instead.
    game.Tap("RateUsUI/list_star/4");
    studio.Shot("store");
    game.Tap("FullRateUI/btn_close");
    game.Tap("SettingUI/btn_rateUs");
    game.Tap("RateUsUI/list_star/1");
    studio.Shot("feedback");
}

}  // namespace

GalleryScenes LobbyScenes() {
    return {
        {"lobby-main", Lobby},    {"lobby-menu", Menu},         {"lobby-toast", Toast},
        {"lobby-reward", Reward}, {"lobby-settings", Settings},
    };
}

}  // namespace drive
