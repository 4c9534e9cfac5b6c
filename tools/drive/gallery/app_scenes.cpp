/*
 * Pictures of the start of the game and of the dialogs around it: loading, starts that the server
 * refuses, an update, sign-in and a few more. Scenes that depend on the server's rules set them
 * before the launch, since the driver is made from the studio's options; the dialogs wait for the
 * lobby and are then opened by a message or a call.
 */
#include <string>
#include <string_view>
#include <utility>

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

// A start that the server refuses on purpose, to the screen that says so.
void ShowRefusedStart(Studio& studio, std::string refusal, std::string_view screen) {
    // `Launch`, not `Start`, which would wait for a lobby that a refused start does not reach.
    Driver& game = studio.Launch();
    // Given before the wait runs any frame, so the refusal is excused by the time it is logged. An
    // error line that is not excused makes `HasErrors` true and fails the scene.
    game.ExpectError(std::move(refusal));
    game.Wait(screen);
    studio.Shot();
}

void Reconnect(Studio& studio) {
    studio.options.rules.loginDelay = 9;
    ShowRefusedStart(studio, "RELOGIN MUST DELAY", "ReconnectUI");
    studio.Shot("help", 5);
}

void DiskFull(Studio& studio) {
    studio.options.rules.isDiskFull = true;
    ShowRefusedStart(studio, "was not saved", "ReconnectUI");
}

void NotSaved(Studio& studio) {
    Driver& game = studio.Start();
    game.ExpectError("was not saved");
    // Switched on only once the lobby is open. Set before the launch, as in `DiskFull`, it would
    // refuse the start itself.
    game.Server().ChangeRules([](sandbox::Rules& rules) { rules.isDiskFull = true; });
    game.Tap("MainUI/gh_gameStart");
    PlayWin(game);
    game.Wait("TipsUI");
    studio.Shot({}, 0.5);
}

// The policy is a template argument because `GalleryScene` holds a plain function pointer, which
// cannot carry a value along.
template <sandbox::UpdatePolicy Policy>
void Update(Studio& studio) {
    studio.options.rules.update = Policy;
    ShowRefusedStart(studio, "MUST UPDATE", "UpdataUI");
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
    // A name begins the scene's picture files and is matched by prefix, so asking for
    // "app-reconnect" also runs "app-reconnect-disk-full".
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
