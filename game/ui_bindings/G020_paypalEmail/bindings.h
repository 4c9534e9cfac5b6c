// Generated from assets/ui/G020_paypalEmail.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::G020_paypalEmail {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_paypalEmail;
class com_payPal;

class com_paypalEmail final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://4eohppbhakmf0";
    static Owned<UI::G020_paypalEmail::com_paypalEmail> CreateInstance();

    Handle<ui::Controller> cont_showStatus;
    Handle<ui::Button> btn_close;
    Handle<UI::G020_paypalEmail::com_payPal> com_raypal;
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

class com_payPal final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://4eohppbhakmfk";
    static Owned<UI::G020_paypalEmail::com_payPal> CreateInstance();

    Handle<ui::TextField> text_Paypal;

private:
    void BindFields() override;
};

struct G020_paypalEmailBinder {
    static void BindAll();
};

}  // namespace UI::G020_paypalEmail
