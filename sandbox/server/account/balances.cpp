/*
 * Books the changes of diamonds and cash that a client reports, answers with the balance as it is
 * then stored, and builds the same messages as pushes.
 */
#include "sandbox/server/account/balances.h"

#include "sandbox/server/social/referrals.h"

namespace sandbox {
namespace {

Json DiamondsMessage(const Account& player) { return Json::Object{{"credit", player.Diamonds()}}; }

Json CashMessage(const Account& player) { return Json::Object{{"usd", player.Balance(kCash)}}; }

}  // namespace

Json UpdateCredit(Request& request) {
    const int change = request.Int("change");
    Account player = request.Player();
    // Booked first, so that a refused change accrues no commission. Spending, which is a negative
    // change, accrues none either.
    player.Book(kDiamonds, change);
    if (change > 0) AccrueCommission(request, change);
    return DiamondsMessage(player);
}

Json UpdateUsd(Request& request) {
    Account player = request.Player();
    player.Book(kCash, request.Number("change"));
    return CashMessage(player);
}

void PushBalances(Request& request, const Account& player) {
    request.pushes.push_back({player.Id(), "S2C_update_credit", DiamondsMessage(player)});
    request.pushes.push_back({player.Id(), "S2C_update_usd", CashMessage(player)});
}

}  // namespace sandbox
