// The seasonal activity's window: the cards not yet exchanged, each with its price and missions.
#pragma once

#include <array>

#include "framework/core/ui/base_ui.h"
#include "framework/core/ui/g_ctrl.h"
#include "game/app/common/list_rows.h"
#include "game/cash/season/paypal_activity_model.h"
#include "game/ui_bindings/G017_christmas/bindings.h"

namespace tarvok {

class PayPalActivityUICtrl;

// One card of the list. Its data is the card's row.
class PayPalActivityItemGCtrl final : public GCtrl<UI::G017_christmas::com_ppcardChristmas> {
public:
    using GCtrl::GCtrl;

    void Init(PayPalActivityUICtrl& ctrl);

    void SetData(const Payload& data) override;

private:
    using ConditionItem = UI::G017_christmas::com_condition;

    void InitUI() override;
    void OnFreshView() override { RefreshDisplay(); }

    void RefreshDisplay();
    // Whether the mission is fulfilled.
    bool SetConditionItem(ConditionItem& conditionItem, const PayPalMissionVO& missionConfig) const;
    static std::string GetColoredDesc(bool isAchieved, std::string_view desc);
    void OnExchangeClick();

    std::shared_ptr<const PayPalActivityVO> activityConfig;
    std::array<Handle<ConditionItem>, 3> conditionItems;
    Handle<PayPalActivityModel> activityModel;
    Handle<PayPalActivityUICtrl> uiCtrl;
    bool isAllMissionAchieved = false;  // And the balance covers the price.
};

class PayPalActivityUI final : public TypedUI<UI::G017_christmas::com_christmas, PayPalActivityUICtrl> {
public:
    explicit PayPalActivityUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "PayPalActivityUI") {}

    void RefreshDisplay();

private:
    void SetUIInfo(UIInfo& info) override;
    void OnInit() override;
    void OnBind() override;
    void OnOpen(const Payload& args) override;

    Handle<PayPalActivityModel> model;
    ListRows<PayPalActivityItemGCtrl> activityItems;
};

}  // namespace tarvok
