// Generated from assets/ui/CS602_rateUs.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/CS602_rateUs/bindings.h"

#include "platform/ui/packages.h"

namespace UI::CS602_rateUs {

Owned<com_rateUs> com_rateUs::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS602_rateUs::com_rateUs>("CS602_rateUs", "com_rateUs");
}

void com_rateUs::BindFields() {
    BindChild(btn_close, 0, "btn_close");
    BindChild(list_star, 1, "list_star");
}

Owned<com_fullRate> com_fullRate::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS602_rateUs::com_fullRate>("CS602_rateUs", "com_fullRate");
}

void com_fullRate::BindFields() {
    BindChild(btn_close, 0, "btn_close");
    BindChild(btn_rateUs, 1, "btn_rateUs");
}

Owned<com_feedBack> com_feedBack::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS602_rateUs::com_feedBack>("CS602_rateUs", "com_feedBack");
}

void com_feedBack::BindFields() {
    BindChild(com_frame, 0, "com_frame");
    BindChild(btn_feedback, 1, "btn_feedback");
    BindChild(btn_close, 2, "btn_close");
}

Owned<btn_feedback> btn_feedback::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS602_rateUs::btn_feedback>("CS602_rateUs", "btn_feedback");
}

void btn_feedback::BindFields() {
    BindChild(text_retry, 0, "text_retry");
}

Owned<btn_rateus> btn_rateus::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS602_rateUs::btn_rateus>("CS602_rateUs", "btn_rateus");
}

void btn_rateus::BindFields() {
    BindChild(text_retry, 0, "text_retry");
}

Owned<btn_star> btn_star::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS602_rateUs::btn_star>("CS602_rateUs", "btn_star");
}

void btn_star::BindFields() {
    BindController(cont_starStatus, 0, "cont_starStatus");
    BindChild(icon_star, 0, "icon_star");
}

void CS602_rateUsBinder::BindAll() {
    ui::Packages::RegisterClass<com_rateUs>();
    ui::Packages::RegisterClass<com_fullRate>();
    ui::Packages::RegisterClass<com_feedBack>();
    ui::Packages::RegisterClass<btn_feedback>();
    ui::Packages::RegisterClass<btn_rateus>();
    ui::Packages::RegisterClass<btn_star>();
}

}  // namespace UI::CS602_rateUs
