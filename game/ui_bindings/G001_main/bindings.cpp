// Generated from assets/ui/G001_main.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/G001_main/bindings.h"

#include "platform/ui/packages.h"

namespace UI::G001_main {

Owned<com_main> com_main::CreateInstance() {
    return ui::Packages::CreateAs<UI::G001_main::com_main>("G001_main", "com_main");
}

void com_main::BindFields() {
    BindController(cont_drellunLogo, 0, "cont_drellunLogo");
    BindChild(text_level, 0, "text_level");
    BindChild(text_score, 1, "text_score");
    BindChild(gld_knife, 2, "gld_knife");
    BindChild(gh_gameStart, 3, "gh_gameStart");
    BindChild(btn_head, 4, "btn_head");
    BindChild(com_setting, 5, "com_setting");
    BindChild(btn_play, 6, "btn_play");
    BindChild(input_level, 7, "input_level");
    BindChild(btn_levelJump, 8, "btn_levelJump");
    BindChild(btn_xmas, 9, "btn_xmas");
    BindTransition(tra_light, 0, "tra_light");
    BindTransition(tra_tap, 1, "tra_tap");
}

Owned<com_setting> com_setting::CreateInstance() {
    return ui::Packages::CreateAs<UI::G001_main::com_setting>("G001_main", "com_setting");
}

void com_setting::BindFields() {
    BindController(cont_setting, 0, "cont_setting");
    BindController(cont_redPoint, 1, "cont_redPoint");
    BindChild(btn_activity, 0, "btn_activity");
    BindChild(btn_exchange, 1, "btn_exchange");
    BindChild(btn_invite, 2, "btn_invite");
    BindChild(btn_lottery, 3, "btn_lottery");
    BindChild(btn_wakeup, 4, "btn_wakeup");
}

Owned<btn_activity> btn_activity::CreateInstance() {
    return ui::Packages::CreateAs<UI::G001_main::btn_activity>("G001_main", "btn_activity");
}

void btn_activity::BindFields() {
    BindController(cont_activity, 0, "cont_activity");
}

Owned<btn_exchange> btn_exchange::CreateInstance() {
    return ui::Packages::CreateAs<UI::G001_main::btn_exchange>("G001_main", "btn_exchange");
}

void btn_exchange::BindFields() {
    BindController(cont_exchange, 0, "cont_exchange");
}

Owned<btn_invite> btn_invite::CreateInstance() {
    return ui::Packages::CreateAs<UI::G001_main::btn_invite>("G001_main", "btn_invite");
}

void btn_invite::BindFields() {
    BindController(cont_invite, 0, "cont_invite");
}

Owned<btn_lottery> btn_lottery::CreateInstance() {
    return ui::Packages::CreateAs<UI::G001_main::btn_lottery>("G001_main", "btn_lottery");
}

void btn_lottery::BindFields() {
    BindController(cont_lottery, 0, "cont_lottery");
}

Owned<btn_wakeup> btn_wakeup::CreateInstance() {
    return ui::Packages::CreateAs<UI::G001_main::btn_wakeup>("G001_main", "btn_wakeup");
}

void btn_wakeup::BindFields() {
    BindController(cont_wakeup, 0, "cont_wakeup");
}

Owned<btn_christmas> btn_christmas::CreateInstance() {
    return ui::Packages::CreateAs<UI::G001_main::btn_christmas>("G001_main", "btn_christmas");
}

void btn_christmas::BindFields() {
    BindTransition(tra_christmas, 0, "tra_christmas");
}

Owned<btn_head> btn_head::CreateInstance() {
    return ui::Packages::CreateAs<UI::G001_main::btn_head>("G001_main", "btn_head");
}

void btn_head::BindFields() {
    BindChild(com_head, 0, "com_head");
}

Owned<com_head> com_head::CreateInstance() {
    return ui::Packages::CreateAs<UI::G001_main::com_head>("G001_main", "com_head");
}

void com_head::BindFields() {
    BindChild(gld_head, 0, "gld_head");
}

void G001_mainBinder::BindAll() {
    ui::Packages::RegisterClass<com_main>();
    ui::Packages::RegisterClass<com_setting>();
    ui::Packages::RegisterClass<btn_activity>();
    ui::Packages::RegisterClass<btn_exchange>();
    ui::Packages::RegisterClass<btn_invite>();
    ui::Packages::RegisterClass<btn_lottery>();
    ui::Packages::RegisterClass<btn_wakeup>();
    ui::Packages::RegisterClass<btn_christmas>();
    ui::Packages::RegisterClass<btn_head>();
    ui::Packages::RegisterClass<com_head>();
}

}  // namespace UI::G001_main
