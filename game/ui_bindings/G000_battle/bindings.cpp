// Generated from assets/ui/G000_battle.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/G000_battle/bindings.h"

#include "platform/ui/packages.h"

namespace UI::G000_battle {

Owned<com_battle> com_battle::CreateInstance() {
    return ui::Packages::CreateAs<UI::G000_battle::com_battle>("G000_battle", "com_battle");
}

void com_battle::BindFields() {
    BindChild(btn_shoot, 0, "btn_shoot");
    BindChild(img_square, 1, "img_square");
    BindChild(text_bettlelevel, 2, "text_bettlelevel");
    BindChild(text_stage, 3, "text_stage");
    BindChild(text_score, 4, "text_score");
    BindChild(list_knife, 5, "list_knife");
    BindChild(list_key, 6, "list_key");
    BindChild(com_bossStage, 7, "com_bossStage");
    BindChild(list_normalStage, 8, "list_normalStage");
    BindChild(com_flyKeyItem, 9, "com_flyKeyItem");
    BindChild(gld_flyKeyEndPos, 10, "gld_flyKeyEndPos");
    BindChild(com_diamondStage, 11, "com_diamondStage");
    BindChild(com_cashStage, 12, "com_cashStage");
    BindChild(btn_skiplevel, 13, "btn_skiplevel");
    BindChild(com_flyDiamondItem, 14, "com_flyDiamondItem");
    BindChild(com_flyCashItem, 15, "com_flyCashItem");
    BindChild(gld_flyDiamondEndPos, 16, "gld_flyDiamondEndPos");
    BindChild(gld_flyCashEndPos, 17, "gld_flyCashEndPos");
    BindChild(com_flyPayPal, 18, "com_flyPayPal");
    BindChild(img_paypal1, 19, "img_paypal1");
    BindChild(img_paypal2, 20, "img_paypal2");
    BindChild(img_paypal3, 21, "img_paypal3");
    BindChild(img_paypal4, 22, "img_paypal4");
    BindChild(img_paypal5, 23, "img_paypal5");
    BindChild(gld_flyPayPalEndPos, 24, "gld_flyPayPalEndPos");
}

Owned<com_bossyellow> com_bossyellow::CreateInstance() {
    return ui::Packages::CreateAs<UI::G000_battle::com_bossyellow>("G000_battle", "com_bossyellow");
}

void com_bossyellow::BindFields() {
    BindController(cont_bossyellow, 0, "cont_bossyellow");
}

Owned<com_diamondyellow> com_diamondyellow::CreateInstance() {
    return ui::Packages::CreateAs<UI::G000_battle::com_diamondyellow>("G000_battle", "com_diamondyellow");
}

void com_diamondyellow::BindFields() {
    BindController(cont_diamondyellow, 0, "cont_diamondyellow");
}

Owned<com_flyCash> com_flyCash::CreateInstance() {
    return ui::Packages::CreateAs<UI::G000_battle::com_flyCash>("G000_battle", "com_flyCash");
}

void com_flyCash::BindFields() {
    BindChild(graph_particle, 0, "graph_particle");
    BindChild(text_addCash, 1, "text_addCash");
}

Owned<com_flyDiamond> com_flyDiamond::CreateInstance() {
    return ui::Packages::CreateAs<UI::G000_battle::com_flyDiamond>("G000_battle", "com_flyDiamond");
}

void com_flyDiamond::BindFields() {
    BindChild(graph_particle, 0, "graph_particle");
    BindChild(text_addDiamond, 1, "text_addDiamond");
}

Owned<com_flyKey> com_flyKey::CreateInstance() {
    return ui::Packages::CreateAs<UI::G000_battle::com_flyKey>("G000_battle", "com_flyKey");
}

void com_flyKey::BindFields() {
    BindChild(graph_particle, 0, "graph_particle");
}

Owned<com_flyPayPal> com_flyPayPal::CreateInstance() {
    return ui::Packages::CreateAs<UI::G000_battle::com_flyPayPal>("G000_battle", "com_flyPayPal");
}

void com_flyPayPal::BindFields() {
    BindChild(graph_particle, 0, "graph_particle");
    BindChild(text_addDiamond, 1, "text_addDiamond");
}

Owned<com_key> com_key::CreateInstance() {
    return ui::Packages::CreateAs<UI::G000_battle::com_key>("G000_battle", "com_key");
}

void com_key::BindFields() {
    BindController(cont_showKey, 0, "cont_showKey");
}

Owned<com_knife> com_knife::CreateInstance() {
    return ui::Packages::CreateAs<UI::G000_battle::com_knife>("G000_battle", "com_knife");
}

void com_knife::BindFields() {
    BindController(cont_showKnife, 0, "cont_showKnife");
}

Owned<com_moneyyellow> com_moneyyellow::CreateInstance() {
    return ui::Packages::CreateAs<UI::G000_battle::com_moneyyellow>("G000_battle", "com_moneyyellow");
}

void com_moneyyellow::BindFields() {
    BindController(cont_moneyyellow, 0, "cont_moneyyellow");
}

Owned<com_skiplevel> com_skiplevel::CreateInstance() {
    return ui::Packages::CreateAs<UI::G000_battle::com_skiplevel>("G000_battle", "com_skiplevel");
}

void com_skiplevel::BindFields() {
    BindController(cont_skiplevel, 0, "cont_skiplevel");
    BindChild(text_skiptime, 0, "text_skiptime");
    BindChild(text_skiplevel, 1, "text_skiplevel");
}

Owned<com_stage> com_stage::CreateInstance() {
    return ui::Packages::CreateAs<UI::G000_battle::com_stage>("G000_battle", "com_stage");
}

void com_stage::BindFields() {
    BindController(cont_showStage, 0, "cont_showStage");
}

void G000_battleBinder::BindAll() {
    ui::Packages::RegisterClass<com_battle>();
    ui::Packages::RegisterClass<com_bossyellow>();
    ui::Packages::RegisterClass<com_diamondyellow>();
    ui::Packages::RegisterClass<com_flyCash>();
    ui::Packages::RegisterClass<com_flyDiamond>();
    ui::Packages::RegisterClass<com_flyKey>();
    ui::Packages::RegisterClass<com_flyPayPal>();
    ui::Packages::RegisterClass<com_key>();
    ui::Packages::RegisterClass<com_knife>();
    ui::Packages::RegisterClass<com_moneyyellow>();
    ui::Packages::RegisterClass<com_skiplevel>();
    ui::Packages::RegisterClass<com_stage>();
}

}  // namespace UI::G000_battle
