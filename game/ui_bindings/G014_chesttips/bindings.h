// Generated from assets/ui/G014_chesttips.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::G014_chesttips {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_chesttips;
class btn_get;
class com_content;
class com_frame;

class com_chesttips final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://6bykvm98t8dh0";
    static Owned<UI::G014_chesttips::com_chesttips> CreateInstance();

    Handle<UI::G014_chesttips::com_content> com_content;

private:
    void BindFields() override;
};

class btn_get final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://6bykvm98t8dh8";
    static Owned<UI::G014_chesttips::btn_get> CreateInstance();

    Handle<ui::TextField> text_keys;

private:
    void BindFields() override;
};

class com_content final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://6bykvm98r3y2d";
    static Owned<UI::G014_chesttips::com_content> CreateInstance();

    Handle<UI::G014_chesttips::com_frame> com_frame;
    Handle<UI::G014_chesttips::btn_get> btn_getKey;
    Handle<ui::Button> btn_noThanks;

private:
    void BindFields() override;
};

class com_frame final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://6bykvm98t8dhc";
    static Owned<UI::G014_chesttips::com_frame> CreateInstance();

    Handle<ui::Button> btn_close;

private:
    void BindFields() override;
};

struct G014_chesttipsBinder {
    static void BindAll();
};

}  // namespace UI::G014_chesttips
