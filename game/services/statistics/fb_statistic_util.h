// The two app events that carry parameters.
#pragma once

#include <string>

namespace tarvok {

enum class FBMoneyType { Coin = 0, Credit = 1 };

namespace FBStatisticUtil {

void AchieveLevelEvent(const std::string& level);
// `totalValue` is the change of the balance, and so negative.
void SpendCreditsEvent(FBMoneyType contentType, const std::string& contentId, double totalValue);

}  // namespace FBStatisticUtil
}  // namespace tarvok
