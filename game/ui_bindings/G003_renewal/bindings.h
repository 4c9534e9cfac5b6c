// Generated from assets/ui/G003_renewal.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::G003_renewal {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_battle;
class btn_ad;
class btn_nothanks;
class com_arrowd;
class com_level;

class com_battle final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://39p66xa8u7hp0";
    static Owned<UI::G003_renewal::com_battle> CreateInstance();

    Handle<UI::G003_renewal::com_arrowd> com_arrowd;
    Handle<ui::Image> img_square;
    Handle<ui::TextField> text_level;
    Handle<ui::TextField> text_stage;
    Handle<ui::Panel> com_lightanimation;
    Handle<ui::TextField> text_number;
    Handle<ui::TextField> text_continue;
    Handle<ui::ProgressBar> pb_downTime;
    Handle<UI::G003_renewal::btn_ad> btn_ad;
    Handle<UI::G003_renewal::btn_nothanks> btn_nothanks;
    Handle<ui::Transition> tra_extraLife;

private:
    void BindFields() override;
};

class btn_ad final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://39p66xa8u7hpc";
    static Owned<UI::G003_renewal::btn_ad> CreateInstance();

    Handle<ui::TextField> text_number;

private:
    void BindFields() override;
};

class btn_nothanks final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://39p66xa8u7hpd";
    static Owned<UI::G003_renewal::btn_nothanks> CreateInstance();

    Handle<ui::TextField> tex_btn;

private:
    void BindFields() override;
};

class com_arrowd final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://39p66xa8u7hp7";
    static constexpr int Level_normal = 0;
    static constexpr int Level_boss = 1;
    static constexpr int Level_diamonds = 2;
    static constexpr int Level_money = 3;
    static constexpr int Level_normal_() { return Level_normal; }
    static constexpr int Level_boss_() { return Level_boss; }
    static constexpr int Level_diamonds_() { return Level_diamonds; }
    static constexpr int Level_money_() { return Level_money; }
    static Owned<UI::G003_renewal::com_arrowd> CreateInstance();

    Handle<ui::Controller> cont_level;
    Handle<ui::List> list_level;

private:
    void BindFields() override;
};

class com_level final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://39p66xa8m9zde";
    static constexpr int Finish_unFinish = 0;
    static constexpr int Finish_finish = 1;
    static constexpr int Finish_unFinish_() { return Finish_unFinish; }
    static constexpr int Finish_finish_() { return Finish_finish; }
    static Owned<UI::G003_renewal::com_level> CreateInstance();

    Handle<ui::Controller> cont_finish;

private:
    void BindFields() override;
};

struct G003_renewalBinder {
    static void BindAll();
};

}  // namespace UI::G003_renewal
