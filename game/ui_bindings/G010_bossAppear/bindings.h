// Generated from assets/ui/G010_bossAppear.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::G010_bossAppear {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_bossAppear;
class com_bossanimater;
class com_cashbaganimater;
class com_diamondsanimater;

class com_bossAppear final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://3lajh857p45k0";
    static Owned<UI::G010_bossAppear::com_bossAppear> CreateInstance();

    Handle<UI::G010_bossAppear::com_cashbaganimater> com_cashLevelAnimation;
    Handle<UI::G010_bossAppear::com_bossanimater> com_bossLevelAnimation;
    Handle<UI::G010_bossAppear::com_diamondsanimater> com_diamondLevelAnimation;

private:
    void BindFields() override;
};

class com_bossanimater final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://3lajh857jtnu1f";
    static Owned<UI::G010_bossAppear::com_bossanimater> CreateInstance();

    Handle<ui::Transition> tra_boss;

private:
    void BindFields() override;
};

class com_cashbaganimater final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://3lajh857wy2z1";
    static Owned<UI::G010_bossAppear::com_cashbaganimater> CreateInstance();

    Handle<ui::Transition> tra_boss;

private:
    void BindFields() override;
};

class com_diamondsanimater final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://3lajh857jtnu2e";
    static Owned<UI::G010_bossAppear::com_diamondsanimater> CreateInstance();

    Handle<ui::Transition> tra_diamonds;

private:
    void BindFields() override;
};

struct G010_bossAppearBinder {
    static void BindAll();
};

}  // namespace UI::G010_bossAppear
