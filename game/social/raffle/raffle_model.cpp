/*
 * Derives from the server's last state what a ticket pack costs, whether it is offered for a video
 * and how likely a prize is. Without a state the discount and the chances are zero and no video is
 * offered.
 */
#include "game/social/raffle/raffle_model.h"

#include <algorithm>
#include <cmath>

#include "framework/foundation/time/date_time_mgr.h"
#include "game/app/common/common_global.h"

namespace tarvok {
namespace {

constexpr int64_t kSecondsPerMinute = 60;

const Conf& Config() { return CommonGlobal::Instance().ConfData(); }

template <class T, size_t N>
T AtOrZero(const std::array<T, N>& values, int index) {
    // Zero for an index beyond the array, so a fourth pack would simply have no discount.
    return index >= 0 && index < std::ssize(values) ? values[index] : T{};
}

}  // namespace

bool RaffleModel::CanADBuyTickets(int index) const {
    if (index != 0 || !extraInfo || extraInfo->ad_lefts == 0) return false;
    // The wait is configured in minutes: with a wait of 5 and a last video at 1000, the offer
    // returns at 1300.
    const int64_t nextVideoTime = extraInfo->last_ad_buy_time + kSecondsPerMinute * Config().ad_wait_time;
    return DateTimeMgr::Instance().GetServerCurrTimestamp() >= nextVideoTime;
}

// In single precision on purpose: the server rounds its price from the very same figure.
double RaffleModel::GetBuyTicketDegressionRate(int index) const {
    if (!extraInfo) return 0;
    const std::array bought = {extraInfo->cur_buy_cnt0, extraInfo->cur_buy_cnt1, extraInfo->cur_buy_cnt2};
    return std::min(Config().sale_rate * static_cast<float>(AtOrZero(bought, index)), Config().sale_max);
}

double RaffleModel::GetTicketPrice(int index) const {
    // Rounded up to whole diamonds: a price of 50 at a discount of 0.125 gives 43.75 and so costs
    // 44.
    return std::ceil((1 - GetBuyTicketDegressionRate(index)) * Config().shop.at(index).price);
}

double RaffleModel::GetWinPrizeRate(int index) const {
    if (!extraInfo) return 0;
    if (!RevealedingStatus()) return AtOrZero(raffleLotteryRate, index);
    const Probability& chances = *extraInfo->probability;
    // Doubled while a reveal is pending, then capped: 0.3 becomes 0.6, and 0.6 becomes 1.
    return std::min(2 * AtOrZero(std::array{chances.reward1, chances.reward2, chances.reward3}, index), 1.0f);
}

}  // namespace tarvok
