/*
 * Keeps the bar's numbers, pages and click targets in step with the player's data. The controller
 * listens for changes and calls the matching setter, which looks up the current value itself
 * instead of taking it from the message. `BasicInfoUI` works on slots that
 * `BasicInfoUIRealize::OnBind` fills, so binding must come first. While a reward animation holds
 * the counters, balance changes are skipped and made up for by `OnRewardAniEnd`. Opening the bar
 * and refreshing its basic state also measure the counters anew and send their places to the
 * reward animation.
 */
#include "game/lobby/top_bar/basic_info_ui.h"

#include "framework/core/dispatch/preferences_dispatcher.h"
#include "framework/core/module/module_mgr.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "game/app/common/common_const.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/model_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/cash/gp_card/gp_card_exchange_model.h"
#include "game/cash/redeem/redeem_type.h"
#include "game/cash/season/paypal_activity_model.h"
#include "game/gameplay/level/level_data_ctrl.h"
#include "game/lobby/reward/reward_const.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/preferences/preferences_mgr.h"

namespace tarvok {
namespace {

using platform::ui::Widget;
using UI::CS609_basicInfo::com_propertyInfo;

// How long the redeem headline stays away after a touch.
constexpr int64_t kRedeemTitleRestSeconds = 12 * 60 * 60;

CommonGlobal& Common() { return CommonGlobal::Instance(); }
void OpenScreen(MsgId openMsg, const Payload& args = {}) { UICtrlDispatcher::Instance().Dispatch(openMsg, args); }
void Report(const char* event) { ChannelMgr::Instance().SendStatisticEvent(event); }

void Fill(Handle<Widget> slot, std::string_view text) {
    if (slot) slot->SetText(text);
}

// The widget's own corner, (0, 0) in its local space, turned into root coordinates, which is what
// the animation's targets are given in. An empty slot gives zero.
Vec2 CornerOf(Handle<Widget> slot) { return slot ? slot->LocalToRoot(Vec2(0)) : Vec2(0); }

}  // namespace

void BasicInfoUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS609_basicInfo", .assetName = "com_basicInfo", .layerType = UILayerType::Top};
}

void BasicInfoUI::InitUICom() {
    // Handlers are added to filled slots only, so the slots must be bound before this runs.
    const auto onClick = [this](Handle<Widget> slot, void (BasicInfoUI::*handler)()) {
        if (slot) slot->onClick.Add(Bind(this, handler));
    };
    onClick(btn_diamond, &BasicInfoUI::DiamondEvent);
    onClick(btn_coin, &BasicInfoUI::CoinEvent);
    onClick(btn_cash, &BasicInfoUI::CashEvent);
    onClick(btn_lv, &BasicInfoUI::LevelEvent);
    onClick(btn_redeemTitle, &BasicInfoUI::RedeemTitleEvent);
    onClick(btn_gpCard, &BasicInfoUI::GPCardEvent);
}

// Writes straight to the slots without the reward animation check, which sits in the controller's
// handlers.
void BasicInfoUI::OnOpen(const Payload& /*args*/) {
    SetDiamondText();
    SetRedeemTitleStatus();
    SetLevelProgressValue();
    SetCoinText();
    SetCashText();
    SetCashSymolText();
    SetGPCardText();
    SetGPCardVisable();
    SetUIStatusCont();
    SetRewardConst();
}

void BasicInfoUI::SetDiamondText() { Fill(text_diamonds, Common().DiamondsString()); }
void BasicInfoUI::SetCoinText() { Fill(text_coin, Common().CoinsString()); }
void BasicInfoUI::SetCashText() { Fill(text_cash, Common().CashString()); }
void BasicInfoUI::SetCashSymolText() { Fill(text_symol, Common().Symol()); }
void BasicInfoUI::SetGPCardText() { Fill(text_gpCard, Common().GPCardString()); }

void BasicInfoUI::SetLevelProgressValue() {
    const PreferencesMgr& preferences = PreferencesMgr::Instance();
    if (pb_lv) pb_lv->SetValue(preferences.Level_progress());
    Fill(text_level, ToText(preferences.Level()));
}

void BasicInfoUI::SetRedeemTitleStatus() {
    if (!cont_RedeemTitle || !Common().GiftSwitch()) return;
    const int64_t now = DateTimeMgr::Instance().GetCurrTimestamp();
    // A return here leaves the headline's page as it was. The rest is 43,200 seconds: after a
    // touch at 1,000,000, a call at 1,043,199 compares 999,999 with 1,000,000 and returns, while
    // one at 1,043,200 finds them equal and goes on to choose a page.
    if (now - kRedeemTitleRestSeconds < PreferencesMgr::Instance().LastRedeemTitleTime()) return;
    cont_RedeemTitle->SetSelectedIndex(Common().CanRedeemCash() ? com_propertyInfo::Redeemtitle_show
                                                                : com_propertyInfo::Redeemtitle_close);
}

void BasicInfoUI::SetGPCardVisable() {
    if (!cont_gpCard) return;
    const bool isVisible = GetModel<GPCardExchangeModel>().IsGooglePlayCardVisable();
    cont_gpCard->SetSelectedIndex(isVisible ? com_propertyInfo::Gpcard_show : com_propertyInfo::Gpcard_hide);
}

void BasicInfoUI::SetUIStatusCont() {
    // The switch's number is used directly as the page index, so the controller's pages have to
    // keep that order.
    if (cont_uiStatus) cont_uiStatus->SetSelectedIndex(Common().GiftSwitchInt());
}

void BasicInfoUI::SetRewardConst() {
    const RewardDefaultConst targets{.coinPos = CornerOf(img_coin),
                                     .text_coin = text_coin,
                                     .diamondPos = CornerOf(img_diamond),
                                     .text_diamond = text_diamonds,
                                     .cashPos = CornerOf(img_cash),
                                     .text_cash = text_cash};
    // Sent as a message: the reward controller copies the fields into `RewardConst`, where a
    // request without its own target finds them.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::SetRewardConst, Payload::Share(targets));
}

void BasicInfoUI::DiamondEvent() {
    // The gift switch picks the destination: redeeming when on, inviting when off.
    OpenScreen(Common().GiftSwitch() ? UICtrlMsg::C_OpenRedeemUI : UICtrlMsg::C_OpenInviteUI);
    Report("basicInfo_diamond_btn_click");
}

void BasicInfoUI::CoinEvent() {
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::OpenSpin);
    Report("basicInfo_coin_btn_click");
}

void BasicInfoUI::CashEvent() {
    OpenScreen(UICtrlMsg::C_OpenRedeemUI);
    Report("sbasicInfo_cash_btn_click");
}

void BasicInfoUI::LevelEvent() { CtrlDispatcher::Instance().Dispatch(CtrlMsg::OpenSetting); }

void BasicInfoUI::RedeemTitleEvent() {
    if (!Common().GiftSwitch()) return;
    OpenScreen(UICtrlMsg::C_OpenRedeemUI, RedeemType::cash);
    // Closed by hand, since the time stored below makes `SetRedeemTitleStatus` return early for
    // the next twelve hours and the headline would stay up.
    if (cont_RedeemTitle) cont_RedeemTitle->SetSelectedIndex(com_propertyInfo::Redeemtitle_close);
    PreferencesMgr::Instance().SetLastRedeemTitleTime(DateTimeMgr::Instance().GetCurrTimestamp());
}

void BasicInfoUI::GPCardEvent() { OpenScreen(UICtrlMsg::GPCardExchangeUI_Open); }

void BasicInfoUIRealize::OnBind() {
    // Slots left out here, such as `btn_lv` and `pb_lv`, stay empty, and the base class passes
    // over them.
    const com_propertyInfo& bar = *ui->com_Info;
    img_diamond = bar.img_diamonds;
    btn_diamond = bar.btn_diamond;
    text_diamonds = bar.text_diamond;
    btn_cash = bar.btn_cash;
    text_cash = bar.text_cash;
    text_symol = bar.text_symol;
    btn_redeemTitle = bar.btn_redeemTitle;
    cont_uiStatus = bar.cont_uiStatus;
    cont_RedeemTitle = bar.cont_redeemTitle;
    cont_gpCard = bar.cont_gpCard;
    btn_gpCard = bar.btn_gpCard;
    text_gpCard = bar.text_gpCard;
}

void BasicInfoUIRealize::AddListener() {
    const auto refresh = Bind(this, &BasicInfoUIRealize::RefreshCandyAndPayPal);
    Listen(UICtrlDispatcher::Instance(), UICtrlMsg::RefreshCandyAndPayPal, refresh);
    Listen(CtrlDispatcher::Instance(), CtrlMsg::Module_GiftSwitchChange, refresh);
}

void BasicInfoUIRealize::OnOpen(const Payload& args) {
    BasicInfoUI::OnOpen(args);
    RefreshCandyAndPayPal();
    ui->com_Info->btn_ppCard->onClick.Add(Bind(this, &BasicInfoUIRealize::OnPPCardClick));
    ui->com_Info->com_candy->onClick.Add(Bind(this, &BasicInfoUIRealize::OnPPCardClick));
}

void BasicInfoUIRealize::RefreshCandyAndPayPal() {
    const com_propertyInfo& bar = *ui->com_Info;
    // Both pages follow the gift switch, 1 when on and 0 when off; the two balances are written
    // either way.
    const int page = Common().GiftSwitch() ? 1 : 0;
    bar.cont_ppCard->SetSelectedIndex(page);
    bar.cont_lillpop->SetSelectedIndex(page);
    bar.text_ppCard->SetText(ToText(GetModel<PayPalActivityModel>().PayPalCard(), "F2"));
    bar.com_candy->text_candy->SetText(ToText(PreferencesMgr::Instance().PaypalActivity_CandyNumber(), "N0"));
}

void BasicInfoUIRealize::OnPPCardClick() {
    const GameState state = LevelDataCtrl::Instance().CurrentGameState;
    // The click is counted only in the Idle and GameOver states; the screen opens in any state.
    if (state == GameState::Idle || state == GameState::GameOver) Report("christmas_paypal_ui_click");
    OpenScreen(UICtrlMsg::PayPalActivityUI_Open);
}

BasicInfoUICtrl::BasicInfoUICtrl()
    : ScreenCtrl(UICtrlMsg::BasicInfoUI_Open, UICtrlMsg::BasicInfoUI_Close, CommonUIConfig::BasicInfoUI) {}

void BasicInfoUICtrl::AddListener() {
    OpenOn(ctrlDispatcher, CtrlMsg::Game_StartBefore);
    Listen(ctrlDispatcher, CtrlMsg::EnableBasicInfo, Bind(this, &BasicInfoUICtrl::OnRewardAniEnd));
    Listen(ctrlDispatcher, CtrlMsg::Info_Updated, Bind(this, &BasicInfoUICtrl::RefreshBasicInfo));
    // Level and progress share one setter, so a change of either redraws both. Preferences are
    // announced by a dispatcher per value type, which is why these int keys and the double coin
    // below are listened for apart.
    for (const char* key : {PreferencesMsg::level, PreferencesMsg::level_progress}) {
        Listen(PreferencesDispatcher<int>::Instance(), key, Bind(this, &BasicInfoUICtrl::RefreshLevelInfo));
    }
    Listen(PreferencesDispatcher<double>::Instance(), PreferencesMsg::coin,
           Bind(this, &BasicInfoUICtrl::RefreshCoinInfo));
    Listen(modelDispatcher, ModelMsg::Database_UpdateCredit, Bind(this, &BasicInfoUICtrl::RefreshDiamondInfo));
    Listen(modelDispatcher, ModelMsg::Database_UpdateUSD, Bind(this, &BasicInfoUICtrl::RefreshCashInfo));
    Listen(modelDispatcher, ModelMsg::Database_UpdateGPCard, Bind(this, &BasicInfoUICtrl::RefreshGPCardInfo));
}

// True also promises the callers an open window, as they go on to use `ui` unchecked.
bool BasicInfoUICtrl::CanRefreshCounters() const { return IsOpen() && !CommonConst::RewardAniStatus(); }

// The animation counted to what its caller expected, and any change meanwhile was passed over.
void BasicInfoUICtrl::OnRewardAniEnd() {
    RefreshBasicInfo();
    // These three test the animation flag, so it must be down before this message arrives, or they
    // would return without writing.
    RefreshDiamondInfo();
    RefreshCoinInfo();
    RefreshCashInfo();
}

// Needs only an open window: none of these four setters writes the coin, diamond or cash counter,
// so a running animation is not overwritten.
void BasicInfoUICtrl::RefreshBasicInfo() {
    if (!IsOpen()) return;
    ui->SetUIStatusCont();
    ui->SetGPCardText();
    ui->SetGPCardVisable();
    ui->SetRewardConst();
}

void BasicInfoUICtrl::RefreshLevelInfo() {
    // Level is none of the reward types, so an open window is enough.
    if (IsOpen()) ui->SetLevelProgressValue();
}

void BasicInfoUICtrl::RefreshCoinInfo() {
    if (CanRefreshCounters()) ui->SetCoinText();
}

void BasicInfoUICtrl::RefreshDiamondInfo() {
    if (!CanRefreshCounters()) return;
    ui->SetDiamondText();
    ui->SetRedeemTitleStatus();
}

void BasicInfoUICtrl::RefreshCashInfo() {
    if (!CanRefreshCounters()) return;
    ui->SetCashText();
    ui->SetCashSymolText();
}

void BasicInfoUICtrl::RefreshGPCardInfo() {
    // A change passed over here is made up for by `RefreshBasicInfo`, which `OnRewardAniEnd` calls
    // and which sets the same text and page.
    if (!CanRefreshCounters()) return;
    ui->SetGPCardText();
    ui->SetGPCardVisable();
}

}  // namespace tarvok
