// Generated from assets/ui/ by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/all_binders.h"


void UI::BindAllPackages() {
}
