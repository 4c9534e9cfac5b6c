// Generated from assets/ui/CS606_sprintActivity.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/CS606_sprintActivity/bindings.h"

#include "platform/ui/packages.h"

namespace UI::CS606_sprintActivity {

Owned<com_sprintActivity> com_sprintActivity::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS606_sprintActivity::com_sprintActivity>("CS606_sprintActivity", "com_sprintActivity");
}

void com_sprintActivity::BindFields() {
    BindChild(list_activity, 0, "list_activity");
    BindChild(btn_close, 1, "btn_close");
}

Owned<com_sprintActivityList> com_sprintActivityList::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS606_sprintActivity::com_sprintActivityList>("CS606_sprintActivity", "com_sprintActivityList");
}

void com_sprintActivityList::BindFields() {
    BindChild(btn_letGo, 0, "btn_letGo");
    BindChild(gld_activityIcon, 1, "gld_activityIcon");
    BindChild(text_acitivityIntroduce, 2, "text_acitivityIntroduce");
    BindChild(text_downTime, 3, "text_downTime");
}

Owned<btn_letsgo> btn_letsgo::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS606_sprintActivity::btn_letsgo>("CS606_sprintActivity", "btn_letsgo");
}

void btn_letsgo::BindFields() {
    BindChild(text_go, 0, "text_go");
}

Owned<com_frame> com_frame::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS606_sprintActivity::com_frame>("CS606_sprintActivity", "com_frame");
}

void com_frame::BindFields() {
    BindChild(text_text, 0, "text_text");
}

void CS606_sprintActivityBinder::BindAll() {
    ui::Packages::RegisterClass<com_sprintActivity>();
    ui::Packages::RegisterClass<com_sprintActivityList>();
    ui::Packages::RegisterClass<btn_letsgo>();
    ui::Packages::RegisterClass<com_frame>();
}

}  // namespace UI::CS606_sprintActivity
