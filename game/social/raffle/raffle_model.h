// What the server last said about the raffle, and the prices and chances that follow from it.
#pragma once

#include <array>

#include "framework/core/module/base_model.h"
#include "game/protocol/raffle_messages.h"

namespace tarvok {

class RaffleModel final : public BaseModel {
public:
    // By prize row: the configured tier that it shows (a podium has the first in the middle), and its chance while no
    // reveal is pending.
    static constexpr std::array raffleLotteryAry = {1, 0, 2};
    static constexpr std::array raffleLotteryRate = {0.05f, 0.13f, 0.27f};
    static constexpr std::array RaffleRules = {"img_raffleRules1", "img_raffleRules2"};
    // The count shown for a free or video ticket.
    static constexpr int freeTicket = 1;

    // Whether the pack is, just now, a ticket for a video.
    bool CanADBuyTickets(int index) const;
    // The pack's discount.
    double GetBuyTicketDegressionRate(int index) const;
    // In diamonds, after the discount.
    double GetTicketPrice(int index) const;
    bool RevealedingStatus() const { return extraInfo && extraInfo->reveal_time != 0; }
    // The chance on a prize row, at most 1.
    double GetWinPrizeRate(int index) const;

    // Both are absent until their first answer.
    Nullable<S2C_common_raffle_history_data> historyList;
    Nullable<S2C_common_raffle_extra_info_data> extraInfo;
};

}  // namespace tarvok
