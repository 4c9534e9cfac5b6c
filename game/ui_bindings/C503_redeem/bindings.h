// Generated from assets/ui/C503_redeem.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::C503_redeem {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_redeem;
class com_giftRedeem;
class com_payPalRedeem;
class com_cashRedeem;
class com_card;
class btn_card;
class com_payPal;
class com_login;
class com_giftWallet;
class com_giftWalletIten;

class com_redeem final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://mtfvwwxu6r5j10";
    static constexpr int Showstatus_diamond = 0;
    static constexpr int Showstatus_cash = 1;
    static constexpr int Showstatus_redeem = 2;
    static constexpr int Showstatus_diamond_() { return Showstatus_diamond; }
    static constexpr int Showstatus_cash_() { return Showstatus_cash; }
    static constexpr int Showstatus_redeem_() { return Showstatus_redeem; }
    static Owned<UI::C503_redeem::com_redeem> CreateInstance();

    Handle<ui::Controller> cont_showStatus;
    Handle<ui::Button> btn_close;
    Handle<ui::Button> btn_redeemToggle;
    Handle<ui::Button> btn_cashToggle;
    Handle<ui::Button> btn_diamondToggle;
    Handle<UI::C503_redeem::com_giftRedeem> com_giftRedeem;
    Handle<UI::C503_redeem::com_payPalRedeem> com_payPalRedeem;
    Handle<UI::C503_redeem::com_cashRedeem> com_cashRedeem;
    Handle<ui::Button> btn_giftWallet;

private:
    void BindFields() override;
};

class com_giftRedeem final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://mtfvwwxuanuh22";
    static Owned<UI::C503_redeem::com_giftRedeem> CreateInstance();

    Handle<ui::TextField> text_diamond;
    Handle<ui::TextField> text_country;
    Handle<ui::Loader> gld_flag;
    Handle<ui::List> list_giftRedeem;

private:
    void BindFields() override;
};

class com_payPalRedeem final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://mtfvwwxuanuh23";
    static Owned<UI::C503_redeem::com_payPalRedeem> CreateInstance();

    Handle<ui::TextField> text_symol;
    Handle<ui::TextField> text_cash;
    Handle<ui::TextField> text_country;
    Handle<ui::Loader> gld_flag;
    Handle<ui::List> list_payPalRedeem;

private:
    void BindFields() override;
};

class com_cashRedeem final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://mtfvwwxuanuh24";
    static Owned<UI::C503_redeem::com_cashRedeem> CreateInstance();

    Handle<ui::TextField> text_diamond;
    Handle<ui::TextField> text_symol;
    Handle<ui::TextField> text_cash;
    Handle<ui::TextField> text_diamondConsume;
    Handle<ui::TextField> text_obtainCashSymol;
    Handle<ui::TextField> text_obtainCash;
    Handle<ui::Button> btn_redeem;

private:
    void BindFields() override;
};

class com_card final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://mtfvwwxu6r5j8";
    static constexpr int Showstatus_Amazon = 0;
    static constexpr int Showstatus_Google_play = 1;
    static constexpr int Showstatus_iTunes = 2;
    static constexpr int Showstatus_Playstation_Network = 3;
    static constexpr int Showstatus_Steam_Wallet = 4;
    static constexpr int Showstatus_Xbox_Live = 5;
    static constexpr int Showstatus_PayPal = 6;
    static constexpr int Showstatus_Amazon_() { return Showstatus_Amazon; }
    static constexpr int Showstatus_Google_play_() { return Showstatus_Google_play; }
    static constexpr int Showstatus_iTunes_() { return Showstatus_iTunes; }
    static constexpr int Showstatus_Playstation_Network_() { return Showstatus_Playstation_Network; }
    static constexpr int Showstatus_Steam_Wallet_() { return Showstatus_Steam_Wallet; }
    static constexpr int Showstatus_Xbox_Live_() { return Showstatus_Xbox_Live; }
    static constexpr int Showstatus_PayPal_() { return Showstatus_PayPal; }
    static Owned<UI::C503_redeem::com_card> CreateInstance();

    Handle<ui::Controller> cont_showStatus;
    Handle<UI::C503_redeem::btn_card> btn_card;
    Handle<ui::TextField> text_symbol;
    Handle<ui::TextField> text_cashNumber;

private:
    void BindFields() override;
};

class btn_card final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://mtfvwwxu5v0r1c";
    static constexpr int Showstatus_orange = 0;
    static constexpr int Showstatus_blue = 1;
    static constexpr int Showstatus_green = 2;
    static constexpr int Showstatus_orange_() { return Showstatus_orange; }
    static constexpr int Showstatus_blue_() { return Showstatus_blue; }
    static constexpr int Showstatus_green_() { return Showstatus_green; }
    static Owned<UI::C503_redeem::btn_card> CreateInstance();

    Handle<ui::Controller> cont_showStatus;
    Handle<ui::TextField> text_diamondNumber;

private:
    void BindFields() override;
};

class com_payPal final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://mtfvwwxu6r5jt";
    static Owned<UI::C503_redeem::com_payPal> CreateInstance();

    Handle<ui::RichTextField> text_Paypal;

private:
    void BindFields() override;
};

class com_login final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://mtfvwwxu6r5j7";
    static constexpr int Showstatus_email = 0;
    static constexpr int Showstatus_login = 1;
    static constexpr int Showstatus_confrim = 2;
    static constexpr int Topshow_giftCard = 0;
    static constexpr int Topshow_paypalCard = 1;
    static constexpr int Showstatus_email_() { return Showstatus_email; }
    static constexpr int Showstatus_login_() { return Showstatus_login; }
    static constexpr int Showstatus_confrim_() { return Showstatus_confrim; }
    static constexpr int Topshow_giftCard_() { return Topshow_giftCard; }
    static constexpr int Topshow_paypalCard_() { return Topshow_paypalCard; }
    static Owned<UI::C503_redeem::com_login> CreateInstance();

    Handle<ui::Controller> cont_showStatus;
    Handle<ui::Controller> cont_topShow;
    Handle<ui::Button> btn_close;
    Handle<UI::C503_redeem::com_card> com_card;
    Handle<UI::C503_redeem::com_payPal> com_raypal;
    Handle<ui::TextField> text_errCode;
    Handle<ui::Button> btn_redeem;
    Handle<ui::TextInput> textp_email;
    Handle<ui::TextInput> textp_retype;
    Handle<ui::TextField> text_emailErr;
    Handle<ui::Button> btn_google;
    Handle<ui::Button> btn_facebook;

private:
    void BindFields() override;
};

class com_giftWallet final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://mtfvwwxu6r5j0";
    static Owned<UI::C503_redeem::com_giftWallet> CreateInstance();

    Handle<ui::Button> btn_close;
    Handle<ui::List> list_giftWalletList;

private:
    void BindFields() override;
};

class com_giftWalletIten final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://mtfvwwxu6r5j6";
    static constexpr int Showstatus_processing = 0;
    static constexpr int Showstatus_succeed = 1;
    static constexpr int Showstatus_failed = 2;
    static constexpr int Showstatus_vioaltion = 3;
    static constexpr int Showstatus_pending = 4;
    static constexpr int Showstatus_processing_() { return Showstatus_processing; }
    static constexpr int Showstatus_succeed_() { return Showstatus_succeed; }
    static constexpr int Showstatus_failed_() { return Showstatus_failed; }
    static constexpr int Showstatus_vioaltion_() { return Showstatus_vioaltion; }
    static constexpr int Showstatus_pending_() { return Showstatus_pending; }
    static Owned<UI::C503_redeem::com_giftWalletIten> CreateInstance();

    Handle<ui::Controller> cont_showStatus;
    Handle<ui::TextField> text_time;
    Handle<ui::TextField> text_gift;
    Handle<ui::TextField> text_status;

private:
    void BindFields() override;
};

struct C503_redeemBinder {
    static void BindAll();
};

}  // namespace UI::C503_redeem
