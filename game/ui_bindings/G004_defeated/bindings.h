// Generated from assets/ui/G004_defeated.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::G004_defeated {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_defeated;
class btn_ad;
class btn_home;
class btn_nothanks;

class com_defeated final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://3s5ijrkzu7hp0";
    static Owned<UI::G004_defeated::com_defeated> CreateInstance();

    Handle<UI::G004_defeated::btn_home> btn_home;
    Handle<ui::TextField> text_settlement;
    Handle<ui::TextField> text_number;
    Handle<ui::TextField> text_level;
    Handle<UI::G004_defeated::btn_nothanks> btn_nothanks;
    Handle<UI::G004_defeated::btn_ad> btn_ad;
    Handle<ui::Transition> tra_defeated;

private:
    void BindFields() override;
};

class btn_ad final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://3s5ijrkzu7hpg";
    static constexpr int Showstatus_diamonds = 0;
    static constexpr int Showstatus_downTime = 1;
    static constexpr int Showstatus_diamonds_() { return Showstatus_diamonds; }
    static constexpr int Showstatus_downTime_() { return Showstatus_downTime; }
    static Owned<UI::G004_defeated::btn_ad> CreateInstance();

    Handle<ui::Controller> cont_showStatus;
    Handle<ui::TextField> text_downTime;
    Handle<ui::TextField> text_number;

private:
    void BindFields() override;
};

class btn_home final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://3s5ijrkzu7hp5";
    static Owned<UI::G004_defeated::btn_home> CreateInstance();

    Handle<ui::TextField> text_home;

private:
    void BindFields() override;
};

class btn_nothanks final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://3s5ijrkzu7hph";
    static Owned<UI::G004_defeated::btn_nothanks> CreateInstance();

    Handle<ui::TextField> text_btn;

private:
    void BindFields() override;
};

struct G004_defeatedBinder {
    static void BindAll();
};

}  // namespace UI::G004_defeated
