#include "game/app/windows/updata_ui.h"

#include "framework/core/app/app.h"
#include "framework/foundation/storage/serialize_util.h"
#include "framework/net/channel/channel.h"
#include "game/app/common/common_const.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ui_ctrl_msg.h"

namespace tarvok {

using UI::CS603_gameWindows::com_buttomStatus;

void AppHelper::ShowNeedUpdateUI(Nullable<Update> update, Action cancelFunc) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_ShowNeed,
                                          Payload::Share(UpdateUIData{std::move(update), std::move(cancelFunc)}));
}

void AppHelper::ShowMustUpdateUI(const Nullable<Update>& update) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_ShowMust, std::shared_ptr<Update>(update));
}

void UpdataUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS603_gameWindows",
            .assetName = "com_gameUpdate",
            .layerType = UILayerType::System,
            .isNeedUIMask = true};
}

void UpdataUI::OnBind() {
    ui->com_buttomStatus->btn_update->onClick.Add(Bind(&Ctrl(), &UpdataUICtrl::OnGameUpdata));
    ui->com_buttomStatus->btn_cancel->onClick.Add(Bind(this, &UpdataUI::CtrlCloseUI));
}

void UpdataUI::OnOpen(const Payload& args) {
    if (args.IsInt()) ui->com_buttomStatus->cont_showStatus->SetSelectedIndex(args.AsInt());
}

UpdataUICtrl::UpdataUICtrl()
    : ScreenCtrl(UICtrlMsg::C_OpenUpdataUI, UICtrlMsg::C_CloseUpdateUI, CommonUIConfig::UpdataUI) {}

void UpdataUICtrl::AddListener() {
    Listen(uiCtrlDispatcher, UICtrlMsg::UpdateUI_ShowNeed, Bind(this, &UpdataUICtrl::OnShowNeed));
    Listen(uiCtrlDispatcher, UICtrlMsg::UpdateUI_ShowMust, Bind(this, &UpdataUICtrl::OnShowMust));
}

void UpdataUICtrl::OnShowNeed(const Payload& args) {
    const auto* data = args.TryAs<UpdateUIData>();
    Show(data ? *data : UpdateUIData(), com_buttomStatus::Showstatus_showNeed);
}

void UpdataUICtrl::OnShowMust(const Payload& args) {
    Show({.update = args.TryShared<Update>()}, com_buttomStatus::Showstatus_showMust);
}

void UpdataUICtrl::Show(UpdateUIData data, int page) {
    CommonConst::SetUpdataStatus(true);
    uIData = std::move(data);
    OpenUI(page);
}

// The flag goes first: should the login that goes on fail, its reconnect window must be free to open.
void UpdataUICtrl::OnClosed() {
    CommonConst::SetUpdataStatus(false);
    std::exchange(uIData.cancelFunc, nullptr)();
}

void UpdataUICtrl::OnGameUpdata() {
    Channel::Current().updateApp(SerializeUtil::ToJson(uIData.update));
    App::Quit();
}

}  // namespace tarvok
