// The balances that the server keeps for a player.
#pragma once

#include <cstdint>
#include <string_view>

namespace sandbox {

// A balance is stored as a whole number of units, so that many small gains add up exactly.
struct Currency {
    std::string_view name;
    std::int64_t unitsPerWhole;
    std::string_view shortage;  // The refusal when the balance doesn't cover a cost.
};

inline constexpr std::int64_t kMoneyUnits = 10'000;

inline constexpr Currency kDiamonds{"credit", 1, "NOT ENOUGH DIAMONDS"};
inline constexpr Currency kCash{"USD", kMoneyUnits, "NOT ENOUGH CASH"};
inline constexpr Currency kPlainCoins{"PP", kMoneyUnits, "NOT ENOUGH COINS"};
inline constexpr Currency kSeasonalCoins{"PP_XMAS", kMoneyUnits, "NOT ENOUGH COINS"};

}  // namespace sandbox
