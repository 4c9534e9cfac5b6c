// Generated from assets/ui/ by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/all_binders.h"

#include "game/ui_bindings/CS603_gameWindows/bindings.h"
#include "game/ui_bindings/CS608_loading/bindings.h"

void UI::BindAllPackages() {
    CS603_gameWindows::CS603_gameWindowsBinder::BindAll();
    CS608_loading::CS608_loadingBinder::BindAll();
}
