/*
 * Packs typed arguments into a JSON parameter object and passes it with the matching event name to
 * ChannelMgr; nothing is kept between calls.
 */
#include "game/services/statistics/fb_statistic_util.h"

#include "game/services/channel/channel_mgr.h"
#include "game/services/statistics/fb_statistic_const.h"

namespace tarvok {

void FBStatisticUtil::AchieveLevelEvent(const std::string& level) {
    const Json::Object parameters{{FBStatisticConst::EVENT_PARAM_LEVEL, level}};
    ChannelMgr::Instance().SendFBEvent(FBStatisticConst::EVENT_NAME_ACHIEVED_LEVEL, parameters);
}

void FBStatisticUtil::SpendCreditsEvent(FBMoneyType contentType, const std::string& contentId, double totalValue) {
    // Whatever is not Coin is labelled Credit, so a further FBMoneyType value would need its own
    // case here.
    const Json::Object parameters{
        {FBStatisticConst::EVENT_PARAM_CONTENT_TYPE, contentType == FBMoneyType::Coin ? "Coin" : "Credit"},
        {FBStatisticConst::EVENT_PARAM_CONTENT_ID, contentId}};
    ChannelMgr::Instance().SendFBEvent(FBStatisticConst::EVENT_NAME_SPENT_CREDITS, static_cast<float>(totalValue),
                                       parameters);
}

}  // namespace tarvok
