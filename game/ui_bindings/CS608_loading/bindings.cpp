// Generated from assets/ui/CS608_loading.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/CS608_loading/bindings.h"

#include "platform/ui/packages.h"

namespace UI::CS608_loading {

Owned<com_loading> com_loading::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS608_loading::com_loading>("CS608_loading", "com_loading");
}

void com_loading::BindFields() {
    BindController(cont_drellunLogo, 0, "cont_drellunLogo");
    BindChild(pb_loading, 0, "pb_loading");
    BindChild(text_severStatus, 1, "text_severStatus");
}

Owned<pb_bar> pb_bar::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS608_loading::pb_bar>("CS608_loading", "pb_bar");
}

void pb_bar::BindFields() {
    BindTransition(tra_wait, 0, "tra_wait");
}

void CS608_loadingBinder::BindAll() {
    ui::Packages::RegisterClass<com_loading>();
    ui::Packages::RegisterClass<pb_bar>();
}

}  // namespace UI::CS608_loading
