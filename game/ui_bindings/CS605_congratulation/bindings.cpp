// Generated from assets/ui/CS605_congratulation.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/CS605_congratulation/bindings.h"

#include "platform/ui/packages.h"

namespace UI::CS605_congratulation {

Owned<com_congratulation> com_congratulation::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS605_congratulation::com_congratulation>("CS605_congratulation", "com_congratulation");
}

void com_congratulation::BindFields() {
    BindChild(btn_get, 0, "btn_get");
    BindChild(text_content, 1, "text_content");
    BindChild(gld_reward, 2, "gld_reward");
    BindTransition(tra_open, 0, "tra_open");
    BindTransition(t1, 1, "t1");
}

void CS605_congratulationBinder::BindAll() {
    ui::Packages::RegisterClass<com_congratulation>();
}

}  // namespace UI::CS605_congratulation
