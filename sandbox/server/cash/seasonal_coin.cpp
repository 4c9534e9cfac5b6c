/*
 * Books changes to the two kinds of special coins and redeems them, keeping their records in the
 * same table as the other redeems. The request's "type" picks the coins, and the coins' name
 * doubles as the name of their list of records. UpdateCoins returns the new balance in its answer,
 * while RedeemCoins answers with an empty object and reports the balance in a push.
 */
#include "sandbox/server/cash/seasonal_coin.h"

#include "sandbox/server/cash/redeems.h"

namespace sandbox {
namespace {

// Only these two names match, so a request can't reach diamonds or cash through the coin handlers.
const Currency& NamedCoins(const Request& request) {
    for (const Currency* coins : {&kPlainCoins, &kSeasonalCoins}) {
        if (coins->name == request.Text("type")) return *coins;
    }
    throw Refusal("UNKNOWN COIN");
}

Json CoinsMessage(const Account& player, const Currency& coins, double change) {
    return Json::Object{
        {"type", coins.name}, {"change", change}, {"spec_coin", player.Balance(coins)}, {"switch_open", true}};
}

}  // namespace

Json UpdateCoins(Request& request) {
    const Currency& coins = NamedCoins(request);
    const double change = request.Number("change");
    Account player = request.Player();
    player.Book(coins, change);
    return CoinsMessage(player, coins, change);
}

Json RedeemCoins(Request& request) {
    RequireGiftsSwitch(request);
    const Currency& coins = NamedCoins(request);
    const double amount = request.Number("amount");
    Account player = request.Player();
    player.Charge(coins, amount);

    AddRedeem(request, coins.name, Json::Object{{"coins", amount}, {"amount", amount}, {"currency", "$"}});
    // Comes after the charge, since the message reads the current balance. Redeeming 5 coins
    // reports a change of -5.
    PushCoins(request, player, coins, -amount);
    return Json::Object();
}

Json GetCoinHistory(Request& request) {
    const Currency& coins = NamedCoins(request);
    return Json::Object{{"type", coins.name}, {"records", ListRedeems(request, request.Player(), coins.name)}};
}

// Coins are earned by play alone: there is nothing to unlock and no bonus for friends.
Json SpecialCoinsConfig() {
    const Json plainCoins = Json::Object{
        {"switch_limit", 0}, {"switch_max", 0}, {"day_limit", 0}, {"switch_pre", Json::Object{{"friends", 0}}},
        {"each_coins", 0},
    };
    return Json::Object{{"PP", plainCoins}};
}

// Only queues the message. GameServer::SendPushes delivers it later to each connection of this
// player.
void PushCoins(Request& request, const Account& player, const Currency& coins, double change) {
    request.pushes.push_back({player.Id(), "S2C_update_spec_coin", CoinsMessage(player, coins, change)});
}

}  // namespace sandbox
