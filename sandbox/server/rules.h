// What the server's operator can change. The defaults are ordinary play; tests turn the rest.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/json.h"

namespace sandbox {

using platform::Json;

enum class UpdatePolicy { None, Offer, Demand };

struct Rules {
    // The master switch of the cash features. Players who are online hear of a change at once.
    bool giftsSwitch = true;
    // The time-limited cash task.
    bool cashTask = false;
    double interstitialPercent = 30;

    // The local currency of cash amounts.
    std::string country = "US";
    std::string currencySymbol = "$";
    std::string currencyCode = "USD";
    double usdRate = 1;

    // What a player begins with at the first login.
    struct NewPlayer {
        int diamonds = 0;
        double cash = 0;
        double seasonalCoins = 0;
        Json preferences = Json::Object();
    } newPlayer{};

    // Above 0, the next login alone is told to come back after this many seconds.
    double loginDelay = 0;
    UpdatePolicy update = UpdatePolicy::None;
    // Connections stay open, but whatever arrives on them is lost.
    bool isSilent = false;
    // Every request that would change the store is refused as on a full disk, and changes nothing.
    bool isDiskFull = false;
    // Seconds that the server's clock is ahead.
    std::int64_t clockOffset = 0;
    // Gives every entrant this placing (1 to 4) in place of a drawn one.
    std::optional<int> raffleRank{};
};

}  // namespace sandbox
