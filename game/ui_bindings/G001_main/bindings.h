// Generated from assets/ui/G001_main.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::G001_main {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_main;
class com_setting;
class btn_activity;
class btn_exchange;
class btn_invite;
class btn_lottery;
class btn_wakeup;
class btn_christmas;
class btn_head;
class com_head;

class com_main final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://z69fxxhdht660";
    static constexpr int Drellunlogo_hide = 0;
    static constexpr int Drellunlogo_show = 1;
    static constexpr int Drellunlogo_hide_() { return Drellunlogo_hide; }
    static constexpr int Drellunlogo_show_() { return Drellunlogo_show; }
    static Owned<UI::G001_main::com_main> CreateInstance();

    Handle<ui::Controller> cont_drellunLogo;
    Handle<ui::TextField> text_level;
    Handle<ui::TextField> text_score;
    Handle<ui::Loader> gld_knife;
    Handle<ui::Graph> gh_gameStart;
    Handle<UI::G001_main::btn_head> btn_head;
    Handle<UI::G001_main::com_setting> com_setting;
    Handle<ui::Button> btn_play;
    Handle<ui::TextInput> input_level;
    Handle<ui::Button> btn_levelJump;
    Handle<UI::G001_main::btn_christmas> btn_xmas;
    Handle<ui::Transition> tra_light;
    Handle<ui::Transition> tra_tap;

private:
    void BindFields() override;
};

class com_setting final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://z69fxxhdht662";
    static constexpr int Setting_off = 0;
    static constexpr int Setting_on = 1;
    static constexpr int Redpoint_off = 0;
    static constexpr int Redpoint_on = 1;
    static constexpr int Setting_off_() { return Setting_off; }
    static constexpr int Setting_on_() { return Setting_on; }
    static constexpr int Redpoint_off_() { return Redpoint_off; }
    static constexpr int Redpoint_on_() { return Redpoint_on; }
    static Owned<UI::G001_main::com_setting> CreateInstance();

    Handle<ui::Controller> cont_setting;
    Handle<ui::Controller> cont_redPoint;
    Handle<UI::G001_main::btn_activity> btn_activity;
    Handle<UI::G001_main::btn_exchange> btn_exchange;
    Handle<UI::G001_main::btn_invite> btn_invite;
    Handle<UI::G001_main::btn_lottery> btn_lottery;
    Handle<UI::G001_main::btn_wakeup> btn_wakeup;

private:
    void BindFields() override;
};

class btn_activity final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://z69fxxhdht668";
    static constexpr int Activity_nothing = 0;
    static constexpr int Activity_something = 1;
    static constexpr int Activity_nothing_() { return Activity_nothing; }
    static constexpr int Activity_something_() { return Activity_something; }
    static Owned<UI::G001_main::btn_activity> CreateInstance();

    Handle<ui::Controller> cont_activity;

private:
    void BindFields() override;
};

class btn_exchange final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://z69fxxhdht663";
    static constexpr int Exchange_nothing = 0;
    static constexpr int Exchange_something = 1;
    static constexpr int Exchange_nothing_() { return Exchange_nothing; }
    static constexpr int Exchange_something_() { return Exchange_something; }
    static Owned<UI::G001_main::btn_exchange> CreateInstance();

    Handle<ui::Controller> cont_exchange;

private:
    void BindFields() override;
};

class btn_invite final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://z69fxxhdht665";
    static constexpr int Invite_nothing = 0;
    static constexpr int Invite_something = 1;
    static constexpr int Invite_nothing_() { return Invite_nothing; }
    static constexpr int Invite_something_() { return Invite_something; }
    static Owned<UI::G001_main::btn_invite> CreateInstance();

    Handle<ui::Controller> cont_invite;

private:
    void BindFields() override;
};

class btn_lottery final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://z69fxxhdht667";
    static constexpr int Lottery_nothing = 0;
    static constexpr int Lottery_something = 1;
    static constexpr int Lottery_nothing_() { return Lottery_nothing; }
    static constexpr int Lottery_something_() { return Lottery_something; }
    static Owned<UI::G001_main::btn_lottery> CreateInstance();

    Handle<ui::Controller> cont_lottery;

private:
    void BindFields() override;
};

class btn_wakeup final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://z69fxxhdht666";
    static constexpr int Wakeup_nothing = 0;
    static constexpr int Wakeup_something = 1;
    static constexpr int Wakeup_nothing_() { return Wakeup_nothing; }
    static constexpr int Wakeup_something_() { return Wakeup_something; }
    static Owned<UI::G001_main::btn_wakeup> CreateInstance();

    Handle<ui::Controller> cont_wakeup;

private:
    void BindFields() override;
};

class btn_christmas final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://z69fxxhdyb6a1h";
    static Owned<UI::G001_main::btn_christmas> CreateInstance();

    Handle<ui::Transition> tra_christmas;

private:
    void BindFields() override;
};

class btn_head final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://z69fxxhdlk381d";
    static Owned<UI::G001_main::btn_head> CreateInstance();

    Handle<UI::G001_main::com_head> com_head;

private:
    void BindFields() override;
};

class com_head final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://z69fxxhdmeyw19";
    static Owned<UI::G001_main::com_head> CreateInstance();

    Handle<ui::Loader> gld_head;

private:
    void BindFields() override;
};

struct G001_mainBinder {
    static void BindAll();
};

}  // namespace UI::G001_main
