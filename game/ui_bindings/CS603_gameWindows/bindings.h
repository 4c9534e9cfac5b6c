// Generated from assets/ui/CS603_gameWindows.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::CS603_gameWindows {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_login;
class com_retry;
class com_btnStatus;
class btn_help;
class btn_retry;
class com_gameUpdate;
class com_buttomStatus;
class btn_update;
class com_gameLoading;
class com_waterMask;

class com_login final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://06ybtwdrdk602q";
    static Owned<UI::CS603_gameWindows::com_login> CreateInstance();

    Handle<ui::Button> btn_facebookLogin;
    Handle<ui::Button> btn_googleLogin;
    Handle<ui::Button> btn_close;

private:
    void BindFields() override;
};

class com_retry final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://06ybtwdrpxf1k";
    static constexpr int Cause_connection = 0;
    static constexpr int Cause_diskFull = 1;
    static constexpr int Cause_connection_() { return Cause_connection; }
    static constexpr int Cause_diskFull_() { return Cause_diskFull; }
    static Owned<UI::CS603_gameWindows::com_retry> CreateInstance();

    Handle<ui::Controller> cont_cause;
    Handle<ui::TextField> career;
    Handle<UI::CS603_gameWindows::com_btnStatus> com_btnStatus;
    Handle<ui::TextField> text_status;
    Handle<ui::TextField> text_reconnectStatus;
    Handle<ui::TextField> text_time;

private:
    void BindFields() override;
};

class com_btnStatus final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://06ybtwdrpxf1n";
    static constexpr int Status_noHelp = 0;
    static constexpr int Status_help = 1;
    static constexpr int Status_noHelp_() { return Status_noHelp; }
    static constexpr int Status_help_() { return Status_help; }
    static Owned<UI::CS603_gameWindows::com_btnStatus> CreateInstance();

    Handle<ui::Controller> cont_status;
    Handle<UI::CS603_gameWindows::btn_help> btn_help;
    Handle<UI::CS603_gameWindows::btn_retry> btn_retry;

private:
    void BindFields() override;
};

class btn_help final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://06ybtwdrpxf1t";
    static Owned<UI::CS603_gameWindows::btn_help> CreateInstance();

    Handle<ui::TextField> text_help;

private:
    void BindFields() override;
};

class btn_retry final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://06ybtwdrpxf1m";
    static Owned<UI::CS603_gameWindows::btn_retry> CreateInstance();

    Handle<ui::TextField> text_retry;

private:
    void BindFields() override;
};

class com_gameUpdate final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://06ybtwdrpxf1o";
    static Owned<UI::CS603_gameWindows::com_gameUpdate> CreateInstance();

    Handle<UI::CS603_gameWindows::com_buttomStatus> com_buttomStatus;

private:
    void BindFields() override;
};

class com_buttomStatus final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://06ybtwdrpxf1u";
    static constexpr int Showstatus_showMust = 0;
    static constexpr int Showstatus_showNeed = 1;
    static constexpr int Showstatus_showMust_() { return Showstatus_showMust; }
    static constexpr int Showstatus_showNeed_() { return Showstatus_showNeed; }
    static Owned<UI::CS603_gameWindows::com_buttomStatus> CreateInstance();

    Handle<ui::Controller> cont_showStatus;
    Handle<UI::CS603_gameWindows::btn_update> btn_update;
    Handle<ui::Button> btn_cancel;

private:
    void BindFields() override;
};

class btn_update final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://06ybtwdrpxf1q";
    static Owned<UI::CS603_gameWindows::btn_update> CreateInstance();

    Handle<ui::TextField> text_retry;

private:
    void BindFields() override;
};

class com_gameLoading final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://06ybtwdrpxf1c";
    static Owned<UI::CS603_gameWindows::com_gameLoading> CreateInstance();

    Handle<ui::Image> img_loading;
    Handle<ui::Transition> tra_loading;

private:
    void BindFields() override;
};

class com_waterMask final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://06ybtwdrrcj02p";
    static Owned<UI::CS603_gameWindows::com_waterMask> CreateInstance();

    Handle<ui::TextField> text_code;

private:
    void BindFields() override;
};

struct CS603_gameWindowsBinder {
    static void BindAll();
};

}  // namespace UI::CS603_gameWindows
