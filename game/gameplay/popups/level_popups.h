// The small screens around a level: a special level's intro, the cash it paid, the skip question and the seasonal
// knife.
#pragma once

#include "framework/core/module/base_model.h"
#include "framework/core/ui/screen_ctrl.h"
#include "game/ui_bindings/G009_skiplevel/bindings.h"
#include "game/ui_bindings/G010_bossAppear/bindings.h"
#include "game/ui_bindings/G011_claimcash/bindings.h"
#include "game/ui_bindings/G019_claimKnife/bindings.h"

namespace tarvok {

class BossAppearModel final : public BaseModel {};
class CashCongratulationModel final : public BaseModel {};
class SkipLevelModel final : public BaseModel {};
class GetChristmasKnifeModel final : public BaseModel {};

// Announces a boss, diamond or cash level, and goes by itself.
class BossAppearUI final : public TypedUI<UI::G010_bossAppear::com_bossAppear> {
public:
    explicit BossAppearUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "BossAppearUI") {}

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpen(const Payload& args) override;
};

class BossAppearUICtrl final : public ScreenCtrl<BossAppearUI> {
public:
    BossAppearUICtrl();
};

// Only shows the cash, which was credited knife by knife.
class CashCongratulationUI final : public TypedUI<UI::G011_claimcash::com_claimcash> {
public:
    explicit CashCongratulationUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "CashCongratulationUI") {}

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpen(const Payload& args) override;
};

class CashCongratulationUICtrl final : public ScreenCtrl<CashCongratulationUI> {
public:
    CashCongratulationUICtrl();
};

class SkipLevelUICtrl;

class SkipLevelUI final : public TypedUI<UI::G009_skiplevel::com_skiplevel, SkipLevelUICtrl> {
public:
    explicit SkipLevelUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "SkipLevelUI") {}

private:
    void SetUIInfo(UIInfo& info) override;
    void OnBind() override;
};

class SkipLevelUICtrl final : public ScreenCtrl<SkipLevelUI> {
public:
    SkipLevelUICtrl();

    void OnSkipLevelClick();
    void OnCancelClick() { Close(); }

private:
    void OnWatchAdsCallBack(bool isSuccess);
};

class GetChristmasKnifeUICtrl;

class GetChristmasKnifeUI final : public TypedUI<UI::G019_claimKnife::com_claimKnife, GetChristmasKnifeUICtrl> {
public:
    explicit GetChristmasKnifeUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "GetChristmasKnifeUI") {}

private:
    void SetUIInfo(UIInfo& info) override;
    void OnBind() override;
};

// The season is over: it hears the requests to open, and turns them all down.
class GetChristmasKnifeUICtrl final : public ScreenCtrl<GetChristmasKnifeUI> {
public:
    GetChristmasKnifeUICtrl();

    void OnClaimClick();

private:
    void AddListener() override;
    bool CanOpen(const Payload&) override { return false; }
};

}  // namespace tarvok
