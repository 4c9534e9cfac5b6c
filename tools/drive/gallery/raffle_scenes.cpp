/*
 * Pictures of the raffle: a first visit, the prize for each rank, and the list of winners. The
 * first visit lets a draw go by in game time, while the other scenes jump the server's clock over
 * whole draws with `EndDraw`, which also fixes the rank.
 */
#include "framework/core/dispatch/dispatchers.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "sandbox/server/hosts/scripted_player.h"
#include "sandbox/server/social/raffle.h"
#include "tools/drive/gallery/gallery.h"

namespace drive {
namespace {

using namespace tarvok;

// A whole draw, filling and then revealing, so one jump of this length passes both.
constexpr int64_t kDrawSeconds = sandbox::kRaffleFillSeconds + sandbox::kRaffleRevealSeconds;

void OpenRaffle() { UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::C_OpenRaffleUI); }

// The rank is set first, because the jump of the clock is what ends the draw.
void EndDraw(Driver& game, int rank) {
    game.Server().ChangeRules([rank](sandbox::Rules& rules) { rules.raffleRank = rank; });
    game.Server().AdvanceClock(kDrawSeconds);
}

// Closing the rules brings up the free ticket, and claiming that brings the banner. Waiting for
// the banner means that the ticket is in before a caller ends the draw.
void TakeFreeTicket(Driver& game) {
    OpenRaffle();
    game.Tap("RaffleRulesUI/btn_close");
    game.Wait("RaffleRewardPopUI");
    game.Tap("RaffleRewardPopUI/btn_claim");
    game.Wait("TicketBannerUI");
}

void FirstVisit(Studio& studio) {
    Driver& game = studio.Start();
    OpenRaffle();
    studio.Shot("rules");
    game.Drag({560, 640}, {140, 640});
    studio.Shot("rules-second");
    game.Tap("RaffleRulesUI/btn_close");
    studio.Shot("free-ticket", 1.5);
    game.Tap("RaffleRewardPopUI/btn_claim");
    studio.Shot("banner");
    game.Run(sandbox::kRaffleFillSeconds / 2.0);
    studio.Shot("filling");
    // With the run above this makes the full filling time and 10 seconds more, which puts the last
    // picture in the reveal.
    game.Run(sandbox::kRaffleFillSeconds / 2.0 + 10);
    studio.Shot("revealing");
}

void Prizes(Studio& studio) {
    Driver& game = studio.Start();
    TakeFreeTicket(game);
    for (const int rank : {1, 2, 3, 4}) {
        EndDraw(game, rank);
        game.Wait("RaffleRewardPopUI");
        studio.Shot(ToText(rank));
        game.Tap("RaffleRewardPopUI/btn_claim");
        game.Run(1);
        // The free ticket served the first draw; this buys the one for the next round. The second
        // after it lets the purchase go through before `EndDraw` moves the clock.
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::BuyTicketMsg, 0);
        game.Run(1);
    }
}

void Winners(Studio& studio) {
    Driver& game = studio.Start();
    int draws = 0;
    for (const char* name : {"Mara", "Jonas", "Priya", "Ike", "Sol", "Wen", "Theodora-Alexandra"}) {
        sandbox::ScriptedPlayer guest(game.Server(), Format("{0}'s phone", name));
        guest.Login();
        guest.Ask("set_personal", Json::Object{{"nick", name}});
        guest.Ask("common_raffle_pool_free_ticket", Json::Object{{"ad", false}});
        // Seven guests take ranks 1, 2, 3, 1, 2, 3, 1, each in a draw of their own that ends after
        // their ticket is in.
        EndDraw(game, 1 + draws++ % 3);
        guest.Ask("common_raffle_extra_info");
    }
    TakeFreeTicket(game);
    studio.Shot("latest", 2);
    game.Tap("RaffleUI/btn_more");
    studio.Shot("list");
}

}  // namespace

GalleryScenes RaffleScenes() { return {{"raffle", FirstVisit}, {"raffle-prize", Prizes}, {"raffle-winners", Winners}}; }

}  // namespace drive
