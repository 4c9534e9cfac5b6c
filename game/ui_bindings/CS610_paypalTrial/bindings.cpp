// Generated from assets/ui/CS610_paypalTrial.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/CS610_paypalTrial/bindings.h"

#include "platform/ui/packages.h"

namespace UI::CS610_paypalTrial {

Owned<com_paypalTrial> com_paypalTrial::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS610_paypalTrial::com_paypalTrial>("CS610_paypalTrial", "com_paypalTrial");
}

void com_paypalTrial::BindFields() {
    BindController(cont_button, 0, "cont_button");
    BindChild(text_cardName, 0, "text_cardName");
    BindChild(btn_close, 1, "btn_close");
    BindChild(btn_watchAdCooling, 2, "btn_watchAdCooling");
    BindChild(text_redeemUSD, 3, "text_redeemUSD");
    BindChild(btn_whatsapp, 4, "btn_whatsapp");
    BindChild(text_hour, 5, "text_hour");
    BindChild(text_minute, 6, "text_minute");
    BindChild(text_second, 7, "text_second");
    BindChild(text_requireFriendsCount, 8, "text_requireFriendsCount");
    BindChild(text_requireCoolingTime, 9, "text_requireCoolingTime");
    BindChild(text_adCoolingTime, 10, "text_adCoolingTime");
    BindChild(btn_get, 11, "btn_get");
    BindChild(btn_friendList, 12, "btn_friendList");
}

Owned<btn_cutTime> btn_cutTime::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS610_paypalTrial::btn_cutTime>("CS610_paypalTrial", "btn_cutTime");
}

void btn_cutTime::BindFields() {
    BindChild(text_buttonReduce, 0, "text_buttonReduce");
}

Owned<com_paypalTrialFriends> com_paypalTrialFriends::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS610_paypalTrial::com_paypalTrialFriends>("CS610_paypalTrial", "com_paypalTrialFriends");
}

void com_paypalTrialFriends::BindFields() {
    BindController(cont_invit, 0, "cont_invit");
    BindChild(btn_close, 0, "btn_close");
    BindChild(text_cardName, 1, "text_cardName");
    BindChild(list_friends, 2, "list_friends");
}

Owned<com_friendItem> com_friendItem::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS610_paypalTrial::com_friendItem>("CS610_paypalTrial", "com_friendItem");
}

void com_friendItem::BindFields() {
    BindController(cont_invit, 0, "cont_invit");
    BindChild(text_userName, 0, "text_userName");
    BindChild(btn_Inviting, 1, "btn_Inviting");
    BindChild(gld_usericon, 2, "gld_usericon");
}

void CS610_paypalTrialBinder::BindAll() {
    ui::Packages::RegisterClass<com_paypalTrial>();
    ui::Packages::RegisterClass<btn_cutTime>();
    ui::Packages::RegisterClass<com_paypalTrialFriends>();
    ui::Packages::RegisterClass<com_friendItem>();
}

}  // namespace UI::CS610_paypalTrial
