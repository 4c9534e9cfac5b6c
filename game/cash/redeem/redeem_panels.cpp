/*
 * Fills the redeem pages and their cards, and turns clicks into messages. Balances, symbols and
 * rates come from `CommonGlobal`, while the gift country and both lists come from their models. A
 * card hands its own data to the login screen, so that screen knows which item was picked. The
 * conversion page checks the diamonds before it asks for the exchange.
 */
#include "game/cash/redeem/redeem_panels.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "framework/core/module/module_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/common/ui_helpers.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/cash/redeem/card_models.h"

namespace tarvok {
namespace {

using UI::C503_redeem::btn_card;

// Names are compared with a card's provider exactly, case included, so "Google play" has to keep
// its small p.
constexpr std::pair<std::string_view, int> kButtonColours[] = {
    {"Amazon", btn_card::Showstatus_orange},
    {"Xbox Live", btn_card::Showstatus_orange},
    {"Google play", btn_card::Showstatus_blue},
    {"iTunes", btn_card::Showstatus_blue},
    {"PayPal", btn_card::Showstatus_blue},
    {"Steam Wallet", btn_card::Showstatus_green},
    {"Playstation Network", btn_card::Showstatus_green},
};

const CommonGlobal& Common() { return CommonGlobal::Instance(); }

// Takes a copy because the name is lowered in place: "US" is looked up as "us". The `unsigned
// char` parameter matters, since `std::tolower` is undefined for negative values.
std::string FlagOf(std::string country) {
    std::ranges::transform(country, country.begin(), [](unsigned char c) { return std::tolower(c); });
    return CommonLoadMgr::Instance().GetFlag(country);
}

}  // namespace

void CashCardGCtrl::AddListener() {
    ui->btn_card->onClick.Add(Bind(this, [this] { uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenCashLoginUI, mData); }));
}

void CashCardGCtrl::OnFreshView() {
    const auto& card = mData.As<GiftCardData>();
    ui->text_symbol->SetText(card.currency);
    ui->text_cashNumber->SetText(ToText(card.amount));
    ui->btn_card->text_diamondNumber->SetText(ToText(card.credit));
    ui->cont_showStatus->SetSelectedPage(card.provider);
    // A provider that is not in the table leaves the button's colour page as it was.
    for (const auto& [provider, colour] : kButtonColours) {
        if (provider == card.provider) ui->btn_card->cont_showStatus->SetSelectedIndex(colour);
    }
}

void CashRayPalGCtrl::AddListener() {
    ui->onClick.Add(Bind(this, [this] { uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenCashLoginUI, mData); }));
}

void CashRayPalGCtrl::OnFreshView() {
    // The row's amount is converted before it is shown: 10 at a rate of 1.5 reads as 15 after the
    // symbol.
    const std::string amount = Common().Symol() + ToText(Common().UseRate() * mData.As<RedeemVO>().amount, "f2");
    ui->text_Paypal->SetText(Format("reach [color=#FFFF00]{0}[/color] to cash out to paypal", amount));
}

// Kept apart from `Refresh` so that `RedeemUI::OnInfoUpdated` can renew the balance without
// showing the list again. With no country set, both the flag lookup and the label get an empty
// text.
void GiftCardGCtrl::RefreshTopTexts() {
    const std::string country = GetModel<GiftCardModel>().GiftCountry.value_or("");
    ui->text_diamond->SetText(Common().DiamondsString());
    ui->gld_flag->SetUrl(FlagOf(country));
    ui->text_country->SetText(country);
}

void GiftCardGCtrl::Refresh() {
    cards_->Show(GetModel<GiftCardModel>().GiftCardList());
    RefreshTopTexts();
}

void PayPalCardGCtrl::RefreshTopTexts() {
    ui->text_symol->SetText(Common().Symol());
    ui->text_cash->SetText(Common().CashString());
    const std::string country = Common().Country().value_or("");
    ui->gld_flag->SetUrl(FlagOf(country));
    ui->text_country->SetText(country);
}

void PayPalCardGCtrl::Refresh() {
    amounts_->Show(GetModel<PayPalCardModel>().PayPalList());
    RefreshTopTexts();
}

void CashGCtrl::OnBind() { ui->btn_redeem->onClick.Add(Bind(this, &CashGCtrl::OnRedeemClick)); }

void CashGCtrl::Refresh() {
    ui->text_diamond->SetText(Common().DiamondsString());
    ui->text_cash->SetText(Common().CashString());
    ui->text_symol->SetText(Common().Symol());
    ui->text_diamondConsume->SetText(ToText(Common().RedeemCashConsumeDiamonds()));
    ui->text_obtainCash->SetText(ToText(Common().RedeemCashNumber(), "f2"));
    ui->text_obtainCashSymol->SetText(Common().Symol());
}

void CashGCtrl::OnRedeemClick() {
    // The rate loses its fraction first: at 100.7, 100 diamonds are enough and 99 bring up the
    // tip.
    if (Common().Diamonds() < std::trunc(Common().CreaditExchangeRate()))
        return Common().ShowTips("NOT ENOUGH DIAMONDS");
    // Nothing is deducted here. The page shows new balances when `Refresh` runs again, for
    // instance from `RedeemUI::OnInfoUpdated`.
    ctrlDispatcher->Dispatch(CtrlMsg::RedeemCash);
}

}  // namespace tarvok
