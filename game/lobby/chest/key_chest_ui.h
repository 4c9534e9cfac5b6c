// The key-chest screen: nine chests, one opened for each key, with more keys for a video. Closing it hands control
// back to the level end.
#pragma once

#include <vector>

#include "framework/core/module/module_mgr.h"
#include "framework/core/ui/g_ctrl.h"
#include "framework/core/ui/screen_ctrl.h"
#include "game/lobby/chest/key_chest_model.h"
#include "game/ui_bindings/G008_openchest/bindings.h"

namespace tarvok {

class KeyChestUICtrl;

// One of the nine buttons. It is closed until it is given a `ChectBoxReward`.
class SmallChestGCtrl final : public GCtrl<UI::G008_openchest::btn_smallchest> {
public:
    using GCtrl::GCtrl;

    bool IsClaim() const { return data && data->isClaim; }
    // Shows the model's next draw, without granting it.
    void RevealNextDraw();

private:
    void InitUI() override;
    void OnFreshView() override;
    void ConfirmChestEvent();

    ChectBoxReward* data = nullptr;  // Kept alive by `mData`.
    Handle<KeyChestModel> model = GetModel<KeyChestModel>();
};

class KeyChestUI final : public TypedUI<UI::G008_openchest::com_openchest, KeyChestUICtrl> {
public:
    explicit KeyChestUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "KeyChestUI") {}

    void UpdataUIStatus();
    // Spends a key and plays the chest's opening.
    void ConfirmChestEvent(const ChectBoxReward& reward);
    // Shows what the other chests held, one by one, then closes the screen.
    void OpenAllChest();
    // False when the screen is on its way out already.
    bool BeginClosing();

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Payload& args) override;
    void OnOpen(const Payload& args) override;
    void OnClose() override;

    void KeysRenderer(int index, platform::ui::Panel& cell);
    void UpdataBigChestInfo();
    const ChectBoxReward& GetMaxRewardChest() const;
    void ShowNoThanks() { ui->btn_noThanks->SetVisible(true); }
    void HideNoThanks();
    void GetKeysEvent();
    void NextEvent();

    // The opening of one chest.
    void InitChestRewardAni(const ChectBoxReward& reward);
    void AddDiamondsParticle();
    void AddMoneyParticle();
    void ShowChestRewardNumber() { ui->com_chestAni->text_rewardNumber->SetVisible(true); }
    void AddBigFlash();
    void DisposeChestRewardAni();

    Handle<KeyChestModel> model = GetModel<KeyChestModel>();
    std::vector<Owned<SmallChestGCtrl>> smallChests;
    int confirmChestNum = 0;  // Chests opened with keys.
    bool CloseStatus = false;
};

class KeyChestUICtrl final : public ScreenCtrl<KeyChestUI> {
public:
    KeyChestUICtrl();

    void GetKeysEvent();
    void NoThanksEvent();

private:
    void OnInit() override { model = GetModel<KeyChestModel>(); }
    void AddListener() override;
    void OnOpening(const Payload& args) override;
    void OnClosed() override;

    void ConfirmChestEvent(const Payload& args);
    void AdWatchCallback(bool isWatched);

    Handle<KeyChestModel> model;
    bool isPlayVideo = false;  // A video watched in this opening spares the player the interstitial.
};

}  // namespace tarvok
