// Generated from assets/ui/G005_win.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::G005_win {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_win;
class btn_ad;
class btn_home;
class btn_nothanks;
class btn_rewardAd;
class btn_winbtn;

class com_win final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://31g0eo69u7hp0";
    static constexpr int Showstatus_reward = 0;
    static constexpr int Showstatus_adWatch = 1;
    static constexpr int Showstatus_reward_() { return Showstatus_reward; }
    static constexpr int Showstatus_adWatch_() { return Showstatus_adWatch; }
    static Owned<UI::G005_win::com_win> CreateInstance();

    Handle<ui::Controller> cont_showStatus;
    Handle<UI::G005_win::btn_nothanks> btn_nothanks;
    Handle<UI::G005_win::btn_home> btn_home;
    Handle<ui::Graph> gh_bigFlash;
    Handle<ui::Panel> com_lightanimation;
    Handle<ui::Loader> gld_win;
    Handle<ui::TextField> text_loadernumber;
    Handle<ui::TextField> text_settlement;
    Handle<ui::TextField> text_number;
    Handle<ui::TextField> text_level;
    Handle<UI::G005_win::btn_rewardAd> btn_rewardAd;
    Handle<UI::G005_win::btn_ad> btn_ad;
    Handle<UI::G005_win::btn_winbtn> btn_winbtn;
    Handle<ui::Graph> gh_rain;
    Handle<ui::TextField> text_allReward;
    Handle<ui::Transition> tra_win;
    Handle<ui::Transition> tra_allReward;
    Handle<ui::Transition> tra_watchAd;

private:
    void BindFields() override;
};

class btn_ad final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://31g0eo69a27fp";
    static constexpr int Showstatus_diamonds = 0;
    static constexpr int Showstatus_downTime = 1;
    static constexpr int Showstatus_diamonds_() { return Showstatus_diamonds; }
    static constexpr int Showstatus_downTime_() { return Showstatus_downTime; }
    static Owned<UI::G005_win::btn_ad> CreateInstance();

    Handle<ui::Controller> cont_showStatus;
    Handle<ui::TextField> text_downTime;
    Handle<ui::TextField> text_number;

private:
    void BindFields() override;
};

class btn_home final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://31g0eo69u7hp4";
    static Owned<UI::G005_win::btn_home> CreateInstance();

    Handle<ui::TextField> text_home;

private:
    void BindFields() override;
};

class btn_nothanks final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://31g0eo69u7hp5";
    static Owned<UI::G005_win::btn_nothanks> CreateInstance();

    Handle<ui::TextField> text_btn;

private:
    void BindFields() override;
};

class btn_rewardAd final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://31g0eo69u7hp6";
    static constexpr int Showstatus_diamonds = 0;
    static constexpr int Showstatus_downTime = 1;
    static constexpr int Bgstatus_two = 0;
    static constexpr int Bgstatus_three = 1;
    static constexpr int Bgstatus_four = 2;
    static constexpr int Bgstatus_five = 3;
    static constexpr int Showstatus_diamonds_() { return Showstatus_diamonds; }
    static constexpr int Showstatus_downTime_() { return Showstatus_downTime; }
    static constexpr int Bgstatus_two_() { return Bgstatus_two; }
    static constexpr int Bgstatus_three_() { return Bgstatus_three; }
    static constexpr int Bgstatus_four_() { return Bgstatus_four; }
    static constexpr int Bgstatus_five_() { return Bgstatus_five; }
    static Owned<UI::G005_win::btn_rewardAd> CreateInstance();

    Handle<ui::Controller> cont_showStatus;
    Handle<ui::Controller> cont_bgstatus;
    Handle<ui::Loader> gld_btnbg;
    Handle<ui::Loader> gld_adbg;
    Handle<ui::TextField> text_downTime;
    Handle<ui::TextField> text_number;
    Handle<ui::Loader> gld_diamondsbg;

private:
    void BindFields() override;
};

class btn_winbtn final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://31g0eo69110gqs";
    static Owned<UI::G005_win::btn_winbtn> CreateInstance();

    Handle<ui::Graph> gh_knifeLight;
    Handle<ui::Transition> tra_winknife;

private:
    void BindFields() override;
};

struct com_numberright {
    static constexpr int Numberright_nothing = 0;
    static constexpr int Numberright_something = 1;
    static constexpr int Numberright_nothing_() { return Numberright_nothing; }
    static constexpr int Numberright_something_() { return Numberright_something; }
};

struct G005_winBinder {
    static void BindAll();
};

}  // namespace UI::G005_win
