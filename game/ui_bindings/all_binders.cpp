// Generated from assets/ui/ by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/all_binders.h"

#include "game/ui_bindings/C501_invite/bindings.h"
#include "game/ui_bindings/C502_wakeUp/bindings.h"
#include "game/ui_bindings/C503_redeem/bindings.h"
#include "game/ui_bindings/C504_raffle/bindings.h"
#include "game/ui_bindings/C505_tips/bindings.h"
#include "game/ui_bindings/C506_rewardAni/bindings.h"
#include "game/ui_bindings/CS601_taskAchievements/bindings.h"
#include "game/ui_bindings/CS602_rateUs/bindings.h"
#include "game/ui_bindings/CS603_gameWindows/bindings.h"
#include "game/ui_bindings/CS604_checkIn/bindings.h"
#include "game/ui_bindings/CS605_congratulation/bindings.h"
#include "game/ui_bindings/CS606_sprintActivity/bindings.h"
#include "game/ui_bindings/CS607_broadcast/bindings.h"
#include "game/ui_bindings/CS608_loading/bindings.h"
#include "game/ui_bindings/CS609_basicInfo/bindings.h"
#include "game/ui_bindings/CS610_paypalTrial/bindings.h"
#include "game/ui_bindings/CS611_googleplayCard/bindings.h"
#include "game/ui_bindings/CS613_redeemTip/bindings.h"
#include "game/ui_bindings/G000_battle/bindings.h"
#include "game/ui_bindings/G001_main/bindings.h"
#include "game/ui_bindings/G002_selectionknif/bindings.h"
#include "game/ui_bindings/G003_renewal/bindings.h"
#include "game/ui_bindings/G004_defeated/bindings.h"
#include "game/ui_bindings/G005_win/bindings.h"
#include "game/ui_bindings/G006_career/bindings.h"
#include "game/ui_bindings/G007_chest/bindings.h"
#include "game/ui_bindings/G008_openchest/bindings.h"
#include "game/ui_bindings/G009_skiplevel/bindings.h"
#include "game/ui_bindings/G010_bossAppear/bindings.h"
#include "game/ui_bindings/G011_claimcash/bindings.h"
#include "game/ui_bindings/G012_number/bindings.h"
#include "game/ui_bindings/G013_flyDiamond/bindings.h"
#include "game/ui_bindings/G014_chesttips/bindings.h"
#include "game/ui_bindings/G015_gpCardTask/bindings.h"
#include "game/ui_bindings/G017_christmas/bindings.h"
#include "game/ui_bindings/G018_lollipopWallet/bindings.h"
#include "game/ui_bindings/G019_claimKnife/bindings.h"
#include "game/ui_bindings/G020_paypalEmail/bindings.h"

void UI::BindAllPackages() {
    C501_invite::C501_inviteBinder::BindAll();
    C502_wakeUp::C502_wakeUpBinder::BindAll();
    C503_redeem::C503_redeemBinder::BindAll();
    C504_raffle::C504_raffleBinder::BindAll();
    C505_tips::C505_tipsBinder::BindAll();
    C506_rewardAni::C506_rewardAniBinder::BindAll();
    CS601_taskAchievements::CS601_taskAchievementsBinder::BindAll();
    CS602_rateUs::CS602_rateUsBinder::BindAll();
    CS603_gameWindows::CS603_gameWindowsBinder::BindAll();
    CS604_checkIn::CS604_checkInBinder::BindAll();
    CS605_congratulation::CS605_congratulationBinder::BindAll();
    CS606_sprintActivity::CS606_sprintActivityBinder::BindAll();
    CS607_broadcast::CS607_broadcastBinder::BindAll();
    CS608_loading::CS608_loadingBinder::BindAll();
    CS609_basicInfo::CS609_basicInfoBinder::BindAll();
    CS610_paypalTrial::CS610_paypalTrialBinder::BindAll();
    CS611_googleplayCard::CS611_googleplayCardBinder::BindAll();
    CS613_redeemTip::CS613_redeemTipBinder::BindAll();
    G000_battle::G000_battleBinder::BindAll();
    G001_main::G001_mainBinder::BindAll();
    G002_selectionknif::G002_selectionknifBinder::BindAll();
    G003_renewal::G003_renewalBinder::BindAll();
    G004_defeated::G004_defeatedBinder::BindAll();
    G005_win::G005_winBinder::BindAll();
    G006_career::G006_careerBinder::BindAll();
    G007_chest::G007_chestBinder::BindAll();
    G008_openchest::G008_openchestBinder::BindAll();
    G009_skiplevel::G009_skiplevelBinder::BindAll();
    G010_bossAppear::G010_bossAppearBinder::BindAll();
    G011_claimcash::G011_claimcashBinder::BindAll();
    G012_number::G012_numberBinder::BindAll();
    G013_flyDiamond::G013_flyDiamondBinder::BindAll();
    G014_chesttips::G014_chesttipsBinder::BindAll();
    G015_gpCardTask::G015_gpCardTaskBinder::BindAll();
    G017_christmas::G017_christmasBinder::BindAll();
    G018_lollipopWallet::G018_lollipopWalletBinder::BindAll();
    G019_claimKnife::G019_claimKnifeBinder::BindAll();
    G020_paypalEmail::G020_paypalEmailBinder::BindAll();
}
