// Generated from assets/ui/G004_defeated.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/G004_defeated/bindings.h"

#include "platform/ui/packages.h"

namespace UI::G004_defeated {

Owned<com_defeated> com_defeated::CreateInstance() {
    return ui::Packages::CreateAs<UI::G004_defeated::com_defeated>("G004_defeated", "com_defeated");
}

void com_defeated::BindFields() {
    BindChild(btn_home, 0, "btn_home");
    BindChild(text_settlement, 1, "text_settlement");
    BindChild(text_number, 2, "text_number");
    BindChild(text_level, 3, "text_level");
    BindChild(btn_nothanks, 4, "btn_nothanks");
    BindChild(btn_ad, 5, "btn_ad");
    BindTransition(tra_defeated, 0, "tra_defeated");
}

Owned<btn_ad> btn_ad::CreateInstance() {
    return ui::Packages::CreateAs<UI::G004_defeated::btn_ad>("G004_defeated", "btn_ad");
}

void btn_ad::BindFields() {
    BindController(cont_showStatus, 0, "cont_showStatus");
    BindChild(text_downTime, 0, "text_downTime");
    BindChild(text_number, 1, "text_number");
}

Owned<btn_home> btn_home::CreateInstance() {
    return ui::Packages::CreateAs<UI::G004_defeated::btn_home>("G004_defeated", "btn_home");
}

void btn_home::BindFields() {
    BindChild(text_home, 0, "text_home");
}

Owned<btn_nothanks> btn_nothanks::CreateInstance() {
    return ui::Packages::CreateAs<UI::G004_defeated::btn_nothanks>("G004_defeated", "btn_nothanks");
}

void btn_nothanks::BindFields() {
    BindChild(text_btn, 0, "text_btn");
}

void G004_defeatedBinder::BindAll() {
    ui::Packages::RegisterClass<com_defeated>();
    ui::Packages::RegisterClass<btn_ad>();
    ui::Packages::RegisterClass<btn_home>();
    ui::Packages::RegisterClass<btn_nothanks>();
}

}  // namespace UI::G004_defeated
