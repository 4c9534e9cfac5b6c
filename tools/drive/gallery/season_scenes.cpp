/*
 * Pictures the seasonal activity and the card screens. A scene puts what a new player starts with
 * into the studio's options, starts the game, opens its screen by dispatching a message or by
 * changing saved preferences, and takes named shots along the way. SeasonScenes only pairs names
 * with functions, so no scene plays until its function is called. The preferences are one shared
 * instance, and the scenes write to it after Start.
 */
#include "framework/core/dispatch/dispatchers.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/services/preferences/preferences_mgr.h"
#include "tools/drive/gallery/gallery.h"

namespace drive {
namespace {

using namespace tarvok;

void Send(MsgId message) { UICtrlDispatcher::Instance().Dispatch(message); }

// The history page is pictured twice, before and after an exchange, so the exchange has to stay
// between the two visits.
void Activity(Studio& studio) {
    studio.options.rules.newPlayer.seasonalCoins = 8.45;
    Driver& game = studio.Start();
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    prefs.SetPaypalActivity_CandyNumber(46);
    prefs.SetPaypalActivity_ThrowKnifeTimes(312);
    prefs.SetPaypalActivity_LevelScores(148);
    prefs.SetPaypalActivity_OpenTreasureChestTimes(9);
    Send(UICtrlMsg::PayPalActivityUI_Open);
    studio.Shot();

    game.Tap("PayPalActivityUI/btn_lollipopWallet");
    studio.Shot("history-empty");
    game.Tap("PayPalActivityRecordUI/btn_close");

    game.Tap("PayPalActivityUI/list_paypalItems/0/btn_exchange");
    // Both inputs get the same address, the second one being the retype field.
    for (const char* input : {"PayPalEmailUI/textp_email", "PayPalEmailUI/textp_retype"}) {
        game.Tap(input);
        game.Type("robin@tarvok.example");
    }
    studio.Shot("email");
    game.Tap("PayPalEmailUI/btn_redeem");
    studio.Shot("sign-in");
    // Redeem is tapped twice: the first tap leads to the sign-in picture, the second, after the
    // Google button, to the exchanged one.
    game.Tap("PayPalEmailUI/btn_google");
    game.Tap("PayPalEmailUI/btn_redeem");
    studio.Shot("exchanged", 3);
    game.Tap("PayPalEmailUI/btn_close");

    game.Tap("PayPalActivityUI/btn_lollipopWallet");
    studio.Shot("history");
    game.Tap("PayPalActivityRecordUI/btn_close");
    game.Run(1);
    game.Drag({360, 1000}, {360, 350});
    studio.Shot("later-cards");
}

void CardClaim(Studio& studio) {
    Driver& game = studio.Start();
    Send(UICtrlMsg::GPCardCongratulationUI_Open);
    studio.Shot();
    game.Tap("GPCardCongratulationUI/btn_googleClaim");
    game.WatchAd();
    studio.Shot("flight", 0.3);
}

void CardBalance(Studio& studio) {
    studio.options.rules.newPlayer.preferences = Json::Object{{"totalGooglePlayCardReward", 12.5}};
    studio.Start();
    Send(UICtrlMsg::GPCardExchangeUI_Open);
    studio.Shot();
}

void CardTask(Studio& studio) {
    // The level stands 2 above the base level here, 12 against 10. Raising it to 13 below makes
    // that 3 for the "ready" picture.
    studio.options.rules.newPlayer.preferences =
        Json::Object{{"level", 12}, {"gpcardBaseLevel", 10}, {"gpcardTaskIndex", 1}};
    studio.Start();
    studio.Shot();

    PreferencesMgr& prefs = PreferencesMgr::Instance();
    prefs.SetLevel(13);
    studio.Shot("ready", 0.65);

    prefs.SetGpcardTaskIndex(0);
    prefs.SetGpcardBaseLevel(14);
    prefs.SetGpcardTaskTimeStamp(static_cast<int>(DateTimeMgr::Instance().GetServerCurrTimestamp()) + 9000);
    // The level goes last, when the new index, base and time stamp are already stored. With base
    // and level both 14, the distance is back to 0.
    prefs.SetLevel(14);
    studio.Shot("cool-down");
}

}  // namespace

GalleryScenes SeasonScenes() {
    return {
        {"season-activity", Activity},
        {"season-card-claim", CardClaim},
        {"season-card-balance", CardBalance},
        {"season-card-task", CardTask},
    };
}

}  // namespace drive
