// Generated from assets/ui/CS608_loading.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::CS608_loading {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_loading;
class pb_bar;

class com_loading final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://9euvtldhd4qv0";
    static constexpr int Drellunlogo_hide = 0;
    static constexpr int Drellunlogo_show = 1;
    static constexpr int Drellunlogo_hide_() { return Drellunlogo_hide; }
    static constexpr int Drellunlogo_show_() { return Drellunlogo_show; }
    static Owned<UI::CS608_loading::com_loading> CreateInstance();

    Handle<ui::Controller> cont_drellunLogo;
    Handle<UI::CS608_loading::pb_bar> pb_loading;
    Handle<ui::TextField> text_severStatus;

private:
    void BindFields() override;
};

class pb_bar final : public ui::ProgressBar {
public:
    static constexpr std::string_view URL = "ui://9euvtldhd4qv2";
    static Owned<UI::CS608_loading::pb_bar> CreateInstance();

    Handle<ui::Transition> tra_wait;

private:
    void BindFields() override;
};

struct CS608_loadingBinder {
    static void BindAll();
};

}  // namespace UI::CS608_loading
