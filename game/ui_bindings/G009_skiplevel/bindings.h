// Generated from assets/ui/G009_skiplevel.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::G009_skiplevel {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_skiplevel;
class com_frame;

class com_skiplevel final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://k60rm2vexaas0";
    static Owned<UI::G009_skiplevel::com_skiplevel> CreateInstance();

    Handle<UI::G009_skiplevel::com_frame> com_dialog;

private:
    void BindFields() override;
};

class com_frame final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://k60rm2vexaas1";
    static Owned<UI::G009_skiplevel::com_frame> CreateInstance();

    Handle<ui::Button> btn_yes;
    Handle<ui::Button> btn_no;

private:
    void BindFields() override;
};

struct G009_skiplevelBinder {
    static void BindAll();
};

}  // namespace UI::G009_skiplevel
