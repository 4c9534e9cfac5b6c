// Generated from assets/ui/G002_selectionknif.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/G002_selectionknif/bindings.h"

#include "platform/ui/packages.h"

namespace UI::G002_selectionknif {

Owned<com_selectionknif> com_selectionknif::CreateInstance() {
    return ui::Packages::CreateAs<UI::G002_selectionknif::com_selectionknif>("G002_selectionknif", "com_selectionknif");
}

void com_selectionknif::BindFields() {
    BindChild(com_content, 0, "com_content");
}

Owned<btn_ad> btn_ad::CreateInstance() {
    return ui::Packages::CreateAs<UI::G002_selectionknif::btn_ad>("G002_selectionknif", "btn_ad");
}

void btn_ad::BindFields() {
    BindController(cont_showStatus, 0, "cont_showStatus");
    BindChild(text_downTime, 0, "text_downTime");
    BindChild(text_number, 1, "text_number");
}

Owned<btn_home> btn_home::CreateInstance() {
    return ui::Packages::CreateAs<UI::G002_selectionknif::btn_home>("G002_selectionknif", "btn_home");
}

void btn_home::BindFields() {
    BindChild(text_home, 0, "text_home");
}

Owned<btn_unlock> btn_unlock::CreateInstance() {
    return ui::Packages::CreateAs<UI::G002_selectionknif::btn_unlock>("G002_selectionknif", "btn_unlock");
}

void btn_unlock::BindFields() {
    BindChild(text_number, 0, "text_number");
    BindChild(text_unlock, 1, "text_unlock");
}

Owned<com_content> com_content::CreateInstance() {
    return ui::Packages::CreateAs<UI::G002_selectionknif::com_content>("G002_selectionknif", "com_content");
}

void com_content::BindFields() {
    BindChild(btn_home, 0, "btn_home");
    BindChild(btn_unlock, 1, "btn_unlock");
    BindChild(btn_ad, 2, "btn_ad");
    BindChild(com_skinSelect, 3, "com_skinSelect");
    BindChild(list_skin, 4, "list_skin");
    BindChild(com_skinTitle, 5, "com_skinTitle");
    BindChild(text_knifnumber, 6, "text_knifnumber");
    BindChild(com_knife, 7, "com_knife");
    BindChild(gh_mask, 8, "gh_mask");
    BindTransition(tra_showMask, 0, "tra_showMask");
    BindTransition(tra_closeMask, 1, "tra_closeMask");
}

Owned<com_knifeList> com_knifeList::CreateInstance() {
    return ui::Packages::CreateAs<UI::G002_selectionknif::com_knifeList>("G002_selectionknif", "com_knifeList");
}

void com_knifeList::BindFields() {
    BindChild(list_knife, 0, "list_knife");
}

Owned<com_knifeicon> com_knifeicon::CreateInstance() {
    return ui::Packages::CreateAs<UI::G002_selectionknif::com_knifeicon>("G002_selectionknif", "com_knifeicon");
}

void com_knifeicon::BindFields() {
    BindController(cont_knifeicon, 0, "cont_knifeicon");
    BindController(cont_select, 1, "cont_select");
    BindChild(gld_knife, 0, "gld_knife");
}

Owned<com_lightmove> com_lightmove::CreateInstance() {
    return ui::Packages::CreateAs<UI::G002_selectionknif::com_lightmove>("G002_selectionknif", "com_lightmove");
}

void com_lightmove::BindFields() {
    BindChild(icon, 0, "icon");
}

Owned<com_select> com_select::CreateInstance() {
    return ui::Packages::CreateAs<UI::G002_selectionknif::com_select>("G002_selectionknif", "com_select");
}

void com_select::BindFields() {
    BindController(cont_select, 0, "cont_select");
}

Owned<com_skin> com_skin::CreateInstance() {
    return ui::Packages::CreateAs<UI::G002_selectionknif::com_skin>("G002_selectionknif", "com_skin");
}

void com_skin::BindFields() {
    BindController(cont_knifeskin, 0, "cont_knifeskin");
    BindChild(title, 0, "title");
    BindChild(text_sweet, 1, "text_sweet");
    BindChild(text_sweet_2, 2, "text_sweet_2");
}

void G002_selectionknifBinder::BindAll() {
    ui::Packages::RegisterClass<com_selectionknif>();
    ui::Packages::RegisterClass<btn_ad>();
    ui::Packages::RegisterClass<btn_home>();
    ui::Packages::RegisterClass<btn_unlock>();
    ui::Packages::RegisterClass<com_content>();
    ui::Packages::RegisterClass<com_knifeList>();
    ui::Packages::RegisterClass<com_knifeicon>();
    ui::Packages::RegisterClass<com_lightmove>();
    ui::Packages::RegisterClass<com_select>();
    ui::Packages::RegisterClass<com_skin>();
}

}  // namespace UI::G002_selectionknif
