/*
 * Settles what a reward request left open: the request's own target and text win, and the gaps are
 * filled from the `RewardConst` entries of its type. Those entries are read again at every call,
 * so a position set later is picked up by the next getter.
 */
#include "game/lobby/reward/reward_requests.h"

#include "game/app/common/ui_helpers.h"
#include "game/lobby/reward/reward_const.h"
#include "platform/ui/widgets/text_field.h"

namespace tarvok {
namespace {

struct Defaults {
    const char* icon = "";
    Vec2 position{0};
    Handle<platform::ui::TextField> text;
};

Defaults DefaultsOf(RewardType type) {
    switch (type) {
        case RewardType::coin: return {RewardConst::S_Coin, RewardConst::S_CoinPos, RewardConst::S_CoinText};
        case RewardType::diamond:
            return {RewardConst::S_Diamonds, RewardConst::S_DiamondsPos, RewardConst::S_DiamondsText};
        case RewardType::cash: return {RewardConst::S_Cash, RewardConst::S_CashPos, RewardConst::S_CashText};
    }
    // A value outside the enum, such as one cast from 0, gets the empty icon, position zero and no
    // text.
    return {};
}

}  // namespace

Vec2 RewardTrasitionInfo::GetPossition() const {
    // Zero in all three parts means unset; one nonzero part is enough to make the target count.
    return target != Vec3(0) ? Vec2(target) : DefaultsOf(RewardType).position;
}

std::string RewardTrasitionInfo::GetRewardURL() const {
    return CommonLoadMgr::Instance().LoadGameUIUrl(DefaultsOf(RewardType).icon);
}

Handle<platform::ui::TextField> RewardTrasitionInfo::GetTextField() const {
    return gText ? gText : DefaultsOf(RewardType).text;
}

}  // namespace tarvok
