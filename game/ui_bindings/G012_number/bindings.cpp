// Generated from assets/ui/G012_number.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/G012_number/bindings.h"

#include "platform/ui/packages.h"

namespace UI::G012_number {

Owned<com_flyNumber> com_flyNumber::CreateInstance() {
    return ui::Packages::CreateAs<UI::G012_number::com_flyNumber>("G012_number", "com_flyNumber");
}

void com_flyNumber::BindFields() {
    BindChild(com_number, 0, "com_number");
}

Owned<com_number2> com_number2::CreateInstance() {
    return ui::Packages::CreateAs<UI::G012_number::com_number2>("G012_number", "com_number2");
}

void com_number2::BindFields() {
    BindController(cont_number, 0, "cont_number");
    BindChild(text_number, 0, "text_number");
    BindTransition(tra_number, 0, "tra_number");
}

void G012_numberBinder::BindAll() {
    ui::Packages::RegisterClass<com_flyNumber>();
    ui::Packages::RegisterClass<com_number2>();
}

}  // namespace UI::G012_number
