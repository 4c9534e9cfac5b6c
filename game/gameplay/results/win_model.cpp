/*
 * Turns the number of declined offers into a multiplier and its picture, and draws by weight the
 * number to restart from once an offer is taken.
 */
#include "game/gameplay/results/win_model.h"

#include <algorithm>

#include "game/config/tables/reward_tables.h"
#include "platform/base/random.h"
#include "platform/ui/packages.h"

namespace tarvok {

void WinModel::OnReadData() {
    resetProbabilityLists.clear();
    float sum = 0;
    for (const auto& row : WinTimesVOModel::Instance().GetList()) {
        // Weights 1, 2 and 3 are stored as 1, 3 and 6.
        resetProbabilityLists.push_back(sum += row->resetProbability);
    }
}

int WinModel::GetRewardTimes(int declinedCount) const {
    constexpr int kFirstOffer = 2;
    if (declinedCount <= 0) return kFirstOffer;
    const auto& table = WinTimesVOModel::Instance();
    // Counts beyond the table use its last row.
    const auto row = table.RequireVO(std::min(declinedCount, table.GetCount()));
    return platform::Random::Range(row->multipleSection.front(), row->multipleSection.back());
}

std::string WinModel::GetRewardUrl(int times) const {
    // Up to 3 gives picture 1, 4 and 5 give 2, and 6 or more gives 3.
    const int picture = times <= WinConst::primaryBoxTimes ? 1 : times < WinConst::highBoxTimes ? 2 : 3;
    return platform::ui::Packages::ItemUrl("G005_win", WinConst::defaultCountry_prefix + ToText(picture));
}

int WinModel::GetResetNoClaimWinRewardNumber() const {
    if (resetProbabilityLists.empty()) return 0;
    const float draw = platform::Random::Range(0.f, resetProbabilityLists.back());
    // With sums 1, 3 and 6, a draw of 2.5 finds the second entry and returns 2.
    const auto row = std::ranges::lower_bound(resetProbabilityLists, draw);
    return row == resetProbabilityLists.end() ? 0 : static_cast<int>(row - resetProbabilityLists.begin()) + 1;
}

}  // namespace tarvok
