// Generated from assets/ui/G020_paypalEmail.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/G020_paypalEmail/bindings.h"

#include "platform/ui/packages.h"

namespace UI::G020_paypalEmail {

Owned<com_paypalEmail> com_paypalEmail::CreateInstance() {
    return ui::Packages::CreateAs<UI::G020_paypalEmail::com_paypalEmail>("G020_paypalEmail", "com_paypalEmail");
}

void com_paypalEmail::BindFields() {
    BindController(cont_showStatus, 0, "cont_showStatus");
    BindChild(btn_close, 0, "btn_close");
    BindChild(com_raypal, 1, "com_raypal");
    BindChild(text_errCode, 2, "text_errCode");
    BindChild(btn_redeem, 3, "btn_redeem");
    BindChild(textp_email, 4, "textp_email");
    BindChild(textp_retype, 5, "textp_retype");
    BindChild(text_emailErr, 6, "text_emailErr");
    BindChild(btn_google, 7, "btn_google");
    BindChild(btn_facebook, 8, "btn_facebook");
}

Owned<com_payPal> com_payPal::CreateInstance() {
    return ui::Packages::CreateAs<UI::G020_paypalEmail::com_payPal>("G020_paypalEmail", "com_payPal");
}

void com_payPal::BindFields() {
    BindChild(text_Paypal, 0, "text_Paypal");
}

void G020_paypalEmailBinder::BindAll() {
    ui::Packages::RegisterClass<com_paypalEmail>();
    ui::Packages::RegisterClass<com_payPal>();
}

}  // namespace UI::G020_paypalEmail
