// Generated from assets/ui/G008_openchest.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/G008_openchest/bindings.h"

#include "platform/ui/packages.h"

namespace UI::G008_openchest {

Owned<com_openchest> com_openchest::CreateInstance() {
    return ui::Packages::CreateAs<UI::G008_openchest::com_openchest>("G008_openchest", "com_openchest");
}

void com_openchest::BindFields() {
    BindController(cont_openchest, 0, "cont_openchest");
    BindChild(com_bigChest, 0, "com_bigChest");
    BindChild(btn_smallchest0, 1, "btn_smallchest0");
    BindChild(btn_smallchest1, 2, "btn_smallchest1");
    BindChild(btn_smallchest2, 3, "btn_smallchest2");
    BindChild(btn_smallchest3, 4, "btn_smallchest3");
    BindChild(btn_smallchest4, 5, "btn_smallchest4");
    BindChild(btn_smallchest5, 6, "btn_smallchest5");
    BindChild(btn_smallchest6, 7, "btn_smallchest6");
    BindChild(btn_smallchest7, 8, "btn_smallchest7");
    BindChild(btn_smallchest8, 9, "btn_smallchest8");
    BindChild(com_choose, 10, "com_choose");
    BindChild(btn_getKey, 11, "btn_getKey");
    BindChild(btn_noThanks, 12, "btn_noThanks");
    BindChild(btn_next, 13, "btn_next");
    BindChild(com_chestAni, 14, "com_chestAni");
}

Owned<btn_get> btn_get::CreateInstance() {
    return ui::Packages::CreateAs<UI::G008_openchest::btn_get>("G008_openchest", "btn_get");
}

void btn_get::BindFields() {
    BindChild(text_keys, 0, "text_keys");
}

Owned<btn_smallchest> btn_smallchest::CreateInstance() {
    return ui::Packages::CreateAs<UI::G008_openchest::btn_smallchest>("G008_openchest", "btn_smallchest");
}

void btn_smallchest::BindFields() {
    BindController(cont_smallchest, 0, "cont_smallchest");
    BindController(cont_rewardBg, 1, "cont_rewardBg");
    BindChild(gld_chest, 0, "gld_chest");
    BindChild(text_reward, 1, "text_reward");
    BindChild(gh_reward, 2, "gh_reward");
    BindTransition(tra_chestshake, 0, "tra_chestshake");
}

Owned<com_bigchest> com_bigchest::CreateInstance() {
    return ui::Packages::CreateAs<UI::G008_openchest::com_bigchest>("G008_openchest", "com_bigchest");
}

void com_bigchest::BindFields() {
    BindController(cont_bigchest, 0, "cont_bigchest");
    BindChild(text_bigNumber, 0, "text_bigNumber");
}

Owned<com_chestAni> com_chestAni::CreateInstance() {
    return ui::Packages::CreateAs<UI::G008_openchest::com_chestAni>("G008_openchest", "com_chestAni");
}

void com_chestAni::BindFields() {
    BindChild(gh_bigFlash, 0, "gh_bigFlash");
    BindChild(gh_reward, 1, "gh_reward");
    BindChild(gh_rain, 2, "gh_rain");
    BindChild(text_rewardNumber, 3, "text_rewardNumber");
    BindChild(btn_skip, 4, "btn_skip");
}

Owned<com_choose> com_choose::CreateInstance() {
    return ui::Packages::CreateAs<UI::G008_openchest::com_choose>("G008_openchest", "com_choose");
}

void com_choose::BindFields() {
    BindChild(list_keys, 0, "list_keys");
}

Owned<com_keynumbers> com_keynumbers::CreateInstance() {
    return ui::Packages::CreateAs<UI::G008_openchest::com_keynumbers>("G008_openchest", "com_keynumbers");
}

void com_keynumbers::BindFields() {
    BindController(cont_keynumbers, 0, "cont_keynumbers");
}

void G008_openchestBinder::BindAll() {
    ui::Packages::RegisterClass<com_openchest>();
    ui::Packages::RegisterClass<btn_get>();
    ui::Packages::RegisterClass<btn_smallchest>();
    ui::Packages::RegisterClass<com_bigchest>();
    ui::Packages::RegisterClass<com_chestAni>();
    ui::Packages::RegisterClass<com_choose>();
    ui::Packages::RegisterClass<com_keynumbers>();
}

}  // namespace UI::G008_openchest
