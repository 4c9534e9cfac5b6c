// The win screen's multiplier: it grows with the offers declined, and falls back once one is taken.
#pragma once

#include <string>
#include <vector>

#include "framework/core/module/base_model.h"

namespace tarvok {

struct WinConst {
    static constexpr const char* defaultCountry_prefix = "img_win";
    static constexpr int primaryBoxTimes = 3;       // The largest multiplier of the first picture,
    static constexpr int IntermediateBoxTimes = 5;  // of the second,
    static constexpr int highBoxTimes = 6;          // and the smallest of the third.
};

class WinModel final : public BaseModel {
public:
    int GetRewardTimes(int declinedCount) const;
    std::string GetRewardUrl(int times) const;
    // What the count of declined offers becomes when one is taken.
    int GetResetNoClaimWinRewardNumber() const;

private:
    void OnReadData() override;

    std::vector<float> resetProbabilityLists;  // Running sums of the rows' weights.
};

}  // namespace tarvok
