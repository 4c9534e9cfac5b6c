// Generated from assets/ui/CS604_checkIn.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/CS604_checkIn/bindings.h"

#include "platform/ui/packages.h"

namespace UI::CS604_checkIn {

Owned<com_checkIn> com_checkIn::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS604_checkIn::com_checkIn>("CS604_checkIn", "com_checkIn");
}

void com_checkIn::BindFields() {
    BindChild(career, 0, "career");
    BindChild(btn_close, 1, "btn_close");
    BindChild(com_map, 2, "com_map");
    BindChild(com_bottomStatus, 3, "com_bottomStatus");
}

Owned<com_map> com_map::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS604_checkIn::com_map>("CS604_checkIn", "com_map");
}

void com_map::BindFields() {
    BindController(cont_showStatus, 0, "cont_showStatus");
    BindChild(com_box0, 0, "com_box0");
    BindChild(com_box1, 1, "com_box1");
    BindChild(com_box2, 2, "com_box2");
    BindChild(com_box3, 3, "com_box3");
    BindChild(com_box4, 4, "com_box4");
    BindChild(com_box5, 5, "com_box5");
    BindChild(com_box6, 6, "com_box6");
}

Owned<com_box> com_box::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS604_checkIn::com_box>("CS604_checkIn", "com_box");
}

void com_box::BindFields() {
    BindController(cont_showStatus, 0, "cont_showStatus");
    BindChild(text_diamondNum, 0, "text_diamondNum");
    BindChild(text_day, 1, "text_day");
}

Owned<com_bottomStatus> com_bottomStatus::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS604_checkIn::com_bottomStatus>("CS604_checkIn", "com_bottomStatus");
}

void com_bottomStatus::BindFields() {
    BindController(cont_lastDay, 0, "cont_lastDay");
    BindChild(gp_tomorrow, 0, "gp_tomorrow");
    BindChild(text_tomorrowReward, 1, "text_tomorrowReward");
    BindChild(gp_today, 2, "gp_today");
    BindChild(text_todayReward, 3, "text_todayReward");
    BindChild(btn_get, 4, "btn_get");
}

Owned<btn_get> btn_get::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS604_checkIn::btn_get>("CS604_checkIn", "btn_get");
}

void btn_get::BindFields() {
    BindController(cont_btnStatus, 0, "cont_btnStatus");
}

Owned<com_reward> com_reward::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS604_checkIn::com_reward>("CS604_checkIn", "com_reward");
}

void com_reward::BindFields() {
    BindChild(gld_day, 0, "gld_day");
}

void CS604_checkInBinder::BindAll() {
    ui::Packages::RegisterClass<com_checkIn>();
    ui::Packages::RegisterClass<com_map>();
    ui::Packages::RegisterClass<com_box>();
    ui::Packages::RegisterClass<com_bottomStatus>();
    ui::Packages::RegisterClass<btn_get>();
    ui::Packages::RegisterClass<com_reward>();
}

}  // namespace UI::CS604_checkIn
