// The wallet: the player's redeem records of one kind, each with its state.
#pragma once

#include "framework/core/ui/g_ctrl.h"
#include "framework/core/ui/screen_ctrl.h"
#include "game/app/common/list_rows.h"
#include "game/ui_bindings/C503_redeem/bindings.h"

namespace tarvok {

class GiftWalletUICtrl;
struct CashRecordData;
struct GiftRecordData;

// The open message carries the redeem window's page, so its third page names neither kind.
enum class GiftsType { diamondCard = 0, palPayCard = 1 };

std::string DescribeRecord(const GiftRecordData& record);
std::string DescribeRecord(const CashRecordData& record);

// One line. Its data is a `GiftRecordData` or a `CashRecordData`.
class GiftWalletItemGCtrl final : public GCtrl<UI::C503_redeem::com_giftWalletIten> {
public:
    using GCtrl::GCtrl;

private:
    void OnFreshView() override;
    void Show(int time, const std::string& description, int status);
};

class GiftWalletUI final : public TypedUI<UI::C503_redeem::com_giftWallet, GiftWalletUICtrl> {
public:
    explicit GiftWalletUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "GiftWalletUI") {}

    void RefreshList();

private:
    void SetUIInfo(UIInfo& info) override;
    void OnBind() override;
    void OnOpen(const Payload& /*args*/) override { RefreshList(); }

    Owned<ListRows<GiftWalletItemGCtrl>> rows_ = Create<ListRows<GiftWalletItemGCtrl>>();
};

class GiftWalletUICtrl final : public ScreenCtrl<GiftWalletUI> {
public:
    GiftWalletUICtrl();

    GiftsType giftsType = GiftsType::diamondCard;

private:
    void AddListener() override;
    void OnOpening(const Payload& args) override;
};

}  // namespace tarvok
