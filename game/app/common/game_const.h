// The legal links, and the effect templates and timings of the chest and win screens.
#pragma once

#include <string>

#include "platform/base/build_settings.h"
#include "platform/base/format.h"

namespace tarvok {

struct GameConst {
    static std::string PrivacyPolicyLink() { return LinkTo("/privacy"); }
    static std::string ServiceAgreement() { return LinkTo("/tos"); }

    // The resource path of one of the templates below, which are relative to their folder.
    static std::string TemplatePath(const char* name) { return std::string("Prefab/") + name; }
    static constexpr const char* bigFlashTemplatePath = "Effect/BigFlash";
    static constexpr const char* diamondsRainTemplatePath = "Effect/eff_diamondRain";
    static constexpr const char* diamondsChest = "Effect/DiamondChest";
    static constexpr const char* diamondsBigChest = "Effect/DiamondBigChest";
    static constexpr const char* diamondsBigChestParticle = "Effect/DiamondBigChestParticle";
    static constexpr const char* candyBigChestParticle = "Effect/CandyBigChestParticle";
    static constexpr const char* moneyChest = "Effect/MoneyChest";
    static constexpr const char* moneyBigChest = "Effect/MoneyBigChest";
    static constexpr const char* moneyBigChestParticle = "Effect/MoneyBigChestParticle";
    static constexpr const char* moneyRainTemplatePath = "Effect/eff_moneyRain";
    static constexpr const char* knifeLight = "Effect/KnifeLight";

    // Seconds.
    static constexpr float rainDelayTime = 1.2f;
    static constexpr float closeCommonChestTime = 2.5f;
    static constexpr float closeBigChestTime = 3;
    static constexpr float chestShowRewardTime = 1;

private:
    static std::string LinkTo(const char* path) {
        return platform::Format("https://{0}{1}", platform::build_settings::kDomain, path);
    }
};

struct GameAudioConst {};

}  // namespace tarvok
