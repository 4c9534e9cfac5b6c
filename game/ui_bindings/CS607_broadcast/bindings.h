// Generated from assets/ui/CS607_broadcast.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::CS607_broadcast {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_broadcast;
class com_broad;

class com_broadcast final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://xvae776sjpkq4";
    static Owned<UI::CS607_broadcast::com_broadcast> CreateInstance();

    Handle<UI::CS607_broadcast::com_broad> com_broad;

private:
    void BindFields() override;
};

class com_broad final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://xvae776sjpkq5";
    static Owned<UI::CS607_broadcast::com_broad> CreateInstance();

    Handle<ui::TextField> text_broadcast1;
    Handle<ui::TextField> text_broadcast2;
    Handle<ui::Transition> tra_broadcastOpen;
    Handle<ui::Transition> tra_broadcastClose;

private:
    void BindFields() override;
};

struct CS607_broadcastBinder {
    static void BindAll();
};

}  // namespace UI::CS607_broadcast
