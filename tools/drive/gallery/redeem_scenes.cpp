/*
 * Pictures of redeeming a balance, by gift card or as cash, and of the cash task with its videos
 * and invited friends. Balances and rules are set before the launch, and the first screen is
 * opened by a message; from there the scenes mostly go on by taps. Wallet records in other states
 * are added to the game's own data, and the friends are scripted players on the local server.
 */
#include "framework/core/dispatch/dispatchers.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "sandbox/server/hosts/scripted_player.h"
#include "tools/drive/gallery/gallery.h"

namespace drive {
namespace {

using namespace tarvok;

void Send(MsgId message) { UICtrlDispatcher::Instance().Dispatch(message); }

// Enters the address twice, once in each input. `Type` writes into the input that has the focus,
// so each is tapped first.
void EnterAddress(Driver& game) {
    for (const char* input : {"RedeemLoginUI/textp_email", "RedeemLoginUI/textp_retype"}) {
        game.Tap(input);
        game.Type("robin@tarvok.example");
    }
}

// The local server never moves a record on, so the other states are made up here.
void AddRecordsInEveryState() {
    // A reference, so what is added below goes into the game's own data. There must be a record
    // already: `value` throws without a list, and `back` needs one that is not empty.
    std::vector<GiftRecordData>& records = CommonGlobal::Instance().InfoData().gifts.value();
    for (const auto& [provider, status] :
         {std::pair("Steam Wallet", 2), {"Playstation Network", 1}, {"iTunes", -2}, {"Xbox Live", -1}}) {
        // A copy, so growing the list cannot disturb it. Each round copies the record added by the
        // round before, so the four end up 3, 6, 9 and 12 days older than the first.
        GiftRecordData older = records.back();
        older.provider = provider;
        older.status = status;
        older.time -= 3 * 24 * 60 * 60;
        records.push_back(older);
    }
    // The list was changed directly, so the game is told by message that there is something new to
    // show.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::Info_Updated);
}

void Redeem(Studio& studio) {
    studio.options.rules.newPlayer.diamonds = 12480;
    studio.options.rules.newPlayer.cash = 13.4;
    Driver& game = studio.Start();
    Send(UICtrlMsg::C_OpenRedeemUI);
    studio.Shot("consent");
    game.Tap("RedeemTipUI/btn_agree");
    studio.Shot("gift-cards");
    game.Tap("RedeemUI/btn_giftWallet");
    studio.Shot("wallet-empty");
    // Closed before going on, since `Tap` fails when something else takes the touch meant for
    // `RedeemUI`.
    game.Tap("GiftWalletUI/btn_close");

    game.Tap("RedeemUI/com_giftRedeem/list_giftRedeem/0/btn_card");
    EnterAddress(game);
    studio.Shot("email");
    game.Tap("RedeemLoginUI/btn_redeem");
    studio.Shot("sign-in");
    game.Tap("RedeemLoginUI/btn_google");
    studio.Shot("result", 12);
    game.Tap("RedeemLoginUI/btn_close");
    game.Tap("RedeemUI/btn_giftWallet");
    game.Run(1);
    // Comes after the redemption above, whose record is the one to copy.
    AddRecordsInEveryState();
    studio.Shot("wallet");
    game.Tap("GiftWalletUI/btn_close");

    game.Tap("RedeemUI/btn_redeemToggle");
    studio.Shot("convert");
    game.Tap("RedeemUI/btn_cashToggle");
    studio.Shot("paypal");
    game.Tap("RedeemUI/com_payPalRedeem/list_payPalRedeem/1");
    studio.Shot("paypal-email");
}

void CashTask(Studio& studio) {
    // One switch belongs to the game and the other to the server's rules; both are set before the
    // launch.
    CommonUIConfig::PayPalTrialUI = true;
    studio.options.rules.cashTask = true;
    Driver& game = studio.Start();
    Send(UICtrlMsg::PayPalTrialUI_Open);
    studio.Shot();
    game.Tap("PayPalTrialUI/btn_watchAdCooling");
    game.WatchAd();
    studio.Shot("cool-down", 3);

    // Three more videos, four with the one above. Each starts a cool-down, which the 62 seconds
    // sit out before the button is tapped again.
    for (int video = 0; video < 3; ++video) {
        game.Run(62);
        game.Tap("PayPalTrialUI/btn_watchAdCooling");
        game.WatchAd();
    }
    studio.Shot("no-friends");

    for (const char* name : {"Mara", "Jonas", "Theodora-Alexandra"}) {
        sandbox::ScriptedPlayer guest(game.Server(), Format("{0}'s phone", name));
        guest.Login();
        guest.Ask("set_personal", Json::Object{{"nick", name}});
        // The code is that of the phone's own account, so the three guests count as friends whom
        // this player invited.
        guest.Ask("invited", Json::Object{{"code", game.Server().InviteCode(Driver::kPlayer)}});
    }
    game.Run(1);
    // Sent again now that the guests have joined, so that the picture shows the task with its
    // friends.
    Send(UICtrlMsg::PayPalTrialUI_Open);
    studio.Shot("done");
    game.Tap("PayPalTrialUI/btn_friendList");
    game.Tap("PayPalTrialFriendsUI/list_friends/1/btn_Inviting");
    studio.Shot("friends", 3);
}

}  // namespace

GalleryScenes RedeemScenes() {
    return {
        {"redeem", Redeem},
        {"cash-task", CashTask},
    };
}

}  // namespace drive
