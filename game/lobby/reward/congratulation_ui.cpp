/*
 * Shows the reward described by the request it is opened with. The request is kept from OnOpen
 * until the button is pressed, and its callback then takes over. The widgets come from OnBind and
 * each is optional: steps that need a missing one are skipped.
 */
#include "game/lobby/reward/congratulation_ui.h"

#include "game/app/common/common_ui_config.h"
#include "game/app/common/ui_helpers.h"
#include "game/app/messages/ui_ctrl_msg.h"

namespace tarvok {

void CommonCongratulationUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS605_congratulation",
            .assetName = "com_congratulation",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true};
}

void CommonCongratulationUI::OnOpenBefore(const Payload& /*args*/) {
    if (!btn_get) return;
    btn_get->onClick.Add(Bind(this, &CommonCongratulationUI::GetEvent));
    if (tra_open) InitOpenTransition();
}

// The button waits for the popup to arrive, so that a stray touch does not dismiss it unseen.
void CommonCongratulationUI::InitOpenTransition() {
    btn_get->SetOpaque(false);
    tra_open->SetHook("end", Bind(this, [this] { btn_get->SetOpaque(true); }));
}

void CommonCongratulationUI::OnOpen(const Payload& args) {
    // Comes first, because both setters below read data. Sharing ownership keeps the request alive
    // while the popup waits for the press.
    data = args.AsShared<CommonCongratulateData>();
    SetRewardUrl();
    SetRewardContentText();
    if (tra_open) tra_open->Play();
}

void CommonCongratulationUI::SetRewardUrl() {
    if (gld_reward) gld_reward->SetUrl(CommonLoadMgr::Instance().LoadGameUIUrl(data->rewardUrl));
}

void CommonCongratulationUI::SetRewardContentText() {
    if (text_content) text_content->SetText(Format(data->rewardContent, data->rewardNumber));
}

void CommonCongratulationUI::GetEvent() {
    // data is emptied before the callback runs, so a second press does nothing and a request set
    // during the callback is not wiped afterwards.
    if (const auto request = std::exchange(data, nullptr)) request->callback();
}

void CommonCongratulationUIRealize::OnBind() {
    gld_reward = ui->gld_reward;
    text_content = ui->text_content;
    btn_get = ui->btn_get;
    tra_open = ui->tra_open;
}

CommonCongratulationUICtrl::CommonCongratulationUICtrl()
    : ScreenCtrl(UICtrlMsg::CongratulationUI_Open, UICtrlMsg::CongratulationUI_Close,
                 CommonUIConfig::CongratulationUI) {}

}  // namespace tarvok
