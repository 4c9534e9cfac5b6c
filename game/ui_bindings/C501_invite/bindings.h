// Generated from assets/ui/C501_invite.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::C501_invite {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_invite;
class com_invitedStatus;
class com_inviteCode;
class com_inviteLink;
class com_referralCodePop;

class com_invite final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://me4bhbplpkul0";
    static constexpr int Invitedstatus_giftOff = 0;
    static constexpr int Invitedstatus_giftOn = 1;
    static constexpr int Invitedstatus_giftOff_() { return Invitedstatus_giftOff; }
    static constexpr int Invitedstatus_giftOn_() { return Invitedstatus_giftOn; }
    static Owned<UI::C501_invite::com_invite> CreateInstance();

    Handle<ui::Controller> cont_invitedStatus;
    Handle<UI::C501_invite::com_invitedStatus> com_invitedStatus;
    Handle<ui::Button> btn_wakeUp;
    Handle<UI::C501_invite::com_inviteCode> btn_invitationCode;
    Handle<UI::C501_invite::com_inviteLink> btn_invitationLink;
    Handle<ui::Button> btn_beinvited;
    Handle<ui::Button> btn_shareInvited;
    Handle<ui::TextField> text_friendNumber;
    Handle<ui::TextField> text_invatationRewards;
    Handle<ui::Button> btn_close;

private:
    void BindFields() override;
};

class com_invitedStatus final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://me4bhbpl5v0rr";
    static constexpr int Invitedstatus_giftOff = 0;
    static constexpr int Invitedstatus_giftOn = 1;
    static constexpr int Invitedstatus_giftOff_() { return Invitedstatus_giftOff; }
    static constexpr int Invitedstatus_giftOn_() { return Invitedstatus_giftOn; }
    static Owned<UI::C501_invite::com_invitedStatus> CreateInstance();

    Handle<ui::Controller> cont_invitedStatus;
    Handle<ui::TextField> text_diamondsNumber;
    Handle<ui::Loader> gld_Diamonds;

private:
    void BindFields() override;
};

class com_inviteCode final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://me4bhbplpkul7";
    static Owned<UI::C501_invite::com_inviteCode> CreateInstance();

    Handle<ui::Image> imgInvitationCode;
    Handle<ui::TextField> text_invitationCode;
    Handle<ui::Image> btn_copy;

private:
    void BindFields() override;
};

class com_inviteLink final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://me4bhbplpkulb";
    static Owned<UI::C501_invite::com_inviteLink> CreateInstance();

    Handle<ui::TextField> text_invitationLink;
    Handle<ui::Image> btn_copy;

private:
    void BindFields() override;
};

class com_referralCodePop final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://me4bhbpld37bv";
    static constexpr int Errtextshow_noErr = 0;
    static constexpr int Errtextshow_haveErr = 1;
    static constexpr int Errtextshow_noErr_() { return Errtextshow_noErr; }
    static constexpr int Errtextshow_haveErr_() { return Errtextshow_haveErr; }
    static Owned<UI::C501_invite::com_referralCodePop> CreateInstance();

    Handle<ui::Controller> cont_ErrTextShow;
    Handle<ui::Button> btn_close;
    Handle<ui::TextField> text_err;
    Handle<ui::TextInput> textp_InputCode;
    Handle<ui::Button> btn_inviteGo;
    Handle<ui::TextField> text_invateRewards;

private:
    void BindFields() override;
};

struct C501_inviteBinder {
    static void BindAll();
};

}  // namespace UI::C501_invite
