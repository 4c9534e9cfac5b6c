#include "game/app/windows/store_full_ctrl.h"

#include "framework/core/app/app_global.h"
#include "framework/core/messages/app_msg.h"
#include "framework/core/module/module_mgr.h"
#include "framework/core/ui/ui_mgr.h"
#include "framework/net/socket/ws_net_mgr.h"
#include "game/app/common/common_global.h"
#include "game/lobby/toast/tips_ui.h"
#include "game/protocol/login_messages.h"
#include "game/protocol/ws_net_msg.h"

namespace tarvok {

StoreFullCtrl& StoreFullCtrl::Instance() { return GetCtrl<StoreFullCtrl>(); }

void StoreFullCtrl::AddListener() {
    Listen(AppDispatcher::Instance(), AppMsg::WebSocketServer_StoreFull, Bind(this, &StoreFullCtrl::OnStoreFull));
    Listen(AppDispatcher::Instance(), AppMsg::UIEvent_UIClose, Bind(this, &StoreFullCtrl::OnScreenClosed));
}

void StoreFullCtrl::AddServerListener() { ListenServer<S2C_reg_login>(Bind(this, &StoreFullCtrl::OnLoginResp)); }

void StoreFullCtrl::OnLoginResp(const S2C_reg_login& message) { isLoginRefused = message.IsStoreFull(); }

std::string StoreFullCtrl::LoginRefusal() const {
    if (folder.empty()) return "The server's disk is full, so the game can't be saved. Try again later.";
    return Format("The disk is full, so the game can't be saved. Make room for {0}, then retry.", folder);
}

std::string StoreFullCtrl::NotSaved() const {
    if (folder.empty()) return "The server's disk is full: your progress was not saved.";
    return Format("The disk is full: your progress was not saved. Make room for {0}.", folder);
}

void StoreFullCtrl::OnStoreFull(const Payload& payload) {
    const StoreFullRefusal& refusal = payload.As<StoreFullRefusal>();
    folder = refusal.folder;
    // Before the game starts, the refused login says it over the reconnect window.
    if (!AppGlobal::IsGameStart || refusal.type == WSNetMsg::S2C_heartbeat) return;
    TellNotSaved();
}

void StoreFullCtrl::TellNotSaved() {
    const auto* shown = dynamic_cast<const TipsUI*>(UIMgr::Instance().GetDynamicUI("TipsUI"));
    // The same words still on screen already say it.
    if (shown && shown->Content() == NotSaved()) return;
    // Another tip on screen would drop this one: it follows once that has gone.
    isTipWaiting = shown != nullptr;
    if (!isTipWaiting) CommonGlobal::Instance().ShowTips(NotSaved());
}

void StoreFullCtrl::OnScreenClosed(const Payload& screen) {
    if (isTipWaiting && screen.TryAs<TipsUI>()) TellNotSaved();
}

}  // namespace tarvok
