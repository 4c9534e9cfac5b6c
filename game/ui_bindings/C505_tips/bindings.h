// Generated from assets/ui/C505_tips.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::C505_tips {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_tips;
class com_tipContent;

class com_tips final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://g7l3moc6anuho";
    static Owned<UI::C505_tips::com_tips> CreateInstance();

    Handle<UI::C505_tips::com_tipContent> com_tipContent;

private:
    void BindFields() override;
};

class com_tipContent final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://g7l3moc6anuhn";
    static Owned<UI::C505_tips::com_tipContent> CreateInstance();

    Handle<ui::TextField> text_content;
    Handle<ui::Transition> tra_rise;

private:
    void BindFields() override;
};

struct C505_tipsBinder {
    static void BindAll();
};

}  // namespace UI::C505_tips
