// Generated from assets/ui/CS610_paypalTrial.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::CS610_paypalTrial {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_paypalTrial;
class btn_cutTime;
class com_paypalTrialFriends;
class com_friendItem;

class com_paypalTrial final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://nbv7hwyrgcgk0";
    static constexpr int Button_2hTime = 0;
    static constexpr int Button_2hTimeGray = 1;
    static constexpr int Button_noReached = 2;
    static constexpr int Button_get = 3;
    static constexpr int Button_2hTime_() { return Button_2hTime; }
    static constexpr int Button_2hTimeGray_() { return Button_2hTimeGray; }
    static constexpr int Button_noReached_() { return Button_noReached; }
    static constexpr int Button_get_() { return Button_get; }
    static Owned<UI::CS610_paypalTrial::com_paypalTrial> CreateInstance();

    Handle<ui::Controller> cont_button;
    Handle<ui::TextField> text_cardName;
    Handle<ui::Button> btn_close;
    Handle<UI::CS610_paypalTrial::btn_cutTime> btn_watchAdCooling;
    Handle<ui::TextField> text_redeemUSD;
    Handle<ui::Button> btn_whatsapp;
    Handle<ui::TextField> text_hour;
    Handle<ui::TextField> text_minute;
    Handle<ui::TextField> text_second;
    Handle<ui::TextField> text_requireFriendsCount;
    Handle<ui::TextField> text_requireCoolingTime;
    Handle<ui::TextField> text_adCoolingTime;
    Handle<ui::Button> btn_get;
    Handle<ui::Button> btn_friendList;

private:
    void BindFields() override;
};

class btn_cutTime final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://nbv7hwyrgcgk8";
    static Owned<UI::CS610_paypalTrial::btn_cutTime> CreateInstance();

    Handle<ui::TextField> text_buttonReduce;

private:
    void BindFields() override;
};

class com_paypalTrialFriends final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://nbv7hwyrgcgkb";
    static constexpr int Invit_inviting = 0;
    static constexpr int Invit_invited = 1;
    static constexpr int Invit_inviting_() { return Invit_inviting; }
    static constexpr int Invit_invited_() { return Invit_invited; }
    static Owned<UI::CS610_paypalTrial::com_paypalTrialFriends> CreateInstance();

    Handle<ui::Controller> cont_invit;
    Handle<ui::Button> btn_close;
    Handle<ui::TextField> text_cardName;
    Handle<ui::List> list_friends;

private:
    void BindFields() override;
};

class com_friendItem final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://nbv7hwyrgcgkh";
    static constexpr int Invit_inviting = 0;
    static constexpr int Invit_invited = 1;
    static constexpr int Invit_inviting_() { return Invit_inviting; }
    static constexpr int Invit_invited_() { return Invit_invited; }
    static Owned<UI::CS610_paypalTrial::com_friendItem> CreateInstance();

    Handle<ui::Controller> cont_invit;
    Handle<ui::TextField> text_userName;
    Handle<ui::Button> btn_Inviting;
    Handle<ui::Loader> gld_usericon;

private:
    void BindFields() override;
};

struct CS610_paypalTrialBinder {
    static void BindAll();
};

}  // namespace UI::CS610_paypalTrial
