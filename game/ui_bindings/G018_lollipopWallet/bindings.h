// Generated from assets/ui/G018_lollipopWallet.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::G018_lollipopWallet {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_lollipopWallet;
class com_giftWalletIten;

class com_lollipopWallet final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://2ejrbx0sh80e0";
    static Owned<UI::G018_lollipopWallet::com_lollipopWallet> CreateInstance();

    Handle<ui::Button> btn_close;
    Handle<ui::List> list_lollipopWalletList;

private:
    void BindFields() override;
};

class com_giftWalletIten final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://2ejrbx0sh80e3";
    static Owned<UI::G018_lollipopWallet::com_giftWalletIten> CreateInstance();

    Handle<ui::Controller> cont_showStatus;
    Handle<ui::TextField> text_time;
    Handle<ui::TextField> text_gift;
    Handle<ui::TextField> text_status;

private:
    void BindFields() override;
};

struct G018_lollipopWalletBinder {
    static void BindAll();
};

}  // namespace UI::G018_lollipopWallet
