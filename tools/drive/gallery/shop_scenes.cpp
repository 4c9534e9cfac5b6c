/*
 * Pictures the knife shop and the key chests. Scenes drive the real screens by widget paths, and
 * prepare luck and supplies by writing to the preferences or to the chest model. The key count in
 * the preferences is set before the chest screen opens, while the changes to KeyChestModel come
 * after it.
 */
#include "framework/core/module/module_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/lobby/chest/key_chest_model.h"
#include "game/services/preferences/preferences_mgr.h"
#include "tools/drive/gallery/gallery.h"

namespace drive {
namespace {

using namespace tarvok;

void Open(MsgId screen) { UICtrlDispatcher::Instance().Dispatch(screen); }

void KnifeShop(Studio& studio) {
    // The selected knife, 20004, is also in the unlocked list. Keep the two in step when changing
    // either.
    studio.options.rules.newPlayer.preferences = Json::Parse(R"({"selectKnifeID": 20004, "unLockKnifeTimes": 4,
        "unlockKnifeRecord": [20001, 20004, 20007, 20010, 20011, 20012, 20013, 20014, 20015, 20016, 20017, 20018]})");
    Driver& game = studio.Start();
    Open(UICtrlMsg::SelectKnifeUI_Open);
    studio.Shot("king");
    game.Tap("SelectKnifeUI/com_content/btn_unlock");
    studio.Shot("roulette");
    studio.Shot("unlocked", 5);
    game.Tap("SelectKnifeUI/com_content/btn_ad");
    game.WatchAd();
    game.Tap("SelectKnifeUI/com_content/list_skin/1/list_knife/4");
    studio.Shot("sweet", 2);
}

// Goes straight to the chest screen, without the popup that Chests starts from. Callers get 3 keys
// and one second of game time before their first tap.
void OpenChests(Driver& game) {
    PreferencesMgr::Instance().SetKeyCount(3);
    Open(UICtrlMsg::KeyChestUI_Open);
    game.Run(1);
}

void Chests(Studio& studio) {
    Driver& game = studio.Start();
    PreferencesMgr::Instance().SetKeyCount(3);
    Open(UICtrlMsg::ChestUI_Open);
    studio.Shot("popup");
    game.Tap("ChestUI/btn_chestgo");
    studio.Shot("closed", 1.5);
    game.Tap("KeyChestUI/btn_smallchest4");
    studio.Shot("opening", 0.7);
    studio.Shot("prize", 0.9);
    // Each pass skips the animation of the chest before it: first that of chest 4, then that of
    // chest 0. Chest 5 is not skipped. These were the three keys, so the tap on chest 8 further
    // down comes with none left.
    for (const char* chest : {"KeyChestUI/btn_smallchest0", "KeyChestUI/btn_smallchest5"}) {
        game.Tap("KeyChestUI/com_chestAni/btn_skip");
        game.Tap(chest);
    }
    studio.Shot("no-keys", 6);
    game.Tap("KeyChestUI/btn_smallchest8");
    studio.Shot("tips", 3);
    game.Tap("ChestTipsUI/com_content/btn_noThanks");
    studio.Shot("declined", 2.2);
}

void BigCashChest(Studio& studio) {
    Driver& game = studio.Start();
    OpenChests(game);
    // Overwrites the rewards in place through their pointers, all with the same big cash prize, so
    // it does not matter which chest is tapped.
    for (const auto& chest : GetModel<KeyChestModel>().chectBoxRewards) {
        *chest = {ChestType::big, ChestRewardType::Cash, 0.35f};
    }
    game.Tap("KeyChestUI/btn_smallchest4");
    studio.Shot({}, 1.7);
}

void AllChests(Studio& studio) {
    Driver& game = studio.Start();
    OpenChests(game);
    // OpenChests gave 3 keys. This raises the model's own count to one key for each chest, so that
    // the loop can open them all.
    GetModel<KeyChestModel>().chestKeys = KeyChestModel::kChestCount;
    for (int i = 0; i < KeyChestModel::kChestCount; ++i) {
        game.Tap(Format("KeyChestUI/btn_smallchest{0}", i));
        game.Tap("KeyChestUI/com_chestAni/btn_skip");
    }
    studio.Shot();
}

}  // namespace

GalleryScenes ShopScenes() {
    // The names share the prefix "chest", so a choice by that prefix takes three of the four
    // scenes.
    return {{"shop", KnifeShop}, {"chest", Chests}, {"chest-big-cash", BigCashChest}, {"chest-all", AllChests}};
}

}  // namespace drive
