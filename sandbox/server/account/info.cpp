/*
 * Builds the player information from a table that pairs the name of each section with the function
 * that builds it. The same builder serves a client's question and a push, and other answers can
 * embed its result. Sections are read from the store when they are built, so a push has to follow
 * the changes that it is to show.
 */
#include "sandbox/server/account/info.h"

#include <algorithm>

#include "sandbox/server/account/profile.h"
#include "sandbox/server/cash/cash_task.h"
#include "sandbox/server/cash/redeems.h"
#include "sandbox/server/social/check_in.h"
#include "sandbox/server/social/referrals.h"

namespace sandbox {
namespace {

struct Section {
    const char* name;
    Json (*build)(const Request&, const Account&);
};

// A name here is both what a client asks for and the key in the answer. A new section needs only
// its row.
constexpr Section kSections[] = {
    {"invite", InviteSection},
    {"invite_wakeup", WakeUpSection},
    {"basic", BasicSection},
    {"personal", PersonalSection},
    {"paypal_trial", CashTaskSection},
    {"gifts", GiftsSection},
    {"redeem_cashes", CashRedeemsSection},
    {"rank_commision", CommissionsSection},
};

}  // namespace

Json GetInfo(Request& request) {
    std::vector<std::string> names = request.Texts("fields");
    // The cash task learns of invited friends from these answers alone, and never asks for them.
    if (std::ranges::find(names, "paypal_trial") != names.end()) names.emplace_back("invite");
    return InfoSections(request, request.Player(), names);
}

Json InfoSections(const Request& request, const Account& player, const std::vector<std::string>& names) {
    Json sections = Json::Object();
    // Goes over the table and not over the names, so a name given twice builds its section once
    // and an unknown one adds nothing.
    for (const Section& section : kSections) {
        if (std::ranges::find(names, section.name) != names.end())
            sections[section.name] = section.build(request, player);
    }
    return sections;
}

void PushInfo(Request& request, const Account& player, const std::vector<std::string>& names) {
    request.pushes.push_back({player.Id(), "S2C_info", InfoSections(request, player, names)});
}

// Balances leave here in whole currency and not in units: 12,500 units of cash go out as 1.25.
Json BasicSection(const Request& request, const Account& player) {
    return Json::Object{
        {"daily_check_in", CheckInState(request, player)},
        {"credit", player.Diamonds()},
        {"USD", player.Balance(kCash)},
        {"SPEC_COIN", Json::Object{{"PP", player.Balance(kPlainCoins)}, {"PP_XMAS", player.Balance(kSeasonalCoins)}}},
        {"IDP", request.rules.interstitialPercent},
        {"gifts_switch", request.rules.giftsSwitch},
        {"IAP_items", Json::Array()},
    };
}

}  // namespace sandbox
