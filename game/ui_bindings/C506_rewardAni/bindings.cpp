// Generated from assets/ui/C506_rewardAni.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/C506_rewardAni/bindings.h"

#include "platform/ui/packages.h"

namespace UI::C506_rewardAni {

Owned<com_rewardAni> com_rewardAni::CreateInstance() {
    return ui::Packages::CreateAs<UI::C506_rewardAni::com_rewardAni>("C506_rewardAni", "com_rewardAni");
}

void com_rewardAni::BindFields() {
    BindChild(gld_reward1, 0, "gld_reward1");
    BindChild(gld_reward2, 1, "gld_reward2");
    BindChild(gld_reward3, 2, "gld_reward3");
    BindChild(gld_reward4, 3, "gld_reward4");
    BindChild(gld_reward5, 4, "gld_reward5");
    BindChild(gld_reward6, 5, "gld_reward6");
    BindChild(gld_reward7, 6, "gld_reward7");
    BindTransition(tra_rewardAni, 0, "tra_rewardAni");
}

void C506_rewardAniBinder::BindAll() {
    ui::Packages::RegisterClass<com_rewardAni>();
}

}  // namespace UI::C506_rewardAni
