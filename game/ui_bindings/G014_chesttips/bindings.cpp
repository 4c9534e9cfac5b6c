// Generated from assets/ui/G014_chesttips.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/G014_chesttips/bindings.h"

#include "platform/ui/packages.h"

namespace UI::G014_chesttips {

Owned<com_chesttips> com_chesttips::CreateInstance() {
    return ui::Packages::CreateAs<UI::G014_chesttips::com_chesttips>("G014_chesttips", "com_chesttips");
}

void com_chesttips::BindFields() {
    BindChild(com_content, 0, "com_content");
}

Owned<btn_get> btn_get::CreateInstance() {
    return ui::Packages::CreateAs<UI::G014_chesttips::btn_get>("G014_chesttips", "btn_get");
}

void btn_get::BindFields() {
    BindChild(text_keys, 0, "text_keys");
}

Owned<com_content> com_content::CreateInstance() {
    return ui::Packages::CreateAs<UI::G014_chesttips::com_content>("G014_chesttips", "com_content");
}

void com_content::BindFields() {
    BindChild(com_frame, 0, "com_frame");
    BindChild(btn_getKey, 1, "btn_getKey");
    BindChild(btn_noThanks, 2, "btn_noThanks");
}

Owned<com_frame> com_frame::CreateInstance() {
    return ui::Packages::CreateAs<UI::G014_chesttips::com_frame>("G014_chesttips", "com_frame");
}

void com_frame::BindFields() {
    BindChild(btn_close, 0, "btn_close");
}

void G014_chesttipsBinder::BindAll() {
    ui::Packages::RegisterClass<com_chesttips>();
    ui::Packages::RegisterClass<btn_get>();
    ui::Packages::RegisterClass<com_content>();
    ui::Packages::RegisterClass<com_frame>();
}

}  // namespace UI::G014_chesttips
