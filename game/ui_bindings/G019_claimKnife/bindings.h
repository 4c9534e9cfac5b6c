// Generated from assets/ui/G019_claimKnife.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::G019_claimKnife {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_claimKnife;
class com_lightyellow;

class com_claimKnife final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://w8is8rwmmvw50";
    static Owned<UI::G019_claimKnife::com_claimKnife> CreateInstance();

    Handle<ui::Button> btn_knifeClaim;
    Handle<ui::Transition> tra_cashcongratulations;

private:
    void BindFields() override;
};

class com_lightyellow final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://w8is8rwmmvw51";
    static Owned<UI::G019_claimKnife::com_lightyellow> CreateInstance();

    Handle<ui::Transition> tra_lightyellow;

private:
    void BindFields() override;
};

struct G019_claimKnifeBinder {
    static void BindAll();
};

}  // namespace UI::G019_claimKnife
