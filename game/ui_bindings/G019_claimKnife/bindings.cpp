// Generated from assets/ui/G019_claimKnife.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/G019_claimKnife/bindings.h"

#include "platform/ui/packages.h"

namespace UI::G019_claimKnife {

Owned<com_claimKnife> com_claimKnife::CreateInstance() {
    return ui::Packages::CreateAs<UI::G019_claimKnife::com_claimKnife>("G019_claimKnife", "com_claimKnife");
}

void com_claimKnife::BindFields() {
    BindChild(btn_knifeClaim, 0, "btn_knifeClaim");
    BindTransition(tra_cashcongratulations, 0, "tra_cashcongratulations");
}

Owned<com_lightyellow> com_lightyellow::CreateInstance() {
    return ui::Packages::CreateAs<UI::G019_claimKnife::com_lightyellow>("G019_claimKnife", "com_lightyellow");
}

void com_lightyellow::BindFields() {
    BindTransition(tra_lightyellow, 0, "tra_lightyellow");
}

void G019_claimKnifeBinder::BindAll() {
    ui::Packages::RegisterClass<com_claimKnife>();
    ui::Packages::RegisterClass<com_lightyellow>();
}

}  // namespace UI::G019_claimKnife
