// Generated from assets/ui/G006_career.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/G006_career/bindings.h"

#include "platform/ui/packages.h"

namespace UI::G006_career {

Owned<com_career> com_career::CreateInstance() {
    return ui::Packages::CreateAs<UI::G006_career::com_career>("G006_career", "com_career");
}

void com_career::BindFields() {
    BindChild(com_frame, 0, "com_frame");
    BindChild(btn_close, 1, "btn_close");
    BindChild(btn_feedback, 2, "btn_feedback");
    BindChild(text_name, 3, "text_name");
    BindChild(btn_signin, 4, "btn_signin");
    BindChild(com_head, 5, "com_head");
    BindChild(btn_mobile, 6, "btn_mobile");
    BindChild(btn_sound, 7, "btn_sound");
    BindChild(btn_music, 8, "btn_music");
    BindChild(btn_rateUs, 9, "btn_rateUs");
    BindChild(btn_policy, 10, "btn_policy");
    BindChild(btn_tos, 11, "btn_tos");
    BindChild(text_version, 12, "text_version");
}

Owned<btn_mobile> btn_mobile::CreateInstance() {
    return ui::Packages::CreateAs<UI::G006_career::btn_mobile>("G006_career", "btn_mobile");
}

void btn_mobile::BindFields() {
    BindController(cont_bindPhone, 0, "cont_bindPhone");
    BindTransition(t0, 0, "t0");
}

Owned<btn_signin> btn_signin::CreateInstance() {
    return ui::Packages::CreateAs<UI::G006_career::btn_signin>("G006_career", "btn_signin");
}

void btn_signin::BindFields() {
    BindChild(text_go, 0, "text_go");
}

Owned<com_frame> com_frame::CreateInstance() {
    return ui::Packages::CreateAs<UI::G006_career::com_frame>("G006_career", "com_frame");
}

void com_frame::BindFields() {
    BindChild(text_text, 0, "text_text");
}

Owned<com_head> com_head::CreateInstance() {
    return ui::Packages::CreateAs<UI::G006_career::com_head>("G006_career", "com_head");
}

void com_head::BindFields() {
    BindChild(gld_head, 0, "gld_head");
}

void G006_careerBinder::BindAll() {
    ui::Packages::RegisterClass<com_career>();
    ui::Packages::RegisterClass<btn_mobile>();
    ui::Packages::RegisterClass<btn_signin>();
    ui::Packages::RegisterClass<com_frame>();
    ui::Packages::RegisterClass<com_head>();
}

}  // namespace UI::G006_career
