// Generated from assets/ui/G005_win.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/G005_win/bindings.h"

#include "platform/ui/packages.h"

namespace UI::G005_win {

Owned<com_win> com_win::CreateInstance() {
    return ui::Packages::CreateAs<UI::G005_win::com_win>("G005_win", "com_win");
}

void com_win::BindFields() {
    BindController(cont_showStatus, 0, "cont_showStatus");
    BindChild(btn_nothanks, 0, "btn_nothanks");
    BindChild(btn_home, 1, "btn_home");
    BindChild(gh_bigFlash, 2, "gh_bigFlash");
    BindChild(com_lightanimation, 3, "com_lightanimation");
    BindChild(gld_win, 4, "gld_win");
    BindChild(text_loadernumber, 5, "text_loadernumber");
    BindChild(text_settlement, 6, "text_settlement");
    BindChild(text_number, 7, "text_number");
    BindChild(text_level, 8, "text_level");
    BindChild(btn_rewardAd, 9, "btn_rewardAd");
    BindChild(btn_ad, 10, "btn_ad");
    BindChild(btn_winbtn, 11, "btn_winbtn");
    BindChild(gh_rain, 12, "gh_rain");
    BindChild(text_allReward, 13, "text_allReward");
    BindTransition(tra_win, 0, "tra_win");
    BindTransition(tra_allReward, 1, "tra_allReward");
    BindTransition(tra_watchAd, 2, "tra_watchAd");
}

Owned<btn_ad> btn_ad::CreateInstance() {
    return ui::Packages::CreateAs<UI::G005_win::btn_ad>("G005_win", "btn_ad");
}

void btn_ad::BindFields() {
    BindController(cont_showStatus, 0, "cont_showStatus");
    BindChild(text_downTime, 0, "text_downTime");
    BindChild(text_number, 1, "text_number");
}

Owned<btn_home> btn_home::CreateInstance() {
    return ui::Packages::CreateAs<UI::G005_win::btn_home>("G005_win", "btn_home");
}

void btn_home::BindFields() {
    BindChild(text_home, 0, "text_home");
}

Owned<btn_nothanks> btn_nothanks::CreateInstance() {
    return ui::Packages::CreateAs<UI::G005_win::btn_nothanks>("G005_win", "btn_nothanks");
}

void btn_nothanks::BindFields() {
    BindChild(text_btn, 0, "text_btn");
}

Owned<btn_rewardAd> btn_rewardAd::CreateInstance() {
    return ui::Packages::CreateAs<UI::G005_win::btn_rewardAd>("G005_win", "btn_rewardAd");
}

void btn_rewardAd::BindFields() {
    BindController(cont_showStatus, 0, "cont_showStatus");
    BindController(cont_bgstatus, 1, "cont_bgstatus");
    BindChild(gld_btnbg, 0, "gld_btnbg");
    BindChild(gld_adbg, 1, "gld_adbg");
    BindChild(text_downTime, 2, "text_downTime");
    BindChild(text_number, 3, "text_number");
    BindChild(gld_diamondsbg, 4, "gld_diamondsbg");
}

Owned<btn_winbtn> btn_winbtn::CreateInstance() {
    return ui::Packages::CreateAs<UI::G005_win::btn_winbtn>("G005_win", "btn_winbtn");
}

void btn_winbtn::BindFields() {
    BindChild(gh_knifeLight, 0, "gh_knifeLight");
    BindTransition(tra_winknife, 0, "tra_winknife");
}

void G005_winBinder::BindAll() {
    ui::Packages::RegisterClass<com_win>();
    ui::Packages::RegisterClass<btn_ad>();
    ui::Packages::RegisterClass<btn_home>();
    ui::Packages::RegisterClass<btn_nothanks>();
    ui::Packages::RegisterClass<btn_rewardAd>();
    ui::Packages::RegisterClass<btn_winbtn>();
}

}  // namespace UI::G005_win
