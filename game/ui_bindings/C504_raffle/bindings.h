// Generated from assets/ui/C504_raffle.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::C504_raffle {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_raffle;
class com_lotteryRules;
class com_lotteryRank;
class com_raffleRewardPop;
class com_getTicketBannerAnim;
class btn_buy;
class com_content;
class com_getTicketBanner;
class com_lotteryRankItem;
class com_lotteyAwardsChance;
class com_pend;
class com_playerPortraitLottery;
class com_rules;
class com_ticketAndDiamond;

class com_raffle final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://xvomk6hmnkci1b";
    static Owned<UI::C504_raffle::com_raffle> CreateInstance();

    Handle<ui::Button> btn_close;
    Handle<ui::TextField> text_luckDraw;
    Handle<ui::TextField> text_winNumber;
    Handle<UI::C504_raffle::com_playerPortraitLottery> com_palyer;
    Handle<ui::Button> btn_more;
    Handle<ui::List> list_lotteyAwardsChance;
    Handle<UI::C504_raffle::com_pend> com_pend;
    Handle<ui::TextField> text_playerID;
    Handle<ui::TextField> text_ticketNumber;
    Handle<ui::List> list_ticketAndDiamond;

private:
    void BindFields() override;
};

class com_lotteryRules final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://xvomk6hmoquk27";
    static constexpr int Lotteryrules_firstPage = 0;
    static constexpr int Lotteryrules_secondPage = 1;
    static constexpr int Lotteryrules_firstPage_() { return Lotteryrules_firstPage; }
    static constexpr int Lotteryrules_secondPage_() { return Lotteryrules_secondPage; }
    static Owned<UI::C504_raffle::com_lotteryRules> CreateInstance();

    Handle<ui::Controller> cont_lotteryRules;
    Handle<ui::Button> btn_close;
    Handle<ui::List> list_lotteryList;

private:
    void BindFields() override;
};

class com_lotteryRank final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://xvomk6hmnkci13";
    static Owned<UI::C504_raffle::com_lotteryRank> CreateInstance();

    Handle<ui::Button> btn_close;
    Handle<ui::List> list_lotteryList;

private:
    void BindFields() override;
};

class com_raffleRewardPop final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://xvomk6hmnkci1u";
    static Owned<UI::C504_raffle::com_raffleRewardPop> CreateInstance();

    Handle<ui::Button> btn_claim;
    Handle<UI::C504_raffle::com_content> com_content;

private:
    void BindFields() override;
};

class com_getTicketBannerAnim final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://xvomk6hmoquk24";
    static Owned<UI::C504_raffle::com_getTicketBannerAnim> CreateInstance();

    Handle<UI::C504_raffle::com_getTicketBanner> com_getTicket;
    Handle<ui::Transition> tra_appear;

private:
    void BindFields() override;
};

class btn_buy final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://xvomk6hmnkci1s";
    static constexpr int Video_normal = 0;
    static constexpr int Video_video = 1;
    static constexpr int Video_normal_() { return Video_normal; }
    static constexpr int Video_video_() { return Video_video; }
    static Owned<UI::C504_raffle::btn_buy> CreateInstance();

    Handle<ui::Controller> cont_video;
    Handle<ui::TextField> text_number;

private:
    void BindFields() override;
};

class com_content final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://xvomk6hmnkci1w";
    static constexpr int Lottery_frist = 0;
    static constexpr int Lottery_second = 1;
    static constexpr int Lottery_three = 2;
    static constexpr int Lottery_comfort = 3;
    static constexpr int Lottery_freeTicket = 4;
    static constexpr int Lottery_frist_() { return Lottery_frist; }
    static constexpr int Lottery_second_() { return Lottery_second; }
    static constexpr int Lottery_three_() { return Lottery_three; }
    static constexpr int Lottery_comfort_() { return Lottery_comfort; }
    static constexpr int Lottery_freeTicket_() { return Lottery_freeTicket; }
    static Owned<UI::C504_raffle::com_content> CreateInstance();

    Handle<ui::Controller> cont_lottery;
    Handle<ui::TextField> text_cashNumberClaimed;

private:
    void BindFields() override;
};

class com_getTicketBanner final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://xvomk6hmoquk25";
    static Owned<UI::C504_raffle::com_getTicketBanner> CreateInstance();

    Handle<ui::TextField> text_number;

private:
    void BindFields() override;
};

class com_lotteryRankItem final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://xvomk6hmnkci1a";
    static Owned<UI::C504_raffle::com_lotteryRankItem> CreateInstance();

    Handle<ui::TextField> text_ticket;
    Handle<ui::TextField> text_lottey;
    Handle<ui::Loader> gld_head;
    Handle<ui::TextField> text_playerName;
    Handle<ui::Loader> gld_country;
    Handle<ui::TextField> text_days;

private:
    void BindFields() override;
};

class com_lotteyAwardsChance final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://xvomk6hmnkci1f";
    static constexpr int Rewardtype_diamond = 0;
    static constexpr int Rewardtype_cash = 1;
    static constexpr int Levelawards_second = 0;
    static constexpr int Levelawards_frist = 1;
    static constexpr int Levelawards_three = 2;
    static constexpr int Rewardtype_diamond_() { return Rewardtype_diamond; }
    static constexpr int Rewardtype_cash_() { return Rewardtype_cash; }
    static constexpr int Levelawards_second_() { return Levelawards_second; }
    static constexpr int Levelawards_frist_() { return Levelawards_frist; }
    static constexpr int Levelawards_three_() { return Levelawards_three; }
    static Owned<UI::C504_raffle::com_lotteyAwardsChance> CreateInstance();

    Handle<ui::Controller> cont_rewardType;
    Handle<ui::Controller> cont_levelAwards;
    Handle<ui::TextField> text_rewardsNumber;
    Handle<ui::TextField> text_percentage;

private:
    void BindFields() override;
};

class com_pend final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://xvomk6hmnkci1j";
    static constexpr int Lotterystatus_lotteryOn = 0;
    static constexpr int Lotterystatus_lotteryOff = 1;
    static constexpr int Lotterystatus_lotteryOn_() { return Lotterystatus_lotteryOn; }
    static constexpr int Lotterystatus_lotteryOff_() { return Lotterystatus_lotteryOff; }
    static Owned<UI::C504_raffle::com_pend> CreateInstance();

    Handle<ui::Controller> cont_lotteryStatus;
    Handle<ui::TextField> text_lotteryTime;
    Handle<ui::ProgressBar> pb_lotteryProgress;

private:
    void BindFields() override;
};

class com_playerPortraitLottery final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://xvomk6hmnkci1c";
    static constexpr int Havewinner_haveWinner = 0;
    static constexpr int Havewinner_noWinner = 1;
    static constexpr int Havewinner_haveWinner_() { return Havewinner_haveWinner; }
    static constexpr int Havewinner_noWinner_() { return Havewinner_noWinner; }
    static Owned<UI::C504_raffle::com_playerPortraitLottery> CreateInstance();

    Handle<ui::Controller> cont_haveWinner;
    Handle<ui::Loader> gld_playerPortrait;
    Handle<ui::Loader> gld_flag;
    Handle<ui::TextField> text_playerID;

private:
    void BindFields() override;
};

class com_rules final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://xvomk6hmoquk2d";
    static Owned<UI::C504_raffle::com_rules> CreateInstance();

    Handle<ui::Loader> gld_ruleImg;

private:
    void BindFields() override;
};

class com_ticketAndDiamond final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://xvomk6hmnkci1p";
    static Owned<UI::C504_raffle::com_ticketAndDiamond> CreateInstance();

    Handle<UI::C504_raffle::btn_buy> btn_buy;
    Handle<ui::TextField> text_ticketNumber;

private:
    void BindFields() override;
};

struct C504_raffleBinder {
    static void BindAll();
};

}  // namespace UI::C504_raffle
