// The player's information. In an answer, a section is present only when it was asked for.
#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <vector>

#include "game/protocol/records/cash_records.h"
#include "game/protocol/records/invite_records.h"
#include "game/protocol/records/player_records.h"

namespace tarvok {

struct S2C_info_data {
    Nullable<Invite> invite;
    Nullable<InviteWakeup> invite_wakeup;
    Nullable<Basic> basic;
    Nullable<Personal> personal;
    Nullable<PayPalTrialInfo> paypal_trial;
    std::optional<std::vector<GiftRecordData>> gifts;
    std::optional<std::vector<CashRecordData>> redeem_cashes;
    std::optional<std::vector<WakeUpCommission>> rank_commision;
    Nullable<tarvok::SPEC_COINs> SPEC_COINs;
    Nullable<tarvok::SPEC_COIN_records> SPEC_COIN_records;
};
BOOST_DESCRIBE_STRUCT(S2C_info_data, (),
                      (invite, invite_wakeup, basic, personal, paypal_trial, gifts, redeem_cashes, rank_commision,
                       SPEC_COINs, SPEC_COIN_records))

}  // namespace tarvok
