// Generated from assets/ui/CS602_rateUs.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::CS602_rateUs {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_rateUs;
class com_fullRate;
class com_feedBack;
class btn_feedback;
class btn_rateus;
class btn_star;

class com_rateUs final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://0r615ux6fmlau";
    static Owned<UI::CS602_rateUs::com_rateUs> CreateInstance();

    Handle<ui::Button> btn_close;
    Handle<ui::List> list_star;

private:
    void BindFields() override;
};

class com_fullRate final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://0r615ux6gswoz";
    static Owned<UI::CS602_rateUs::com_fullRate> CreateInstance();

    Handle<ui::Button> btn_close;
    Handle<UI::CS602_rateUs::btn_rateus> btn_rateUs;

private:
    void BindFields() override;
};

class com_feedBack final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://0r615ux6jcpsq";
    static Owned<UI::CS602_rateUs::com_feedBack> CreateInstance();

    Handle<ui::Panel> com_frame;
    Handle<UI::CS602_rateUs::btn_feedback> btn_feedback;
    Handle<ui::Button> btn_close;

private:
    void BindFields() override;
};

class btn_feedback final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://0r615ux6pxf1p";
    static Owned<UI::CS602_rateUs::btn_feedback> CreateInstance();

    Handle<ui::TextField> text_retry;

private:
    void BindFields() override;
};

class btn_rateus final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://0r615ux6pxf1m";
    static Owned<UI::CS602_rateUs::btn_rateus> CreateInstance();

    Handle<ui::TextField> text_retry;

private:
    void BindFields() override;
};

class btn_star final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://0r615ux6pxf1g";
    static constexpr int Starstatus_up = 0;
    static constexpr int Starstatus_down = 1;
    static constexpr int Starstatus_up_() { return Starstatus_up; }
    static constexpr int Starstatus_down_() { return Starstatus_down; }
    static Owned<UI::CS602_rateUs::btn_star> CreateInstance();

    Handle<ui::Controller> cont_starStatus;
    Handle<ui::Image> icon_star;

private:
    void BindFields() override;
};

struct CS602_rateUsBinder {
    static void BindAll();
};

}  // namespace UI::CS602_rateUs
