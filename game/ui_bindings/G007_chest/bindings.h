// Generated from assets/ui/G007_chest.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::G007_chest {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_chest;
class btn_chestgo;

class com_chest final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://nlujqtnxo7ps0";
    static Owned<UI::G007_chest::com_chest> CreateInstance();

    Handle<UI::G007_chest::btn_chestgo> btn_chestgo;

private:
    void BindFields() override;
};

class btn_chestgo final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://nlujqtnxo7ps7";
    static Owned<UI::G007_chest::btn_chestgo> CreateInstance();

    Handle<ui::Transition> tra_light;

private:
    void BindFields() override;
};

struct G007_chestBinder {
    static void BindAll();
};

}  // namespace UI::G007_chest
