// Generated from assets/ui/CS603_gameWindows.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/CS603_gameWindows/bindings.h"

#include "platform/ui/packages.h"

namespace UI::CS603_gameWindows {

Owned<com_login> com_login::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS603_gameWindows::com_login>("CS603_gameWindows", "com_login");
}

void com_login::BindFields() {
    BindChild(btn_facebookLogin, 0, "btn_facebookLogin");
    BindChild(btn_googleLogin, 1, "btn_googleLogin");
    BindChild(btn_close, 2, "btn_close");
}

Owned<com_retry> com_retry::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS603_gameWindows::com_retry>("CS603_gameWindows", "com_retry");
}

void com_retry::BindFields() {
    BindController(cont_cause, 0, "cont_cause");
    BindChild(career, 0, "career");
    BindChild(com_btnStatus, 1, "com_btnStatus");
    BindChild(text_status, 2, "text_status");
    BindChild(text_reconnectStatus, 3, "text_reconnectStatus");
    BindChild(text_time, 4, "text_time");
}

Owned<com_btnStatus> com_btnStatus::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS603_gameWindows::com_btnStatus>("CS603_gameWindows", "com_btnStatus");
}

void com_btnStatus::BindFields() {
    BindController(cont_status, 0, "cont_status");
    BindChild(btn_help, 0, "btn_help");
    BindChild(btn_retry, 1, "btn_retry");
}

Owned<btn_help> btn_help::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS603_gameWindows::btn_help>("CS603_gameWindows", "btn_help");
}

void btn_help::BindFields() {
    BindChild(text_help, 0, "text_help");
}

Owned<btn_retry> btn_retry::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS603_gameWindows::btn_retry>("CS603_gameWindows", "btn_retry");
}

void btn_retry::BindFields() {
    BindChild(text_retry, 0, "text_retry");
}

Owned<com_gameUpdate> com_gameUpdate::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS603_gameWindows::com_gameUpdate>("CS603_gameWindows", "com_gameUpdate");
}

void com_gameUpdate::BindFields() {
    BindChild(com_buttomStatus, 0, "com_buttomStatus");
}

Owned<com_buttomStatus> com_buttomStatus::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS603_gameWindows::com_buttomStatus>("CS603_gameWindows", "com_buttomStatus");
}

void com_buttomStatus::BindFields() {
    BindController(cont_showStatus, 0, "cont_showStatus");
    BindChild(btn_update, 0, "btn_update");
    BindChild(btn_cancel, 1, "btn_cancel");
}

Owned<btn_update> btn_update::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS603_gameWindows::btn_update>("CS603_gameWindows", "btn_update");
}

void btn_update::BindFields() {
    BindChild(text_retry, 0, "text_retry");
}

Owned<com_gameLoading> com_gameLoading::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS603_gameWindows::com_gameLoading>("CS603_gameWindows", "com_gameLoading");
}

void com_gameLoading::BindFields() {
    BindChild(img_loading, 0, "img_loading");
    BindTransition(tra_loading, 0, "tra_loading");
}

Owned<com_waterMask> com_waterMask::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS603_gameWindows::com_waterMask>("CS603_gameWindows", "com_waterMask");
}

void com_waterMask::BindFields() {
    BindChild(text_code, 0, "text_code");
}

void CS603_gameWindowsBinder::BindAll() {
    ui::Packages::RegisterClass<com_login>();
    ui::Packages::RegisterClass<com_retry>();
    ui::Packages::RegisterClass<com_btnStatus>();
    ui::Packages::RegisterClass<btn_help>();
    ui::Packages::RegisterClass<btn_retry>();
    ui::Packages::RegisterClass<com_gameUpdate>();
    ui::Packages::RegisterClass<com_buttomStatus>();
    ui::Packages::RegisterClass<btn_update>();
    ui::Packages::RegisterClass<com_gameLoading>();
    ui::Packages::RegisterClass<com_waterMask>();
}

}  // namespace UI::CS603_gameWindows
