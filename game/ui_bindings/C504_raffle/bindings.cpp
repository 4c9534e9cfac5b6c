// Generated from assets/ui/C504_raffle.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/C504_raffle/bindings.h"

#include "platform/ui/packages.h"

namespace UI::C504_raffle {

Owned<com_raffle> com_raffle::CreateInstance() {
    return ui::Packages::CreateAs<UI::C504_raffle::com_raffle>("C504_raffle", "com_raffle");
}

void com_raffle::BindFields() {
    BindChild(btn_close, 0, "btn_close");
    BindChild(text_luckDraw, 1, "text_luckDraw");
    BindChild(text_winNumber, 2, "text_winNumber");
    BindChild(com_palyer, 3, "com_palyer");
    BindChild(btn_more, 4, "btn_more");
    BindChild(list_lotteyAwardsChance, 5, "list_lotteyAwardsChance");
    BindChild(com_pend, 6, "com_pend");
    BindChild(text_playerID, 7, "text_playerID");
    BindChild(text_ticketNumber, 8, "text_ticketNumber");
    BindChild(list_ticketAndDiamond, 9, "list_ticketAndDiamond");
}

Owned<com_lotteryRules> com_lotteryRules::CreateInstance() {
    return ui::Packages::CreateAs<UI::C504_raffle::com_lotteryRules>("C504_raffle", "com_lotteryRules");
}

void com_lotteryRules::BindFields() {
    BindController(cont_lotteryRules, 0, "cont_lotteryRules");
    BindChild(btn_close, 0, "btn_close");
    BindChild(list_lotteryList, 1, "list_lotteryList");
}

Owned<com_lotteryRank> com_lotteryRank::CreateInstance() {
    return ui::Packages::CreateAs<UI::C504_raffle::com_lotteryRank>("C504_raffle", "com_lotteryRank");
}

void com_lotteryRank::BindFields() {
    BindChild(btn_close, 0, "btn_close");
    BindChild(list_lotteryList, 1, "list_lotteryList");
}

Owned<com_raffleRewardPop> com_raffleRewardPop::CreateInstance() {
    return ui::Packages::CreateAs<UI::C504_raffle::com_raffleRewardPop>("C504_raffle", "com_raffleRewardPop");
}

void com_raffleRewardPop::BindFields() {
    BindChild(btn_claim, 0, "btn_claim");
    BindChild(com_content, 1, "com_content");
}

Owned<com_getTicketBannerAnim> com_getTicketBannerAnim::CreateInstance() {
    return ui::Packages::CreateAs<UI::C504_raffle::com_getTicketBannerAnim>("C504_raffle", "com_getTicketBannerAnim");
}

void com_getTicketBannerAnim::BindFields() {
    BindChild(com_getTicket, 0, "com_getTicket");
    BindTransition(tra_appear, 0, "tra_appear");
}

Owned<btn_buy> btn_buy::CreateInstance() {
    return ui::Packages::CreateAs<UI::C504_raffle::btn_buy>("C504_raffle", "btn_buy");
}

void btn_buy::BindFields() {
    BindController(cont_video, 0, "cont_video");
    BindChild(text_number, 0, "text_number");
}

Owned<com_content> com_content::CreateInstance() {
    return ui::Packages::CreateAs<UI::C504_raffle::com_content>("C504_raffle", "com_content");
}

void com_content::BindFields() {
    BindController(cont_lottery, 0, "cont_lottery");
    BindChild(text_cashNumberClaimed, 0, "text_cashNumberClaimed");
}

Owned<com_getTicketBanner> com_getTicketBanner::CreateInstance() {
    return ui::Packages::CreateAs<UI::C504_raffle::com_getTicketBanner>("C504_raffle", "com_getTicketBanner");
}

void com_getTicketBanner::BindFields() {
    BindChild(text_number, 0, "text_number");
}

Owned<com_lotteryRankItem> com_lotteryRankItem::CreateInstance() {
    return ui::Packages::CreateAs<UI::C504_raffle::com_lotteryRankItem>("C504_raffle", "com_lotteryRankItem");
}

void com_lotteryRankItem::BindFields() {
    BindChild(text_ticket, 0, "text_ticket");
    BindChild(text_lottey, 1, "text_lottey");
    BindChild(gld_head, 2, "gld_head");
    BindChild(text_playerName, 3, "text_playerName");
    BindChild(gld_country, 4, "gld_country");
    BindChild(text_days, 5, "text_days");
}

Owned<com_lotteyAwardsChance> com_lotteyAwardsChance::CreateInstance() {
    return ui::Packages::CreateAs<UI::C504_raffle::com_lotteyAwardsChance>("C504_raffle", "com_lotteyAwardsChance");
}

void com_lotteyAwardsChance::BindFields() {
    BindController(cont_rewardType, 0, "cont_rewardType");
    BindController(cont_levelAwards, 1, "cont_levelAwards");
    BindChild(text_rewardsNumber, 0, "text_rewardsNumber");
    BindChild(text_percentage, 1, "text_percentage");
}

Owned<com_pend> com_pend::CreateInstance() {
    return ui::Packages::CreateAs<UI::C504_raffle::com_pend>("C504_raffle", "com_pend");
}

void com_pend::BindFields() {
    BindController(cont_lotteryStatus, 0, "cont_lotteryStatus");
    BindChild(text_lotteryTime, 0, "text_lotteryTime");
    BindChild(pb_lotteryProgress, 1, "pb_lotteryProgress");
}

Owned<com_playerPortraitLottery> com_playerPortraitLottery::CreateInstance() {
    return ui::Packages::CreateAs<UI::C504_raffle::com_playerPortraitLottery>("C504_raffle", "com_playerPortraitLottery");
}

void com_playerPortraitLottery::BindFields() {
    BindController(cont_haveWinner, 0, "cont_haveWinner");
    BindChild(gld_playerPortrait, 0, "gld_playerPortrait");
    BindChild(gld_flag, 1, "gld_flag");
    BindChild(text_playerID, 2, "text_playerID");
}

Owned<com_rules> com_rules::CreateInstance() {
    return ui::Packages::CreateAs<UI::C504_raffle::com_rules>("C504_raffle", "com_rules");
}

void com_rules::BindFields() {
    BindChild(gld_ruleImg, 0, "gld_ruleImg");
}

Owned<com_ticketAndDiamond> com_ticketAndDiamond::CreateInstance() {
    return ui::Packages::CreateAs<UI::C504_raffle::com_ticketAndDiamond>("C504_raffle", "com_ticketAndDiamond");
}

void com_ticketAndDiamond::BindFields() {
    BindChild(btn_buy, 0, "btn_buy");
    BindChild(text_ticketNumber, 1, "text_ticketNumber");
}

void C504_raffleBinder::BindAll() {
    ui::Packages::RegisterClass<com_raffle>();
    ui::Packages::RegisterClass<com_lotteryRules>();
    ui::Packages::RegisterClass<com_lotteryRank>();
    ui::Packages::RegisterClass<com_raffleRewardPop>();
    ui::Packages::RegisterClass<com_getTicketBannerAnim>();
    ui::Packages::RegisterClass<btn_buy>();
    ui::Packages::RegisterClass<com_content>();
    ui::Packages::RegisterClass<com_getTicketBanner>();
    ui::Packages::RegisterClass<com_lotteryRankItem>();
    ui::Packages::RegisterClass<com_lotteyAwardsChance>();
    ui::Packages::RegisterClass<com_pend>();
    ui::Packages::RegisterClass<com_playerPortraitLottery>();
    ui::Packages::RegisterClass<com_rules>();
    ui::Packages::RegisterClass<com_ticketAndDiamond>();
}

}  // namespace UI::C504_raffle
