// Generated from assets/ui/CS605_congratulation.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::CS605_congratulation {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_congratulation;

class com_congratulation final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://q1733h3iz1r23";
    static Owned<UI::CS605_congratulation::com_congratulation> CreateInstance();

    Handle<ui::Button> btn_get;
    Handle<ui::TextField> text_content;
    Handle<ui::Loader> gld_reward;
    Handle<ui::Transition> tra_open;
    Handle<ui::Transition> t1;

private:
    void BindFields() override;
};

struct CS605_congratulationBinder {
    static void BindAll();
};

}  // namespace UI::CS605_congratulation
