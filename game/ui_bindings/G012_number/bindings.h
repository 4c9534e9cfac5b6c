// Generated from assets/ui/G012_number.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::G012_number {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_flyNumber;
class com_number2;

class com_flyNumber final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://4iu7tlstmswz3";
    static Owned<UI::G012_number::com_flyNumber> CreateInstance();

    Handle<UI::G012_number::com_number2> com_number;

private:
    void BindFields() override;
};

class com_number2 final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://4iu7tlstluut2";
    static constexpr int Number_diamond = 0;
    static constexpr int Number_cash = 1;
    static constexpr int Number_diamond_() { return Number_diamond; }
    static constexpr int Number_cash_() { return Number_cash; }
    static Owned<UI::G012_number::com_number2> CreateInstance();

    Handle<ui::Controller> cont_number;
    Handle<ui::TextField> text_number;
    Handle<ui::Transition> tra_number;

private:
    void BindFields() override;
};

struct G012_numberBinder {
    static void BindAll();
};

}  // namespace UI::G012_number
