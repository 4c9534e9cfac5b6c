// Asking for a rating: a row of stars, then the way to the store for five of them or to the feedback mail for fewer.
#pragma once

#include <vector>

#include "framework/core/ui/g_ctrl.h"
#include "framework/core/ui/screen_ctrl.h"
#include "game/ui_bindings/CS602_rateUs/bindings.h"

namespace tarvok {

class FeedBackUICtrl;
class FullRateUICtrl;
class RateUsUICtrl;

class StarGCtrl final : public GCtrl<UI::CS602_rateUs::btn_star> {
public:
    using GCtrl::GCtrl;

    void SetStatus(int page) { ui->cont_starStatus->SetSelectedIndex(page); }

    int Index = 0;  // Its place in the row.
};

class RateUsUI final : public TypedUI<UI::CS602_rateUs::com_rateUs, RateUsUICtrl> {
public:
    explicit RateUsUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "RateUsUI") {}

    // Lights the stars up to and including that one.
    void SetStarLevel(int index);

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Payload& args) override;

    void RenderStar(int index, platform::ui::Panel& cell);
    void StarClickEvent(const StarGCtrl& star);

    std::vector<Owned<StarGCtrl>> starItems;
};

class RateUsUICtrl final : public ScreenCtrl<RateUsUI> {
public:
    RateUsUICtrl();

    void OpenUI(const Payload& args) override;
    // The chosen star, from 0; negative for none yet.
    void SetRateUs(int starIndex);
};

class FullRateUI final : public TypedUI<UI::CS602_rateUs::com_fullRate, FullRateUICtrl> {
public:
    explicit FullRateUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "FullRateUI") {}

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Payload& args) override;
};

class FullRateUICtrl final : public ScreenCtrl<FullRateUI> {
public:
    FullRateUICtrl();

    void OnFullRate();
};

class FeedBackUI final : public TypedUI<UI::CS602_rateUs::com_feedBack, FeedBackUICtrl> {
public:
    explicit FeedBackUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "FeedBackUI") {}

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Payload& args) override;
};

class FeedBackUICtrl final : public ScreenCtrl<FeedBackUI> {
public:
    FeedBackUICtrl();

    void OnFeedBack();
};

}  // namespace tarvok
