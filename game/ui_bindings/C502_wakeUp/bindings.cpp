// Generated from assets/ui/C502_wakeUp.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/C502_wakeUp/bindings.h"

#include "platform/ui/packages.h"

namespace UI::C502_wakeUp {

Owned<com_wakeUp> com_wakeUp::CreateInstance() {
    return ui::Packages::CreateAs<UI::C502_wakeUp::com_wakeUp>("C502_wakeUp", "com_wakeUp");
}

void com_wakeUp::BindFields() {
    BindController(cont_friendIsNull, 0, "cont_friendIsNull");
    BindChild(btn_close, 0, "btn_close");
    BindChild(list_friendList, 1, "list_friendList");
    BindChild(btn_free, 2, "btn_free");
    BindChild(btn_needHelp, 3, "btn_needHelp");
    BindChild(text_allFriends, 4, "text_allFriends");
    BindChild(text_activedNumber, 5, "text_activedNumber");
    BindChild(text_receivedReward, 6, "text_receivedReward");
    BindChild(text_pendingReward, 7, "text_pendingReward");
    BindChild(btn_invited, 8, "btn_invited");
}

Owned<btn_needHelp> btn_needHelp::CreateInstance() {
    return ui::Packages::CreateAs<UI::C502_wakeUp::btn_needHelp>("C502_wakeUp", "btn_needHelp");
}

void btn_needHelp::BindFields() {
    BindChild(textNeedHelp, 0, "textNeedHelp");
}

Owned<com_wakeUpItem> com_wakeUpItem::CreateInstance() {
    return ui::Packages::CreateAs<UI::C502_wakeUp::com_wakeUpItem>("C502_wakeUp", "com_wakeUpItem");
}

void com_wakeUpItem::BindFields() {
    BindChild(text_total, 0, "text_total");
    BindChild(text_pending, 1, "text_pending");
    BindChild(gld_head, 2, "gld_head");
    BindChild(text_playerName, 3, "text_playerName");
}

Owned<com_rulePop> com_rulePop::CreateInstance() {
    return ui::Packages::CreateAs<UI::C502_wakeUp::com_rulePop>("C502_wakeUp", "com_rulePop");
}

void com_rulePop::BindFields() {
    BindChild(btn_close, 0, "btn_close");
    BindChild(rtext_ruleContent, 1, "rtext_ruleContent");
}

void C502_wakeUpBinder::BindAll() {
    ui::Packages::RegisterClass<com_wakeUp>();
    ui::Packages::RegisterClass<btn_needHelp>();
    ui::Packages::RegisterClass<com_wakeUpItem>();
    ui::Packages::RegisterClass<com_rulePop>();
}

}  // namespace UI::C502_wakeUp
