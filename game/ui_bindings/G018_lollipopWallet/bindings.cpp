// Generated from assets/ui/G018_lollipopWallet.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/G018_lollipopWallet/bindings.h"

#include "platform/ui/packages.h"

namespace UI::G018_lollipopWallet {

Owned<com_lollipopWallet> com_lollipopWallet::CreateInstance() {
    return ui::Packages::CreateAs<UI::G018_lollipopWallet::com_lollipopWallet>("G018_lollipopWallet", "com_lollipopWallet");
}

void com_lollipopWallet::BindFields() {
    BindChild(btn_close, 0, "btn_close");
    BindChild(list_lollipopWalletList, 1, "list_lollipopWalletList");
}

Owned<com_giftWalletIten> com_giftWalletIten::CreateInstance() {
    return ui::Packages::CreateAs<UI::G018_lollipopWallet::com_giftWalletIten>("G018_lollipopWallet", "com_giftWalletIten");
}

void com_giftWalletIten::BindFields() {
    BindController(cont_showStatus, 0, "cont_showStatus");
    BindChild(text_time, 0, "text_time");
    BindChild(text_gift, 1, "text_gift");
    BindChild(text_status, 2, "text_status");
}

void G018_lollipopWalletBinder::BindAll() {
    ui::Packages::RegisterClass<com_lollipopWallet>();
    ui::Packages::RegisterClass<com_giftWalletIten>();
}

}  // namespace UI::G018_lollipopWallet
