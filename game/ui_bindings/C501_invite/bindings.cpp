// Generated from assets/ui/C501_invite.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/C501_invite/bindings.h"

#include "platform/ui/packages.h"

namespace UI::C501_invite {

Owned<com_invite> com_invite::CreateInstance() {
    return ui::Packages::CreateAs<UI::C501_invite::com_invite>("C501_invite", "com_invite");
}

void com_invite::BindFields() {
    BindController(cont_invitedStatus, 0, "cont_invitedStatus");
    BindChild(com_invitedStatus, 0, "com_invitedStatus");
    BindChild(btn_wakeUp, 1, "btn_wakeUp");
    BindChild(btn_invitationCode, 2, "btn_invitationCode");
    BindChild(btn_invitationLink, 3, "btn_invitationLink");
    BindChild(btn_beinvited, 4, "btn_beinvited");
    BindChild(btn_shareInvited, 5, "btn_shareInvited");
    BindChild(text_friendNumber, 6, "text_friendNumber");
    BindChild(text_invatationRewards, 7, "text_invatationRewards");
    BindChild(btn_close, 8, "btn_close");
}

Owned<com_invitedStatus> com_invitedStatus::CreateInstance() {
    return ui::Packages::CreateAs<UI::C501_invite::com_invitedStatus>("C501_invite", "com_invitedStatus");
}

void com_invitedStatus::BindFields() {
    BindController(cont_invitedStatus, 0, "cont_invitedStatus");
    BindChild(text_diamondsNumber, 0, "text_diamondsNumber");
    BindChild(gld_Diamonds, 1, "gld_Diamonds");
}

Owned<com_inviteCode> com_inviteCode::CreateInstance() {
    return ui::Packages::CreateAs<UI::C501_invite::com_inviteCode>("C501_invite", "com_inviteCode");
}

void com_inviteCode::BindFields() {
    BindChild(imgInvitationCode, 0, "imgInvitationCode");
    BindChild(text_invitationCode, 1, "text_invitationCode");
    BindChild(btn_copy, 2, "btn_copy");
}

Owned<com_inviteLink> com_inviteLink::CreateInstance() {
    return ui::Packages::CreateAs<UI::C501_invite::com_inviteLink>("C501_invite", "com_inviteLink");
}

void com_inviteLink::BindFields() {
    BindChild(text_invitationLink, 0, "text_invitationLink");
    BindChild(btn_copy, 1, "btn_copy");
}

Owned<com_referralCodePop> com_referralCodePop::CreateInstance() {
    return ui::Packages::CreateAs<UI::C501_invite::com_referralCodePop>("C501_invite", "com_referralCodePop");
}

void com_referralCodePop::BindFields() {
    BindController(cont_ErrTextShow, 0, "cont_ErrTextShow");
    BindChild(btn_close, 0, "btn_close");
    BindChild(text_err, 1, "text_err");
    BindChild(textp_InputCode, 2, "textp_InputCode");
    BindChild(btn_inviteGo, 3, "btn_inviteGo");
    BindChild(text_invateRewards, 4, "text_invateRewards");
}

void C501_inviteBinder::BindAll() {
    ui::Packages::RegisterClass<com_invite>();
    ui::Packages::RegisterClass<com_invitedStatus>();
    ui::Packages::RegisterClass<com_inviteCode>();
    ui::Packages::RegisterClass<com_inviteLink>();
    ui::Packages::RegisterClass<com_referralCodePop>();
}

}  // namespace UI::C501_invite
