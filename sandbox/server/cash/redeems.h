// Gift cards, cash redeems and the conversion of diamonds. A redeem deducts and writes a record,
// and that is all: nothing is paid out, and the e-mail address is not even kept.
#pragma once

#include "sandbox/server/request.h"

namespace sandbox {

inline constexpr int kDiamondsPerDollar = 2000;

Json GetGiftList(Request& request);
Json RedeemGift(Request& request);
Json RedeemCash(Request& request);
Json ConvertDiamonds(Request& request);

Json RedeemCashConfig(const Rules& rules);
Json GiftsSection(const Request& request, const Account& player);
Json CashRedeemsSection(const Request& request, const Account& player);

// Refuses the request while the cash features are switched off.
void RequireGiftsSwitch(const Request& request);

// Adds a record, stamped with its time and status, to one of the player's lists of redeems.
void AddRedeem(Request& request, std::string_view list, Json record);
// Newest first.
Json ListRedeems(const Request& request, const Account& player, std::string_view list);

}  // namespace sandbox
