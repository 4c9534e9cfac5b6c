/*
 * Fills the window with one row per invited friend from the trial model's list. Each row shows its
 * name and a default picture at once, then swaps in the friend's own picture when the download
 * ends.
 */
#include "game/cash/trial/paypal_trial_friends_ui.h"

#include "framework/core/module/module_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/common/download_util.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/cash/trial/paypal_trial_model.h"

namespace tarvok {

void PayPalTrialFriendItemGCtrl::InitUI() {
    ui->btn_Inviting->onClick.Add(Bind(this, &PayPalTrialFriendItemGCtrl::OnInvitingClick));
}

void PayPalTrialFriendItemGCtrl::OnFreshView() {
    if (mData.IsNone()) return;
    const auto& info = mData.As<PayPalTrialFriendInfo>();
    ui->text_userName->SetText(info.userName);
    // The default picture is set first, so a reused row does not keep the previous friend's face
    // while the download runs or when there is no address for a picture.
    ui->gld_usericon->SetUrl(CommonGlobal::Instance().GetDefaultHead());
    if (info.headUrl.empty()) return;

    // By the time the picture is here, the row may show another friend.
    const auto onDownloadImage = [this, asked = mData](const DownloadUtil::SpritePtr& sprite) {
        if (mData == asked) ui->gld_usericon->SetSprite(sprite);
    };
    // `asked` holds the row's data from the time of the request, and the picture is applied only
    // if the row still has that data.
    DownloadUtil::Instance().DownloadImage(info.headUrl, Bind(this, onDownloadImage), false);
}

void PayPalTrialFriendItemGCtrl::OnInvitingClick() {
    CommonGlobal::Instance().ShowTips("Wake Up Success");
    ui->cont_invit->SetSelectedIndex(UI::CS610_paypalTrial::com_friendItem::Invit_invited);
}

void PayPalTrialFriendsUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS610_paypalTrial",
            .assetName = "com_paypalTrialFriends",
            .openMsg = UICtrlMsg::PayPalTrialFriendsUI_Open,
            .closeMsg = UICtrlMsg::PayPalTrialFriendsUI_Close,
            .isNeedUIAnimation = true,
            .isNeedUIMask = true};
}

void PayPalTrialFriendsUI::OnBind() { ui->btn_close->onClick.Add(Bind(this, &BaseUI::CtrlCloseUI)); }

void PayPalTrialFriendsUI::OnOpen(const Payload& /*args*/) {
    friendItems->Attach(*ui->list_friends);
    // The list is optional: while the model has none, no rows are requested. A list that is
    // present but empty is still passed on.
    if (const auto& friends = GetModel<PayPalTrialModel>().FriendInfos) friendItems->Show(*friends);
}

PayPalTrialFriendsUICtrl::PayPalTrialFriendsUICtrl()
    : ScreenCtrl(UICtrlMsg::PayPalTrialFriendsUI_Open, UICtrlMsg::PayPalTrialFriendsUI_Close,
                 CommonUIConfig::PayPalTrialUI) {}

}  // namespace tarvok
