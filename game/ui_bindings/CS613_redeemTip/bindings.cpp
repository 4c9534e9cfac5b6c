// Generated from assets/ui/CS613_redeemTip.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/CS613_redeemTip/bindings.h"

#include "platform/ui/packages.h"

namespace UI::CS613_redeemTip {

Owned<com_redemptionTips> com_redemptionTips::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS613_redeemTip::com_redemptionTips>("CS613_redeemTip", "com_redemptionTips");
}

void com_redemptionTips::BindFields() {
    BindChild(career, 0, "career");
    BindChild(text_reconnectStatus, 1, "text_reconnectStatus");
    BindChild(btn_notNow, 2, "btn_notNow");
    BindChild(btn_agree, 3, "btn_agree");
    BindChild(btn_policy2, 4, "btn_policy2");
}

Owned<btn_agree> btn_agree::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS613_redeemTip::btn_agree>("CS613_redeemTip", "btn_agree");
}

void btn_agree::BindFields() {
    BindChild(text_retry, 0, "text_retry");
}

Owned<btn_notNow> btn_notNow::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS613_redeemTip::btn_notNow>("CS613_redeemTip", "btn_notNow");
}

void btn_notNow::BindFields() {
    BindChild(text_help, 0, "text_help");
}

void CS613_redeemTipBinder::BindAll() {
    ui::Packages::RegisterClass<com_redemptionTips>();
    ui::Packages::RegisterClass<btn_agree>();
    ui::Packages::RegisterClass<btn_notNow>();
}

}  // namespace UI::CS613_redeemTip
