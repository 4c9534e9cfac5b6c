// Generated from assets/ui/G011_claimcash.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/G011_claimcash/bindings.h"

#include "platform/ui/packages.h"

namespace UI::G011_claimcash {

Owned<com_claimcash> com_claimcash::CreateInstance() {
    return ui::Packages::CreateAs<UI::G011_claimcash::com_claimcash>("G011_claimcash", "com_claimcash");
}

void com_claimcash::BindFields() {
    BindChild(com_cash, 0, "com_cash");
    BindChild(btn_claim, 1, "btn_claim");
    BindChild(graph_rain, 2, "graph_rain");
    BindTransition(tra_cashcongratulations, 0, "tra_cashcongratulations");
}

Owned<com_cashNumber> com_cashNumber::CreateInstance() {
    return ui::Packages::CreateAs<UI::G011_claimcash::com_cashNumber>("G011_claimcash", "com_cashNumber");
}

void com_cashNumber::BindFields() {
    BindChild(text_cash, 0, "text_cash");
}

Owned<com_lightyellow> com_lightyellow::CreateInstance() {
    return ui::Packages::CreateAs<UI::G011_claimcash::com_lightyellow>("G011_claimcash", "com_lightyellow");
}

void com_lightyellow::BindFields() {
    BindTransition(tra_lightyellow, 0, "tra_lightyellow");
}

void G011_claimcashBinder::BindAll() {
    ui::Packages::RegisterClass<com_claimcash>();
    ui::Packages::RegisterClass<com_cashNumber>();
    ui::Packages::RegisterClass<com_lightyellow>();
}

}  // namespace UI::G011_claimcash
