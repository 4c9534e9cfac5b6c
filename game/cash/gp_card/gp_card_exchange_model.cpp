#include "game/cash/gp_card/gp_card_exchange_model.h"

#include "framework/core/log/log_util.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/config/common_vo_static.h"
#include "game/config/tables/cash_tables.h"
#include "game/services/preferences/preferences_mgr.h"

namespace tarvok {
namespace {

PreferencesMgr& Prefs() { return PreferencesMgr::Instance(); }

bool IsBelowLimit(std::string_view name, int value, int limit) {
    if (value < limit) return true;
    LogUtil::LogFormat("[GPCardCongratulationUICtrl] CanAddGooglePlayCard  {0}:{1}, reach max return false", name,
                       value);
    return false;
}

}  // namespace

void GPCardExchangeModel::AddListener() {
    Listen(CtrlDispatcher::Instance(), CtrlMsg::ServerNewDays, Bind(this, &GPCardExchangeModel::OnNewDay));
}

int GPCardExchangeModel::GooglePlayCardID() const {
    const int id = Prefs().GooglePlayCardID();
    return id == 0 ? 1 : id;
}

void GPCardExchangeModel::SetGooglePlayCardID(int value) { Prefs().SetGooglePlayCardID(value); }
float GPCardExchangeModel::TotalGooglePlayCard() const { return Prefs().TotalGooglePlayCardReward(); }
void GPCardExchangeModel::SetTotalGooglePlayCard(float value) { Prefs().SetTotalGooglePlayCardReward(value); }
int GPCardExchangeModel::TodayAddGPCardCount() const { return Prefs().TodayGooglePlayCardRewardCount(); }
void GPCardExchangeModel::SetTodayAddGPCardCount(int value) { Prefs().SetTodayGooglePlayCardRewardCount(value); }

bool GPCardExchangeModel::CanAddGooglePlayCard() const {
    return IsGooglePlayCardVisable() &&
           IsBelowLimit("GooglePlayCardID", GooglePlayCardID(), GPCardVOModel::Instance().GetCount()) &&
           IsBelowLimit("TodayAddGPCardCount", TodayAddGPCardCount(), AppCommonVOStatic::gpCardRewardDailyMaxCount);
}

bool GPCardExchangeModel::IsGooglePlayCardVisable() const {
    return CommonGlobal::Instance().GiftSwitch() && CommonUIConfig::GooglePlayCardUI;
}

void GPCardExchangeModel::AddGooglePlayCard(float value) {
    SetTotalGooglePlayCard(TotalGooglePlayCard() + value);
    SetGooglePlayCardID(GooglePlayCardID() + 1);
    SetTodayAddGPCardCount(TodayAddGPCardCount() + 1);
}

}  // namespace tarvok
