#include "game/cash/gp_card/gp_card_congratulation_ui.h"

#include "framework/core/log/log_util.h"
#include "framework/core/module/module_mgr.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/model_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/config/tables/cash_tables.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/statistics/statistic_const.h"

namespace tarvok {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kSecondsBetweenCards = 0.05f;
constexpr float kArrivalAlpha = 0.5f;

}  // namespace

void GPCardCongratulationUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS611_googleplayCard", .assetName = "com_gpCardCongratulations"};
}

void GPCardCongratulationUI::OnOpenBefore(const Payload& /*args*/) {
    if (btn_googleClaim) btn_googleClaim->onClick.Add(Bind(&Ctrl(), &GPCardCongratulationUICtrl::OnClaimClick));
    if (btn_noThanks) btn_noThanks->onClick.Add(Bind(&Ctrl(), &GPCardCongratulationUICtrl::OnNoThanksClick));
}

void GPCardCongratulationUI::OnOpen(const Payload& /*args*/) {
    if (text_value) text_value->SetText(Format("$ {0:F2}", Ctrl().AddGooglePlayCard()));
    for (const auto& card : gpCardGraphs) card->SetVisible(false);
}

void GPCardCongratulationUI::OnClose() { Ctrl().Info.closeUICallBack(); }

void GPCardCongratulationUI::FlyCards() {
    if (btn_googleClaim) btn_googleClaim->SetVisible(false);
    if (btn_noThanks) btn_noThanks->SetVisible(false);
    if (!needFlyEffect || !gld_gpCardEndPos || gpCardGraphs.empty()) return OnFlightEnd();

    platform::Tween move;
    float delay = 0;
    for (const auto& card : gpCardGraphs) {
        card->SetVisible(true);
        move = card->TweenMove(gld_gpCardEndPos->Position(), kFlightSeconds).SetDelay(delay);
        card->TweenFade(kArrivalAlpha, kFlightSeconds).SetDelay(delay);
        delay += kSecondsBetweenCards;
    }
    move.OnComplete(Bind(this, &GPCardCongratulationUI::OnFlightEnd));
}

void GPCardCongratulationUI::OnFlightEnd() {
    modelDispatcher->Dispatch(ModelMsg::Database_UpdateGPCard);
    CtrlCloseUI();
}

void GPCardCongratulationUIRealize::OnBind() {
    text_value = ui->text_value;
    btn_googleClaim = ui->btn_googleClaim;
    btn_noThanks = ui->btn_noThanks;
    gld_gpCardEndPos = ui->gld_gpCardEndPos;
    gpCardGraphs = {ui->img_gpCard1, ui->img_gpCard2, ui->img_gpCard3, ui->img_gpCard4, ui->img_gpCard5};
    needFlyEffect = true;
}

GPCardCongratulationUICtrl::GPCardCongratulationUICtrl()
    : ScreenCtrl(UICtrlMsg::GPCardCongratulationUI_Open, UICtrlMsg::GPCardCongratulationUI_Close,
                 CommonUIConfig::GooglePlayCardUI) {}

void GPCardCongratulationUICtrl::OnInit() { exchangeModel = GetModel<GPCardExchangeModel>(); }

void GPCardCongratulationUICtrl::OpenUI(const Payload& args) {
    if (IsOpen()) return LogUtil::Log("[GPCardCongratulationUICtrl] OpenUI()  ui != null return ");
    Info = args.IsNone() ? GPCardCongratulationInfo() : args.As<GPCardCongratulationInfo>();
    if (!Info.AddGPCardFromOtherModule && !exchangeModel->CanAddGooglePlayCard()) {
        return LogUtil::Log("[GPCardCongratulationUICtrl] OpenUI()  CanAddGooglePlayCard = false ");
    }
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::googleplayCard_ui_popup_level);
    ScreenCtrl::OpenUI(args);
}

float GPCardCongratulationUICtrl::AddGooglePlayCard() const {
    if (Info.AddGPCardFromOtherModule) return Info.AddGPCardValue;
    return GPCardVOModel::Instance().RequireVO(exchangeModel->GooglePlayCardID())->card;
}

void GPCardCongratulationUICtrl::OnClaimClick() {
    ChannelMgr::Instance().ShowVideoAd(Bind(this, &GPCardCongratulationUICtrl::OnWatchAdFinish));
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::googleplayCard_ad_click);
    Info.adClickCallBack();
}

void GPCardCongratulationUICtrl::OnWatchAdFinish(bool isSuccess) {
    if (!isSuccess) return;
    const float value = AddGooglePlayCard();
    if (Info.AddGPCardFromOtherModule) {
        exchangeModel->AddGooglePlayCardFromOtherModule(value);
    } else {
        exchangeModel->AddGooglePlayCard(value);
    }
    if (IsOpen()) ui->FlyCards();
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::googleplayCard_ad_success);
    Info.successAddGPCardCallBack();
}

}  // namespace tarvok
