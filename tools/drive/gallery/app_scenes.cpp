#include "framework/core/app/app.h"
#include "framework/core/dispatch/dispatchers.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "tools/drive/gallery/gallery.h"
#include "tools/drive/play.h"

namespace drive {
namespace {

using namespace tarvok;

void Loading(Studio& studio) {
    studio.options.rules.isSilent = true;
    studio.Launch();
    studio.Shot();
}

void Reconnect(Studio& studio) {
    studio.options.rules.loginDelay = 9;
    Driver& game = studio.Launch();
    game.ExpectError("RELOGIN MUST DELAY");
    game.Wait("ReconnectUI");
    studio.Shot();
    studio.Shot("help", 5);
}

void DiskFull(Studio& studio) {
    studio.options.rules.isDiskFull = true;
    Driver& game = studio.Launch();
    game.ExpectError("was not saved");
    game.Wait("ReconnectUI");
    studio.Shot();
}

void NotSaved(Studio& studio) {
    Driver& game = studio.Start();
    game.ExpectError("was not saved");
    game.Server().ChangeRules([](sandbox::Rules& rules) { rules.isDiskFull = true; });
    game.Tap("MainUI/gh_gameStart");
    PlayWin(game);
    game.Wait("TipsUI");
    studio.Shot({}, 0.5);
}

template <sandbox::UpdatePolicy Policy>
void Update(Studio& studio) {
    studio.options.rules.update = Policy;
    Driver& game = studio.Launch();
    game.ExpectError("MUST UPDATE");
    game.Wait("UpdataUI");
    studio.Shot();
}

void SignIn(Studio& studio) {
    studio.Start();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::C_OpenLoginUI);
    studio.Shot();
}

void Confirm(Studio& studio) {
    studio.Start();
    App::ShowAffirmUI("New content is ready.\nDownload it now?", "UPDATE", "QUIT", {}, {});
    studio.Shot();
}

void Wait(Studio& studio) {
    studio.Start();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::GameLoadingUI_Open);
    studio.Shot();
}

}  // namespace

GalleryScenes AppScenes() {
    return {
        {"app-loading", Loading},
        {"app-reconnect", Reconnect},
        {"app-reconnect-disk-full", DiskFull},
        {"app-not-saved", NotSaved},
        {"app-update-offered", Update<sandbox::UpdatePolicy::Offer>},
        {"app-update-demanded", Update<sandbox::UpdatePolicy::Demand>},
        {"app-sign-in", SignIn},
        {"app-confirm", Confirm},
        {"app-wait", Wait},
    };
}

}  // namespace drive
