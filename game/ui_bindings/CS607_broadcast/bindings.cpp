// Generated from assets/ui/CS607_broadcast.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/CS607_broadcast/bindings.h"

#include "platform/ui/packages.h"

namespace UI::CS607_broadcast {

Owned<com_broadcast> com_broadcast::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS607_broadcast::com_broadcast>("CS607_broadcast", "com_broadcast");
}

void com_broadcast::BindFields() {
    BindChild(com_broad, 0, "com_broad");
}

Owned<com_broad> com_broad::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS607_broadcast::com_broad>("CS607_broadcast", "com_broad");
}

void com_broad::BindFields() {
    BindChild(text_broadcast1, 0, "text_broadcast1");
    BindChild(text_broadcast2, 1, "text_broadcast2");
    BindTransition(tra_broadcastOpen, 0, "tra_broadcastOpen");
    BindTransition(tra_broadcastClose, 1, "tra_broadcastClose");
}

void CS607_broadcastBinder::BindAll() {
    ui::Packages::RegisterClass<com_broadcast>();
    ui::Packages::RegisterClass<com_broad>();
}

}  // namespace UI::CS607_broadcast
