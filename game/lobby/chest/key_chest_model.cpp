/*
 * InitChestBoxRewardInfo fills the chests for one opening from today's reward row, and
 * GetChectBoxReward then hands out one of them per draw until DisposeChestBoxRewardsInfo resets
 * the counters. Rolling and drawing are separate: the array decides what the prizes are, the
 * frequency window decides when a big one turns up. The caller must mark a chest as claimed before
 * it draws again.
 */
#include "game/lobby/chest/key_chest_model.h"

#include <algorithm>
#include <cmath>

#include "framework/core/module/module_mgr.h"
#include "game/app/common/common_global.h"
#include "game/cash/daily_output/daily_output_ctrl.h"
#include "platform/base/random.h"

namespace tarvok {
namespace {

using platform::Random;

constexpr int kDaysPerWindowRow = 30;

float RandomDiamondsNumber(const std::vector<int>& range) {
    return static_cast<float>(Random::Range(range.at(0), range.at(1)));
}

// Cuts instead of rounding, so the amount cannot rise above the budget: 12.349 becomes 12.34.
float CutToCents(float cash) { return std::trunc(cash * 100) / 100; }

// A player older than the table gets its last row.
const NinthBoxVO& WindowRow() {
    const NinthBoxVOModel& table = NinthBoxVOModel::Instance();
    const int months = CommonGlobal::Instance().GetDayPassedSinceFirstLogin() / kDaysPerWindowRow;
    // Day 95 gives 95 / 30 = 3 and so row 3; the first 30 days give 0, which is raised to row 1.
    return *table.RequireVO(std::min(std::max(months, 1), table.GetLastVOId()));
}

}  // namespace

void KeyChestModel::InitChestBoxRewardInfo() {
    vo = &GetModel<DailyOutPutModel>().TodayRewardsVO();
    frequencyRange = WindowRow().frequency;
    for (auto& chest : chectBoxRewards) {
        if (!chest) chest = std::make_shared<ChectBoxReward>();
        // Relies on the previous opening having been disposed of: a little chest does not get its
        // type written, and bigChestNum has to start at 0.
        RandomChestBoxReward(*chest);
    }
}

void KeyChestModel::DisposeChestBoxRewardsInfo() {
    openChestCounts = 1;
    openBigChestCounts = 0;
    frequencyRange.reset();
    bigChestNum = 0;
    for (const auto& chest : chectBoxRewards) {
        if (chest) chest->Dispose();
    }
}

int KeyChestModel::BigChestsInSet() const { return vo->chestTypeNum.at(1); }

void KeyChestModel::RandomChestBoxReward(ChectBoxReward& chest) {
    // The big chests fill the front of the array. Their position gives nothing away, because a
    // draw looks for a kind and not for a place.
    if (bigChestNum >= BigChestsInSet()) {
        chest.rewardType = ChestRewardType::Diamonds;
        chest.rewardNumber = RandomDiamondsNumber(vo->lessDiamondsSection);
        return;
    }
    chest.type = ChestType::big;
    RandomBigChestRewardNumber(chest);
    ++bigChestNum;
}

void KeyChestModel::RandomBigChestRewardNumber(ChectBoxReward& chest) const {
    const std::vector<float>& cashRange = vo->bigCashSection;
    const float cashLeft = DailyOutputGlobal::Instance().KeysChestMoneyRemainOutput();
    // Cash needs the switch and a remaining budget of at least the smallest prize, so the cap
    // below cannot push a prize under the range. With 1.25 left, a roll of 1.6 pays 1.25.
    const bool mayHoldCash = CommonGlobal::Instance().GiftSwitch() && cashLeft >= cashRange.at(0);

    chest.rewardType = mayHoldCash ? RandomChestRewardType() : ChestRewardType::Diamonds;
    chest.rewardNumber = chest.IsCash()
                             ? CutToCents(std::min(Random::Range(cashRange.at(0), cashRange.at(1)), cashLeft))
                             : RandomDiamondsNumber(vo->bigDiamondsSection);
}

ChestRewardType KeyChestModel::RandomChestRewardType() const {
    const float roll = Random::Value();
    const float threshold = vo->chestTypeProbability.at(0);
    // The threshold is cut off at both ends: 0.3 gives cash for rolls from 0.3 up to 0.7, a chance
    // of 40%. At 0.5 or more there is no cash at all.
    return threshold <= roll && roll < 1 - threshold ? ChestRewardType::Cash : ChestRewardType::Diamonds;
}

ChestType KeyChestModel::DrawChestType() {
    // Little draws count as well, since the window is measured in draws.
    const int draw = openChestCounts++;
    const int first = frequencyRange->at(0);
    const int last = frequencyRange->at(1);
    if (draw < first || draw > last || openBigChestCounts >= BigChestsInSet()) return ChestType::little;
    // For a window from 2 to 4 the chances are 1/3, 1/2 and 1, so with one big chest in the set
    // each of the three draws is equally likely to reveal it.
    if (Random::Value() > 1 / static_cast<float>(last - draw + 1)) return ChestType::little;
    ++openBigChestCounts;
    return ChestType::big;
}

std::shared_ptr<ChectBoxReward> KeyChestModel::GetChectBoxReward() {
    // The window exists only between Init and Dispose, so it doubles as the sign of an opening.
    if (!frequencyRange) return nullptr;
    const ChestType drawn = DrawChestType();

    // When the drawn kind has run out any other chest will do, or the screen could never be emptied.
    std::shared_ptr<ChectBoxReward> firstUnclaimed;
    for (const auto& chest : chectBoxRewards) {
        if (chest->isClaim) continue;
        if (chest->type == drawn) return chest;
        if (!firstUnclaimed) firstUnclaimed = chest;
    }
    return firstUnclaimed;
}

}  // namespace tarvok
