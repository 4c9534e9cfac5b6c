// Generated from assets/ui/G010_bossAppear.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/G010_bossAppear/bindings.h"

#include "platform/ui/packages.h"

namespace UI::G010_bossAppear {

Owned<com_bossAppear> com_bossAppear::CreateInstance() {
    return ui::Packages::CreateAs<UI::G010_bossAppear::com_bossAppear>("G010_bossAppear", "com_bossAppear");
}

void com_bossAppear::BindFields() {
    BindChild(com_cashLevelAnimation, 0, "com_cashLevelAnimation");
    BindChild(com_bossLevelAnimation, 1, "com_bossLevelAnimation");
    BindChild(com_diamondLevelAnimation, 2, "com_diamondLevelAnimation");
}

Owned<com_bossanimater> com_bossanimater::CreateInstance() {
    return ui::Packages::CreateAs<UI::G010_bossAppear::com_bossanimater>("G010_bossAppear", "com_bossanimater");
}

void com_bossanimater::BindFields() {
    BindTransition(tra_boss, 0, "tra_boss");
}

Owned<com_cashbaganimater> com_cashbaganimater::CreateInstance() {
    return ui::Packages::CreateAs<UI::G010_bossAppear::com_cashbaganimater>("G010_bossAppear", "com_cashbaganimater");
}

void com_cashbaganimater::BindFields() {
    BindTransition(tra_boss, 0, "tra_boss");
}

Owned<com_diamondsanimater> com_diamondsanimater::CreateInstance() {
    return ui::Packages::CreateAs<UI::G010_bossAppear::com_diamondsanimater>("G010_bossAppear", "com_diamondsanimater");
}

void com_diamondsanimater::BindFields() {
    BindTransition(tra_diamonds, 0, "tra_diamonds");
}

void G010_bossAppearBinder::BindAll() {
    ui::Packages::RegisterClass<com_bossAppear>();
    ui::Packages::RegisterClass<com_bossanimater>();
    ui::Packages::RegisterClass<com_cashbaganimater>();
    ui::Packages::RegisterClass<com_diamondsanimater>();
}

}  // namespace UI::G010_bossAppear
