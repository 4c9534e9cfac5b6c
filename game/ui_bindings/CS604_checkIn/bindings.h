// Generated from assets/ui/CS604_checkIn.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::CS604_checkIn {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_checkIn;
class com_map;
class com_box;
class com_bottomStatus;
class btn_get;
class com_reward;

class com_checkIn final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://cviafboi68ntv";
    static Owned<UI::CS604_checkIn::com_checkIn> CreateInstance();

    Handle<ui::TextField> career;
    Handle<ui::Button> btn_close;
    Handle<UI::CS604_checkIn::com_map> com_map;
    Handle<UI::CS604_checkIn::com_bottomStatus> com_bottomStatus;

private:
    void BindFields() override;
};

class com_map final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://cviafboipxf11o";
    static constexpr int Showstatus_fristWeek = 0;
    static constexpr int Showstatus_noFristWeek = 1;
    static constexpr int Showstatus_fristWeek_() { return Showstatus_fristWeek; }
    static constexpr int Showstatus_noFristWeek_() { return Showstatus_noFristWeek; }
    static Owned<UI::CS604_checkIn::com_map> CreateInstance();

    Handle<ui::Controller> cont_showStatus;
    Handle<UI::CS604_checkIn::com_box> com_box0;
    Handle<UI::CS604_checkIn::com_box> com_box1;
    Handle<UI::CS604_checkIn::com_box> com_box2;
    Handle<UI::CS604_checkIn::com_box> com_box3;
    Handle<UI::CS604_checkIn::com_box> com_box4;
    Handle<UI::CS604_checkIn::com_box> com_box5;
    Handle<UI::CS604_checkIn::com_box> com_box6;

private:
    void BindFields() override;
};

class com_box final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://cviafboirqkh1m";
    static constexpr int Showstatus_noClaim = 0;
    static constexpr int Showstatus_claim = 1;
    static constexpr int Showstatus_noClaim_() { return Showstatus_noClaim; }
    static constexpr int Showstatus_claim_() { return Showstatus_claim; }
    static Owned<UI::CS604_checkIn::com_box> CreateInstance();

    Handle<ui::Controller> cont_showStatus;
    Handle<ui::TextField> text_diamondNum;
    Handle<ui::TextField> text_day;

private:
    void BindFields() override;
};

class com_bottomStatus final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://cviafboipxf11n";
    static constexpr int Lastday_normalDay = 0;
    static constexpr int Lastday_lastDay = 1;
    static constexpr int Lastday_normalDay_() { return Lastday_normalDay; }
    static constexpr int Lastday_lastDay_() { return Lastday_lastDay; }
    static Owned<UI::CS604_checkIn::com_bottomStatus> CreateInstance();

    Handle<ui::Controller> cont_lastDay;
    Handle<ui::Group> gp_tomorrow;
    Handle<ui::TextField> text_tomorrowReward;
    Handle<ui::Group> gp_today;
    Handle<ui::TextField> text_todayReward;
    Handle<UI::CS604_checkIn::btn_get> btn_get;

private:
    void BindFields() override;
};

class btn_get final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://cviafboi68nt17";
    static constexpr int Btnstatus_interstitial = 0;
    static constexpr int Btnstatus_video = 1;
    static constexpr int Btnstatus_interstitial_() { return Btnstatus_interstitial; }
    static constexpr int Btnstatus_video_() { return Btnstatus_video; }
    static Owned<UI::CS604_checkIn::btn_get> CreateInstance();

    Handle<ui::Controller> cont_btnStatus;

private:
    void BindFields() override;
};

class com_reward final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://cviafboi68nt18";
    static Owned<UI::CS604_checkIn::com_reward> CreateInstance();

    Handle<ui::Loader> gld_day;

private:
    void BindFields() override;
};

struct CS604_checkInBinder {
    static void BindAll();
};

}  // namespace UI::CS604_checkIn
