// Sends the raffle's requests, keeps their answers in the model, and runs the pop-ups that begin each visit.
#pragma once

#include <deque>

#include "framework/core/flow/task_sequence.h"
#include "framework/core/module/base_ctrl.h"
#include "game/social/raffle/raffle_model.h"

namespace tarvok {

class RaffleCtrl final : public BaseCtrl {
public:
    RaffleCtrl();

private:
    void OnInit() override;
    void AddListener() override;
    void AddServerListener() override;

    void InitRafflePopupsProcess();
    void NextGameStartProcess();
    void ShowRaffleRulesView(TaskProcedure& step);
    void RaffleProcessFinish(TaskProcedure& step);

    void RequestRaffleBasicInfo();
    void RequestC2S_common_raffle_extra_info();
    void RequestC2S_common_raffle_history();
    void RequestC2S_common_raffle_pool_buy_ticket(const Payload& packIndex);
    void RequestC2S_common_raffle_pool_free_ticket(const Payload& isForVideo);
    void RequsetC2S_get_common_raffle_reward();

    void OnS2C_common_raffle_extra_info(const S2C_common_raffle_extra_info& message);
    void OnS2C_common_raffle_history(const S2C_common_raffle_history& message);
    void OnS2C_common_raffle_pool_buy_ticket(const S2C_common_raffle_pool_buy_ticket& message);
    void OnS2C_common_raffle_pool_free_ticket(const S2C_common_raffle_pool_free_ticket& message);
    void OnS2C_get_common_raffle_reward(const S2C_get_common_raffle_reward& message);
    void OnTicketsGained(int tickets);
    void OnConnectionLost();

    Handle<RaffleModel> model;
    // Whether such a request awaits its answer.
    bool c2sRaffleExtraInfo = false;
    bool c2sRafflehistoryInfo = false;
    // The tickets of each unanswered purchase, oldest first: an answer does not say which pack it is for.
    std::deque<int> awaitedTickets_;
    Owned<TaskSequence> taskSequence;
    Handle<TaskProcedure> procedure;
};

}  // namespace tarvok
