// Generated from assets/ui/CS609_basicInfo.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/CS609_basicInfo/bindings.h"

#include "platform/ui/packages.h"

namespace UI::CS609_basicInfo {

Owned<com_basicInfo> com_basicInfo::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS609_basicInfo::com_basicInfo>("CS609_basicInfo", "com_basicInfo");
}

void com_basicInfo::BindFields() {
    BindChild(com_Info, 0, "com_Info");
}

Owned<com_propertyInfo> com_propertyInfo::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS609_basicInfo::com_propertyInfo>("CS609_basicInfo", "com_propertyInfo");
}

void com_propertyInfo::BindFields() {
    BindController(cont_uiStatus, 0, "cont_uiStatus");
    BindController(cont_redeemTitle, 1, "cont_redeemTitle");
    BindController(cont_gpCard, 2, "cont_gpCard");
    BindController(cont_diamondTitle, 3, "cont_diamondTitle");
    BindController(cont_ppCard, 4, "cont_ppCard");
    BindController(cont_lillpop, 5, "cont_lillpop");
    BindChild(img_diamonds, 0, "img_diamonds");
    BindChild(btn_diamond, 1, "btn_diamond");
    BindChild(text_diamond, 2, "text_diamond");
    BindChild(btn_redeemTitle, 3, "btn_redeemTitle");
    BindChild(text_cash, 4, "text_cash");
    BindChild(btn_cash, 5, "btn_cash");
    BindChild(text_symol, 6, "text_symol");
    BindChild(text_gpCard, 7, "text_gpCard");
    BindChild(btn_gpCard, 8, "btn_gpCard");
    BindChild(text_ppCard, 9, "text_ppCard");
    BindChild(btn_ppCard, 10, "btn_ppCard");
    BindChild(com_candy, 11, "com_candy");
}

Owned<com_lollipopNum2> com_lollipopNum2::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS609_basicInfo::com_lollipopNum2>("CS609_basicInfo", "com_lollipopNum2");
}

void com_lollipopNum2::BindFields() {
    BindChild(text_candy, 0, "text_candy");
}

void CS609_basicInfoBinder::BindAll() {
    ui::Packages::RegisterClass<com_basicInfo>();
    ui::Packages::RegisterClass<com_propertyInfo>();
    ui::Packages::RegisterClass<com_lollipopNum2>();
}

}  // namespace UI::CS609_basicInfo
