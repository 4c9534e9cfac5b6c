/*
 * Draws against the ad table's chance before passing a request for an interstitial on to
 * CommonGlobal. The table's model is fetched at Game_Start, so requests must come after that
 * message.
 */
#include "game/services/ads/ad_global.h"

#include "framework/core/log/log_util.h"
#include "game/app/common/common_global.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/config/tables/reward_tables.h"
#include "platform/base/random.h"

namespace tarvok {

void AdGlobal::Init() { model_ = adVOModel::Instance(); }

void AdGlobal::ShowAdInterstitial(AdInterstitialType type, Callback<bool> callback) {
    const auto row = model_->GetVO(static_cast<int>(type));
    if (!row) return callback(false);

    const float draw = platform::Random::Value();
    // The chance is compared as it stands, without the division by a hundred that ChannelMgr
    // applies to IDP: 0.3 passes a draw of 0.25 and refuses 0.4.
    const bool isShown = row->probabilityAd >= draw;
    LogUtil::LogFormat("ad 插屏随机值 --{0} ad 插屏概率 --{1} 是否展示插屏  --{2}", draw, row->probabilityAd, isShown);
    if (!isShown) return callback(false);
    CommonGlobal::Instance().ShowInterstitialAd(0, std::move(callback));
}

void AdCtrl::AddListener() { Listen(ctrlDispatcher, CtrlMsg::Game_Start, Bind(this, &AdCtrl::OnGameStart)); }

void AdCtrl::OnGameStart() { AdGlobal::Instance().Init(); }

}  // namespace tarvok
