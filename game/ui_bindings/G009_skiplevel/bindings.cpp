// Generated from assets/ui/G009_skiplevel.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/G009_skiplevel/bindings.h"

#include "platform/ui/packages.h"

namespace UI::G009_skiplevel {

Owned<com_skiplevel> com_skiplevel::CreateInstance() {
    return ui::Packages::CreateAs<UI::G009_skiplevel::com_skiplevel>("G009_skiplevel", "com_skiplevel");
}

void com_skiplevel::BindFields() {
    BindChild(com_dialog, 0, "com_dialog");
}

Owned<com_frame> com_frame::CreateInstance() {
    return ui::Packages::CreateAs<UI::G009_skiplevel::com_frame>("G009_skiplevel", "com_frame");
}

void com_frame::BindFields() {
    BindChild(btn_yes, 0, "btn_yes");
    BindChild(btn_no, 1, "btn_no");
}

void G009_skiplevelBinder::BindAll() {
    ui::Packages::RegisterClass<com_skiplevel>();
    ui::Packages::RegisterClass<com_frame>();
}

}  // namespace UI::G009_skiplevel
