// The knife shop: equip a knife, unlock a random one for diamonds, or watch a video for more of those.
#pragma once

#include "framework/core/timer/timer.h"
#include "framework/core/ui/screen_ctrl.h"
#include "game/lobby/knife_shop/knife_page.h"

namespace tarvok {

class SelectKnifeUICtrl;

// Page n of its list shows the knives of type n + 1.
class SelectKnifeUI final : public TypedUI<UI::G002_selectionknif::com_selectionknif, SelectKnifeUICtrl> {
public:
    explicit SelectKnifeUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "SelectKnifeUI") {}

    // Shows the equipped knife large, and turns to its page.
    void UpdataKnifeInfo();
    void RefreshCDTickTimer();
    void StartUnLockAni(KnifeType type);

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Payload& args) override;
    void OnOpen(const Payload& args) override;
    void OnClose() override;

    UI::G002_selectionknif::com_content& Content() const { return *ui->com_content; }
    void InitKnifeList();
    void KnifeListRenderer(int index, platform::ui::Panel& cell);
    void ScollEndEvent();
    void SetPageInView(int page);
    void UpdataInfo();
    void UpdateUnlockCost();
    void UnLockEvent();
    void EndUnLockAni();

    // The video button's cool-down.
    void StartTickTimer();
    void RefreshCountDown();
    void CancelTickTimer();
    void SetAdVideoCooling(bool isCooling);

    Handle<SelectKnifeModel> model = GetModel<SelectKnifeModel>();
    KnifeType knifeListType = KnifeType::king;  // Of the page in view.
    Timer::Entry tickTimer;
    CompatableValues<Handle<Object>, Owned<SelectKnifeListGCtrl>> knifesLists{
        [](const Handle<Object>& cell) { return Create<SelectKnifeListGCtrl>(cell); }};
};

class SelectKnifeUICtrl final : public ScreenCtrl<SelectKnifeUI> {
public:
    SelectKnifeUICtrl();

    void HomeEvent();
    void AdWatchEvent();
    void UnLockEvent(KnifeType type);

    int videoNumber = 0;   // Videos completed since the start.
    int adRewards = 0;     // What a video pays in this opening.
    bool isTween = false;  // The roulette runs, so the knife won is still a secret.

private:
    void OnInit() override { model = GetModel<SelectKnifeModel>(); }
    void AddListener() override;
    void OnOpening(const Payload& args) override;
    void OnClosed() override;

    void SetAdRewards();
    void SelectKnife(const Payload& item);
    void OnSelectKnifeIDEvent();
    void AdWatchCallback(bool isWatched, int diamonds);

    Handle<SelectKnifeModel> model;
    Handle<SelectKnifeItemGCtrl> selectItem;  // The cell with the highlight.
    bool isPlayVideo = false;                 // A video watched in this opening spares the player the interstitial.
};

}  // namespace tarvok
