// Generated from assets/ui/G003_renewal.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/G003_renewal/bindings.h"

#include "platform/ui/packages.h"

namespace UI::G003_renewal {

Owned<com_battle> com_battle::CreateInstance() {
    return ui::Packages::CreateAs<UI::G003_renewal::com_battle>("G003_renewal", "com_battle");
}

void com_battle::BindFields() {
    BindChild(com_arrowd, 0, "com_arrowd");
    BindChild(img_square, 1, "img_square");
    BindChild(text_level, 2, "text_level");
    BindChild(text_stage, 3, "text_stage");
    BindChild(com_lightanimation, 4, "com_lightanimation");
    BindChild(text_number, 5, "text_number");
    BindChild(text_continue, 6, "text_continue");
    BindChild(pb_downTime, 7, "pb_downTime");
    BindChild(btn_ad, 8, "btn_ad");
    BindChild(btn_nothanks, 9, "btn_nothanks");
    BindTransition(tra_extraLife, 0, "tra_extraLife");
}

Owned<btn_ad> btn_ad::CreateInstance() {
    return ui::Packages::CreateAs<UI::G003_renewal::btn_ad>("G003_renewal", "btn_ad");
}

void btn_ad::BindFields() {
    BindChild(text_number, 0, "text_number");
}

Owned<btn_nothanks> btn_nothanks::CreateInstance() {
    return ui::Packages::CreateAs<UI::G003_renewal::btn_nothanks>("G003_renewal", "btn_nothanks");
}

void btn_nothanks::BindFields() {
    BindChild(tex_btn, 0, "tex_btn");
}

Owned<com_arrowd> com_arrowd::CreateInstance() {
    return ui::Packages::CreateAs<UI::G003_renewal::com_arrowd>("G003_renewal", "com_arrowd");
}

void com_arrowd::BindFields() {
    BindController(cont_level, 0, "cont_level");
    BindChild(list_level, 0, "list_level");
}

Owned<com_level> com_level::CreateInstance() {
    return ui::Packages::CreateAs<UI::G003_renewal::com_level>("G003_renewal", "com_level");
}

void com_level::BindFields() {
    BindController(cont_finish, 0, "cont_finish");
}

void G003_renewalBinder::BindAll() {
    ui::Packages::RegisterClass<com_battle>();
    ui::Packages::RegisterClass<btn_ad>();
    ui::Packages::RegisterClass<btn_nothanks>();
    ui::Packages::RegisterClass<com_arrowd>();
    ui::Packages::RegisterClass<com_level>();
}

}  // namespace UI::G003_renewal
