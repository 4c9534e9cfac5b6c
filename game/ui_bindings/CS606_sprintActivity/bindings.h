// Generated from assets/ui/CS606_sprintActivity.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::CS606_sprintActivity {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_sprintActivity;
class com_sprintActivityList;
class btn_letsgo;
class com_frame;

class com_sprintActivity final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://s6s6yjp5dk60q";
    static Owned<UI::CS606_sprintActivity::com_sprintActivity> CreateInstance();

    Handle<ui::List> list_activity;
    Handle<ui::Button> btn_close;

private:
    void BindFields() override;
};

class com_sprintActivityList final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://s6s6yjp5dk60s";
    static Owned<UI::CS606_sprintActivity::com_sprintActivityList> CreateInstance();

    Handle<UI::CS606_sprintActivity::btn_letsgo> btn_letGo;
    Handle<ui::Loader> gld_activityIcon;
    Handle<ui::TextField> text_acitivityIntroduce;
    Handle<ui::TextField> text_downTime;

private:
    void BindFields() override;
};

class btn_letsgo final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://s6s6yjp5dk60v";
    static Owned<UI::CS606_sprintActivity::btn_letsgo> CreateInstance();

    Handle<ui::TextField> text_go;

private:
    void BindFields() override;
};

class com_frame final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://s6s6yjp5dk60r";
    static Owned<UI::CS606_sprintActivity::com_frame> CreateInstance();

    Handle<ui::TextField> text_text;

private:
    void BindFields() override;
};

struct CS606_sprintActivityBinder {
    static void BindAll();
};

}  // namespace UI::CS606_sprintActivity
