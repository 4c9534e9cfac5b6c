// Generated from assets/ui/G017_christmas.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/G017_christmas/bindings.h"

#include "platform/ui/packages.h"

namespace UI::G017_christmas {

Owned<com_christmas> com_christmas::CreateInstance() {
    return ui::Packages::CreateAs<UI::G017_christmas::com_christmas>("G017_christmas", "com_christmas");
}

void com_christmas::BindFields() {
    BindChild(com_lollipopNum, 0, "com_lollipopNum");
    BindChild(list_paypalItems, 1, "list_paypalItems");
    BindChild(btn_home, 2, "btn_home");
    BindChild(btn_lollipopWallet, 3, "btn_lollipopWallet");
    BindChild(text_ppCard, 4, "text_ppCard");
}

Owned<btn_exchange> btn_exchange::CreateInstance() {
    return ui::Packages::CreateAs<UI::G017_christmas::btn_exchange>("G017_christmas", "btn_exchange");
}

void btn_exchange::BindFields() {
    BindController(cont_exchange, 0, "cont_exchange");
}

Owned<btn_home> btn_home::CreateInstance() {
    return ui::Packages::CreateAs<UI::G017_christmas::btn_home>("G017_christmas", "btn_home");
}

void btn_home::BindFields() {
    BindChild(text_home, 0, "text_home");
}

Owned<com_condition> com_condition::CreateInstance() {
    return ui::Packages::CreateAs<UI::G017_christmas::com_condition>("G017_christmas", "com_condition");
}

void com_condition::BindFields() {
    BindController(cont_condition, 0, "cont_condition");
    BindChild(text_desc, 0, "text_desc");
    BindChild(com_star, 1, "com_star");
}

Owned<com_lollipopNum> com_lollipopNum::CreateInstance() {
    return ui::Packages::CreateAs<UI::G017_christmas::com_lollipopNum>("G017_christmas", "com_lollipopNum");
}

void com_lollipopNum::BindFields() {
    BindChild(text_num, 0, "text_num");
}

Owned<com_ppcardChristmas> com_ppcardChristmas::CreateInstance() {
    return ui::Packages::CreateAs<UI::G017_christmas::com_ppcardChristmas>("G017_christmas", "com_ppcardChristmas");
}

void com_ppcardChristmas::BindFields() {
    BindChild(text_price, 0, "text_price");
    BindChild(btn_exchange, 1, "btn_exchange");
    BindChild(com_condition1, 2, "com_condition1");
    BindChild(com_condition2, 3, "com_condition2");
    BindChild(com_condition3, 4, "com_condition3");
    BindChild(text_date, 5, "text_date");
}

Owned<com_starPpcard> com_starPpcard::CreateInstance() {
    return ui::Packages::CreateAs<UI::G017_christmas::com_starPpcard>("G017_christmas", "com_starPpcard");
}

void com_starPpcard::BindFields() {
    BindController(cont_starPpcard, 0, "cont_starPpcard");
}

void G017_christmasBinder::BindAll() {
    ui::Packages::RegisterClass<com_christmas>();
    ui::Packages::RegisterClass<btn_exchange>();
    ui::Packages::RegisterClass<btn_home>();
    ui::Packages::RegisterClass<com_condition>();
    ui::Packages::RegisterClass<com_lollipopNum>();
    ui::Packages::RegisterClass<com_ppcardChristmas>();
    ui::Packages::RegisterClass<com_starPpcard>();
}

}  // namespace UI::G017_christmas
