/*
 * Fills the settings window from the player's state and sends its clicks on to the controller. The
 * window holds no settings itself: a refresh reads them anew from `CommonGlobal` and `AudioMgr`,
 * and a switch goes back as a number through `CommonGlobal`. Refreshing happens on opening and
 * again on two messages while the window is open. The remaining clicks are handed on to other
 * services.
 */
#include "game/lobby/settings/setting_ui.h"

#include "framework/net/channel/channel.h"
#include "framework/resources/media/audio_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/common/game_const.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/services/channel/channel_mgr.h"
#include "platform/device/application.h"

namespace tarvok {

using UI::G006_career::btn_mobile;

void SettingUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G006_career",
            .assetName = "com_career",
            .layerType = UILayerType::Top,
            .isNeedUIAnimation = true,
            .isNeedUIMask = true};
}

void SettingUI::InitUICom() {
    // The button is asked for its state at the click, so what is sent on is the switch as it
    // stands then.
    ui->btn_music->onClick.Add(Bind(this, [this] { Ctrl().SetBgmVolume(ui->btn_music->IsSelected()); }));
    ui->btn_sound->onClick.Add(Bind(this, [this] { Ctrl().SetSoundsVolume(ui->btn_sound->IsSelected()); }));
    ui->btn_rateUs->onClick.Add(Bind(&Ctrl(), &SettingUICtrl::RateUsEvent));
    ui->btn_feedback->onClick.Add(Bind(&Ctrl(), &SettingUICtrl::FeedBackEvent));
    ui->btn_policy->onClick.Add(Bind(&Ctrl(), &SettingUICtrl::PrivacyPolicyEvent));
    ui->btn_tos->onClick.Add(Bind(&Ctrl(), &SettingUICtrl::OnTosEvent));
    ui->btn_signin->onClick.Add(Bind(&Ctrl(), &SettingUICtrl::LoginEvent));
    ui->btn_mobile->onClick.Add(Bind(&Ctrl(), &SettingUICtrl::MobileEvent));
    ui->btn_close->onClick.Add(Bind(this, &SettingUI::CtrlCloseUI));
    ui->btn_mobile->SetVisible(false);
}

void SettingUI::UpdataUIInfo() {
    CommonGlobal& common = CommonGlobal::Instance();
    ui->text_version->SetText("Ver: " + Channel::Current().ver());
    // Once the login status is true the button is disabled, so a sign-in cannot be started again
    // from here.
    ui->btn_signin->SetEnabled(!common.LoginFacebookOrGoogleStatus());

    const bool hasPhone = common.BindMobileStatus();
    // One answer drives both: a bound phone shows the Bind page and takes no more touches.
    ui->btn_mobile->SetTouchable(!hasPhone);
    ui->btn_mobile->cont_bindPhone->SetSelectedIndex(hasPhone ? btn_mobile::Bindphone_Bind
                                                              : btn_mobile::Bindphone_noBind);

    ui->text_name->SetText(common.GetUserName());
    // Read from the audio manager and not from the status the switches store through
    // `CommonGlobal`, so the buttons show what the audio is set to.
    ui->btn_sound->SetSelected(AudioMgr::Instance().IsOpenEffect());
    ui->btn_music->SetSelected(AudioMgr::Instance().IsOpenBGM());
    // The loader itself is passed, as the picture is put into it there and not returned.
    common.GetUserHead(*ui->com_head->gld_head);
}

SettingUICtrl::SettingUICtrl() : ScreenCtrl(UICtrlMsg::SettingUI_Open, UICtrlMsg::SettingUI_Close) {}

// Every run begins without music, whatever the player chose in the last one.
void SettingUICtrl::OnInit() { AudioMgr::Instance().SetIsOpenBGM(false); }

void SettingUICtrl::AddListener() {
    OpenOn(ctrlDispatcher, CtrlMsg::OpenSetting);
    // A closed window needs no refresh, as `OnOpen` reads everything again.
    Listen(ctrlDispatcher, CtrlMsg::Info_Updated, IfOpen(&SettingUI::UpdataUIInfo));
    // A sign-in changes the name and the head at once, and the server need not announce that.
    Listen(ctrlDispatcher, CtrlMsg::BindLoginTokenFinish, IfOpen(&SettingUI::UpdataUIInfo));
}

// An on-off switch in spite of the name: on is sent as 1 and off as 0, with nothing between.
void SettingUICtrl::SetBgmVolume(bool isOn) { CommonGlobal::Instance().SetMusicStatus(isOn ? 1 : 0); }

void SettingUICtrl::SetSoundsVolume(bool isOn) { CommonGlobal::Instance().SetSoundStatus(isOn ? 1 : 0); }

void SettingUICtrl::RateUsEvent() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenRateUsUI);
    // Reported per click, after the dispatch and without asking whether the screen opened.
    ChannelMgr::Instance().SendStatisticEvent("rateus_ui_click");
}

void SettingUICtrl::FeedBackEvent() {
    Channel::Current().feedback("");
    ChannelMgr::Instance().SendStatisticEvent("feedback_ui_click");
}

void SettingUICtrl::PrivacyPolicyEvent() { platform::Application::OpenUrl(GameConst::PrivacyPolicyLink()); }

void SettingUICtrl::OnTosEvent() { platform::Application::OpenUrl(GameConst::ServiceAgreement()); }

void SettingUICtrl::LoginEvent() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenLoginUI);
    ChannelMgr::Instance().SendStatisticEvent("login_click_times");
}

void SettingUICtrl::MobileEvent() {
    CommonGlobal::Instance().BindingMobile();
    ChannelMgr::Instance().SendStatisticEvent("phonenum_ui_click");
}

}  // namespace tarvok
