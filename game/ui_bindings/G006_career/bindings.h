// Generated from assets/ui/G006_career.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::G006_career {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_career;
class btn_mobile;
class btn_signin;
class com_frame;
class com_head;

class com_career final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://zm03oy4llzxr0";
    static Owned<UI::G006_career::com_career> CreateInstance();

    Handle<UI::G006_career::com_frame> com_frame;
    Handle<ui::Button> btn_close;
    Handle<ui::Button> btn_feedback;
    Handle<ui::TextField> text_name;
    Handle<UI::G006_career::btn_signin> btn_signin;
    Handle<UI::G006_career::com_head> com_head;
    Handle<UI::G006_career::btn_mobile> btn_mobile;
    Handle<ui::Button> btn_sound;
    Handle<ui::Button> btn_music;
    Handle<ui::Button> btn_rateUs;
    Handle<ui::Button> btn_policy;
    Handle<ui::Button> btn_tos;
    Handle<ui::TextField> text_version;

private:
    void BindFields() override;
};

class btn_mobile final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://zm03oy4ldk60n";
    static constexpr int Bindphone_noBind = 0;
    static constexpr int Bindphone_Bind = 1;
    static constexpr int Bindphone_noBind_() { return Bindphone_noBind; }
    static constexpr int Bindphone_Bind_() { return Bindphone_Bind; }
    static Owned<UI::G006_career::btn_mobile> CreateInstance();

    Handle<ui::Controller> cont_bindPhone;
    Handle<ui::Transition> t0;

private:
    void BindFields() override;
};

class btn_signin final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://zm03oy4llzxr6";
    static Owned<UI::G006_career::btn_signin> CreateInstance();

    Handle<ui::TextField> text_go;

private:
    void BindFields() override;
};

class com_frame final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://zm03oy4llzxr1";
    static Owned<UI::G006_career::com_frame> CreateInstance();

    Handle<ui::TextField> text_text;

private:
    void BindFields() override;
};

class com_head final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://zm03oy4ldk60m";
    static Owned<UI::G006_career::com_head> CreateInstance();

    Handle<ui::Loader> gld_head;

private:
    void BindFields() override;
};

struct G006_careerBinder {
    static void BindAll();
};

}  // namespace UI::G006_career
