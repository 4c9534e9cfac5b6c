// Generated from assets/ui/C503_redeem.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/C503_redeem/bindings.h"

#include "platform/ui/packages.h"

namespace UI::C503_redeem {

Owned<com_redeem> com_redeem::CreateInstance() {
    return ui::Packages::CreateAs<UI::C503_redeem::com_redeem>("C503_redeem", "com_redeem");
}

void com_redeem::BindFields() {
    BindController(cont_showStatus, 0, "cont_showStatus");
    BindChild(btn_close, 0, "btn_close");
    BindChild(btn_redeemToggle, 1, "btn_redeemToggle");
    BindChild(btn_cashToggle, 2, "btn_cashToggle");
    BindChild(btn_diamondToggle, 3, "btn_diamondToggle");
    BindChild(com_giftRedeem, 4, "com_giftRedeem");
    BindChild(com_payPalRedeem, 5, "com_payPalRedeem");
    BindChild(com_cashRedeem, 6, "com_cashRedeem");
    BindChild(btn_giftWallet, 7, "btn_giftWallet");
}

Owned<com_giftRedeem> com_giftRedeem::CreateInstance() {
    return ui::Packages::CreateAs<UI::C503_redeem::com_giftRedeem>("C503_redeem", "com_giftRedeem");
}

void com_giftRedeem::BindFields() {
    BindChild(text_diamond, 0, "text_diamond");
    BindChild(text_country, 1, "text_country");
    BindChild(gld_flag, 2, "gld_flag");
    BindChild(list_giftRedeem, 3, "list_giftRedeem");
}

Owned<com_payPalRedeem> com_payPalRedeem::CreateInstance() {
    return ui::Packages::CreateAs<UI::C503_redeem::com_payPalRedeem>("C503_redeem", "com_payPalRedeem");
}

void com_payPalRedeem::BindFields() {
    BindChild(text_symol, 0, "text_symol");
    BindChild(text_cash, 1, "text_cash");
    BindChild(text_country, 2, "text_country");
    BindChild(gld_flag, 3, "gld_flag");
    BindChild(list_payPalRedeem, 4, "list_payPalRedeem");
}

Owned<com_cashRedeem> com_cashRedeem::CreateInstance() {
    return ui::Packages::CreateAs<UI::C503_redeem::com_cashRedeem>("C503_redeem", "com_cashRedeem");
}

void com_cashRedeem::BindFields() {
    BindChild(text_diamond, 0, "text_diamond");
    BindChild(text_symol, 1, "text_symol");
    BindChild(text_cash, 2, "text_cash");
    BindChild(text_diamondConsume, 3, "text_diamondConsume");
    BindChild(text_obtainCashSymol, 4, "text_obtainCashSymol");
    BindChild(text_obtainCash, 5, "text_obtainCash");
    BindChild(btn_redeem, 6, "btn_redeem");
}

Owned<com_card> com_card::CreateInstance() {
    return ui::Packages::CreateAs<UI::C503_redeem::com_card>("C503_redeem", "com_card");
}

void com_card::BindFields() {
    BindController(cont_showStatus, 0, "cont_showStatus");
    BindChild(btn_card, 0, "btn_card");
    BindChild(text_symbol, 1, "text_symbol");
    BindChild(text_cashNumber, 2, "text_cashNumber");
}

Owned<btn_card> btn_card::CreateInstance() {
    return ui::Packages::CreateAs<UI::C503_redeem::btn_card>("C503_redeem", "btn_card");
}

void btn_card::BindFields() {
    BindController(cont_showStatus, 0, "cont_showStatus");
    BindChild(text_diamondNumber, 0, "text_diamondNumber");
}

Owned<com_payPal> com_payPal::CreateInstance() {
    return ui::Packages::CreateAs<UI::C503_redeem::com_payPal>("C503_redeem", "com_payPal");
}

void com_payPal::BindFields() {
    BindChild(text_Paypal, 0, "text_Paypal");
}

Owned<com_login> com_login::CreateInstance() {
    return ui::Packages::CreateAs<UI::C503_redeem::com_login>("C503_redeem", "com_login");
}

void com_login::BindFields() {
    BindController(cont_showStatus, 0, "cont_showStatus");
    BindController(cont_topShow, 1, "cont_topShow");
    BindChild(btn_close, 0, "btn_close");
    BindChild(com_card, 1, "com_card");
    BindChild(com_raypal, 2, "com_raypal");
    BindChild(text_errCode, 3, "text_errCode");
    BindChild(btn_redeem, 4, "btn_redeem");
    BindChild(textp_email, 5, "textp_email");
    BindChild(textp_retype, 6, "textp_retype");
    BindChild(text_emailErr, 7, "text_emailErr");
    BindChild(btn_google, 8, "btn_google");
    BindChild(btn_facebook, 9, "btn_facebook");
}

Owned<com_giftWallet> com_giftWallet::CreateInstance() {
    return ui::Packages::CreateAs<UI::C503_redeem::com_giftWallet>("C503_redeem", "com_giftWallet");
}

void com_giftWallet::BindFields() {
    BindChild(btn_close, 0, "btn_close");
    BindChild(list_giftWalletList, 1, "list_giftWalletList");
}

Owned<com_giftWalletIten> com_giftWalletIten::CreateInstance() {
    return ui::Packages::CreateAs<UI::C503_redeem::com_giftWalletIten>("C503_redeem", "com_giftWalletIten");
}

void com_giftWalletIten::BindFields() {
    BindController(cont_showStatus, 0, "cont_showStatus");
    BindChild(text_time, 0, "text_time");
    BindChild(text_gift, 1, "text_gift");
    BindChild(text_status, 2, "text_status");
}

void C503_redeemBinder::BindAll() {
    ui::Packages::RegisterClass<com_redeem>();
    ui::Packages::RegisterClass<com_giftRedeem>();
    ui::Packages::RegisterClass<com_payPalRedeem>();
    ui::Packages::RegisterClass<com_cashRedeem>();
    ui::Packages::RegisterClass<com_card>();
    ui::Packages::RegisterClass<btn_card>();
    ui::Packages::RegisterClass<com_payPal>();
    ui::Packages::RegisterClass<com_login>();
    ui::Packages::RegisterClass<com_giftWallet>();
    ui::Packages::RegisterClass<com_giftWalletIten>();
}

}  // namespace UI::C503_redeem
