// Generated from assets/ui/G011_claimcash.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::G011_claimcash {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_claimcash;
class com_cashNumber;
class com_lightyellow;

class com_claimcash final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://wg60pszb110gq0";
    static Owned<UI::G011_claimcash::com_claimcash> CreateInstance();

    Handle<UI::G011_claimcash::com_cashNumber> com_cash;
    Handle<ui::Button> btn_claim;
    Handle<ui::Graph> graph_rain;
    Handle<ui::Transition> tra_cashcongratulations;

private:
    void BindFields() override;
};

class com_cashNumber final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://wg60pszb110gq7";
    static Owned<UI::G011_claimcash::com_cashNumber> CreateInstance();

    Handle<ui::TextField> text_cash;

private:
    void BindFields() override;
};

class com_lightyellow final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://wg60pszb110gq6";
    static Owned<UI::G011_claimcash::com_lightyellow> CreateInstance();

    Handle<ui::Transition> tra_lightyellow;

private:
    void BindFields() override;
};

struct G011_claimcashBinder {
    static void BindAll();
};

}  // namespace UI::G011_claimcash
