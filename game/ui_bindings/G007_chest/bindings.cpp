// Generated from assets/ui/G007_chest.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/G007_chest/bindings.h"

#include "platform/ui/packages.h"

namespace UI::G007_chest {

Owned<com_chest> com_chest::CreateInstance() {
    return ui::Packages::CreateAs<UI::G007_chest::com_chest>("G007_chest", "com_chest");
}

void com_chest::BindFields() {
    BindChild(btn_chestgo, 0, "btn_chestgo");
}

Owned<btn_chestgo> btn_chestgo::CreateInstance() {
    return ui::Packages::CreateAs<UI::G007_chest::btn_chestgo>("G007_chest", "btn_chestgo");
}

void btn_chestgo::BindFields() {
    BindTransition(tra_light, 0, "tra_light");
}

void G007_chestBinder::BindAll() {
    ui::Packages::RegisterClass<com_chest>();
    ui::Packages::RegisterClass<btn_chestgo>();
}

}  // namespace UI::G007_chest
