#include "game/lobby/settings/setting_ui.h"

#include "framework/net/channel/channel.h"
#include "framework/resources/media/audio_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/common/game_const.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/statistics/statistic_const.h"
#include "platform/device/application.h"

namespace tarvok {

void SettingUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G006_career",
            .assetName = "com_career",
            .layerType = UILayerType::Top,
            .isNeedUIAnimation = true,
            .isNeedUIMask = true};
}

void SettingUI::OnOpenBefore(const Payload&) {
    ui->btn_music->onClick.Add(Bind(this, [this] { Ctrl().SetBgmVolume(ui->btn_music->IsSelected()); }));
    ui->btn_sound->onClick.Add(Bind(this, [this] { Ctrl().SetSoundsVolume(ui->btn_sound->IsSelected()); }));
    ui->btn_rateUs->onClick.Add(Bind(&Ctrl(), &SettingUICtrl::RateUsEvent));
    ui->btn_feedback->onClick.Add(Bind(&Ctrl(), &SettingUICtrl::FeedBackEvent));
    ui->btn_policy->onClick.Add(Bind(&Ctrl(), &SettingUICtrl::PrivacyPolicyEvent));
    ui->btn_tos->onClick.Add(Bind(&Ctrl(), &SettingUICtrl::OnTosEvent));
    ui->btn_signin->onClick.Add(Bind(&Ctrl(), &SettingUICtrl::LoginEvent));
    ui->btn_mobile->onClick.Add(Bind(&Ctrl(), &SettingUICtrl::MobileEvent));
    ui->btn_close->onClick.Add(Bind(this, &BaseUI::CtrlCloseUI));
    ui->btn_mobile->SetVisible(false);
}

void SettingUI::UpdataUIInfo() {
    using Mobile = UI::G006_career::btn_mobile;
    CommonGlobal& common = CommonGlobal::Instance();
    ui->text_version->SetText("Ver: " + Channel::Current().ver());
    ui->btn_signin->SetEnabled(!common.LoginFacebookOrGoogleStatus());
    const bool isBound = common.BindMobileStatus();
    ui->btn_mobile->SetTouchable(!isBound);
    ui->btn_mobile->cont_bindPhone->SetSelectedIndex(isBound ? Mobile::Bindphone_Bind : Mobile::Bindphone_noBind);
    ui->text_name->SetText(common.GetUserName());
    ui->btn_sound->SetSelected(AudioMgr::Instance().IsOpenEffect());
    ui->btn_music->SetSelected(AudioMgr::Instance().IsOpenBGM());
    common.GetUserHead(*ui->com_head->gld_head);
}

SettingUICtrl::SettingUICtrl() : ScreenCtrl(UICtrlMsg::SettingUI_Open, UICtrlMsg::SettingUI_Close) {}

// Every run begins without music, whatever the last one ended with.
void SettingUICtrl::OnInit() { AudioMgr::Instance().SetIsOpenBGM(false); }

void SettingUICtrl::AddListener() {
    OpenOn(ctrlDispatcher, CtrlMsg::OpenSetting);
    Listen(ctrlDispatcher, CtrlMsg::Info_Updated, IfOpen(&SettingUI::UpdataUIInfo));
}

void SettingUICtrl::SetBgmVolume(bool isOn) { CommonGlobal::Instance().SetMusicStatus(isOn ? 1 : 0); }

void SettingUICtrl::SetSoundsVolume(bool isOn) { CommonGlobal::Instance().SetSoundStatus(isOn ? 1 : 0); }

void SettingUICtrl::RateUsEvent() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenRateUsUI);
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::rateus_ui_click);
}

void SettingUICtrl::FeedBackEvent() {
    Channel::Current().feedback("");
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::feedback_ui_click);
}

void SettingUICtrl::PrivacyPolicyEvent() { platform::Application::OpenUrl(GameConst::PrivacyPolicyLink()); }

void SettingUICtrl::OnTosEvent() { platform::Application::OpenUrl(GameConst::ServiceAgreement()); }

void SettingUICtrl::LoginEvent() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenLoginUI);
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::login_click_times);
}

void SettingUICtrl::MobileEvent() {
    CommonGlobal::Instance().BindingMobile();
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::phonenum_ui_click);
}

}  // namespace tarvok
